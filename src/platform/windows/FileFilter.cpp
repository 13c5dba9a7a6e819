/*
 * Brings either filter form to Qt's by splitting it into label and pattern entries and rebuilding
 * each through qtEntry. qtEntry drops any pattern group already in the label and rejoins the
 * patterns with spaces. listedFiles takes a folder's regular files from FolderEntries and keeps
 * the ones the patterns admit.
 */
#include "platform/windows/FileFilter.h"

#include "platform/files/FolderEntries.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace {

// A label's own "(*.x)" at its end, which would otherwise show twice.
QString withoutPatternGroup(const QString& label)
{
    // For example, "Pictures (*.jpg)" gives "Pictures", while a group without a star, as in "Notes
    // (old)", stays.
    static const QRegularExpression group(QStringLiteral("\\s*\\([^()]*\\*[^()]*\\)\\s*$"));
    return QString(label).remove(group).trimmed();
}

QString qtEntry(const QString& label, const QStringList& patterns)
{
    // No patterns means every file, "*"; a label left empty after stripping gives the bare list.
    const QString list = patterns.isEmpty() ? QStringLiteral("*") : patterns.join(QLatin1Char(' '));
    const QString name = withoutPatternGroup(label);
    return name.isEmpty() ? list : name + QStringLiteral(" (") + list + QLatin1Char(')');
}

QString fromPairs(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Parts go in pairs. A last label without a list gets "*", and a pair empty on both sides is
    // dropped. For example, "Text|*.txt;*.log|All|*.*" gives "Text (*.txt *.log);;All (*.*)".
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString label = parts.at(i).trimmed();
        const QString list = i + 1 < parts.size() ? parts.at(i + 1) : QString();
        if (label.isEmpty() && list.trimmed().isEmpty())
            continue;
        entries += qtEntry(label, FileFilter::patterns(list));
    }
    return entries.join(QStringLiteral(";;"));
}

// Qt reads the patterns from the last parenthesised group and splits them on blanks only.
QString cleanQtEntry(const QString& entry)
{
    static const QRegularExpression trailingGroup(QStringLiteral("^(.*)\\(([^()]*)\\)\\s*$"));
    const auto match = trailingGroup.match(entry);
    // An entry with no trailing group is taken as patterns alone: "*.png;*.jpg" gives "*.png
    // *.jpg".
    if (!match.hasMatch())
        return FileFilter::patterns(entry).join(QLatin1Char(' '));
    // Semicolons inside the group become blanks: "Images (*.png;*.jpg)" gives "Images (*.png
    // *.jpg)".
    return qtEntry(match.captured(1), FileFilter::patterns(match.captured(2)));
}

} // namespace

namespace FileFilter {

QString toQt(const QString& filter)
{
    if (filter.trimmed().isEmpty())
        return QString();
    // Any bar means the pair form, even if ";;" appears as well.
    if (filter.contains(QLatin1Char('|')))
        return fromPairs(filter);
    QStringList entries;
    for (const QString& entry : filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts))
        entries += cleanQtEntry(entry.trimmed());
    return entries.join(QStringLiteral(";;"));
}

QStringList patterns(const QString& patternList)
{
    static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
    return patternList.split(separators, Qt::SkipEmptyParts);
}

QStringList listedFiles(const QString& folder, const QStringList& patterns)
{
    QStringList files;
    const Descriptor at = FolderEntries::open(folder);
    if (!at.isOpen())
        return files;
    // A folder that cannot be listed whole shows no file rather than some of them.
    for (const QString& name : FolderEntries::regularFiles(at.get()).value_or(QStringList()))
        if (!name.startsWith(QLatin1Char('.')) && (patterns.isEmpty() || QDir::match(patterns, name)))
            files.append(name);
    // Names sort ignoring case first, with a case-sensitive tie-break so names that differ only in
    // case keep a fixed order: "A.txt" comes before "a.txt".
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return files;
}

} // namespace FileFilter
