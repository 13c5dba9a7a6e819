/*
 * Finds lines of the language blanks file by their position. A language's block is its code line
 * followed by four captions, and sections are headed by a number in a line's first two characters.
 * findDirections and findCardCaptions look through the file's lines and fall back to empty text
 * past the end. saveDirections repeats the directions lookup on the file as it is when written and
 * replaces that single line. canStoreDirections refuses text that a later lookup would take for a
 * header, a code line or a marker.
 */
#include "setup/LanguageBlanks.h"

#include "platform/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "state/Activity.h"

#include <QRegularExpression>

namespace {

// The variant letter for a 1-based option; an option out of range takes the first variant.
QString variantLetter(int option, int variants)
{
    // Out of range falls back to the first variant: option 0 or 4 with 3 variants gives "A".
    if (option < 1 || option > variants)
        option = 1;
    // Counts up from 'A': option 2 gives 'A' + 1, that is "B".
    return QString(QChar(QLatin1Char('A').unicode() + option - 1));
}

} // namespace

namespace LanguageBlanks {

QString filePath()
{
    return ProgramFolder::file(QStringLiteral("kez-langblanks.dat"));
}

QStringList readLines(const QString& path)
{
    return TextFile::readLines(path).value_or(QStringList());
}

QString directionsMarker(int activityCode, bool giveDefinitions, int colorClueType, int mazeClueType)
{
    switch (activityCode) {
    case Activity::BlackOut:
        // BlackOut has two variants: "A" when definitions are given as clues, "B" otherwise.
        return giveDefinitions ? QStringLiteral("A") : QStringLiteral("B");
    case Activity::ColorIn:
        return variantLetter(colorClueType, 3);
    case Activity::Maze:
        return variantLetter(mazeClueType, 5);
    default:
        return QString();
    }
}

int sectionNumber(const QString& line)
{
    int number = 0;
    // At most two leading digits are read: "07 Maze" gives 7, "3x" gives 3, and "x1" gives 0.
    for (int i = 0; i < 2 && i < line.size() && line.at(i).isDigit(); ++i)
        number = number * 10 + line.at(i).digitValue();
    return number;
}

std::optional<LanguageDirections> findDirections(const QStringList& lines, const QString& languageCode,
                                                 int activityCode, const QString& marker)
{
    // The match is exact and case-sensitive, and the first such line wins.
    const int block = int(lines.indexOf(languageCode));
    if (block < 0)
        return std::nullopt;

    LanguageDirections found;
    // value() reads past the end as empty, so a block cut short still yields four captions.
    for (int i = 0; i < 4; ++i)
        found.captions[i] = lines.value(block + 1 + i);

    const int last = int(lines.size()) - 1;
    // The search starts on the fourth caption line and may run on into later languages' blocks.
    int at = block + 4;
    while (at < last && sectionNumber(lines.value(at)) != activityCode)
        ++at;
    // When the block ends within four lines of the file's end, `at` starts past `last`, and the
    // short-circuit keeps lines.at from being called.
    bool located = at <= last && sectionNumber(lines.at(at)) == activityCode;

    if (located && !marker.isEmpty()) {
        while (at < last && lines.at(at) != marker)
            ++at;
        // `at` never passes `last` here, so lines.at stays in range.
        located = lines.at(at) == marker;
    }

    // The directions are the line after the header or marker; a lookup that ran to the last
    // line without a match has none.
    if (located && at + 1 <= last) {
        // Example: with the header at 10 and marker "B" at 12, the directions line is 13.
        found.directionsLine = at + 1;
        found.directions = lines.at(at + 1);
    }
    return found;
}

CardCaptionsLookup findCardCaptions(const QStringList& lines, const QString& languageCode)
{
    using Outcome = CardCaptionsLookup::Outcome;
    int at = -1; // an empty code matches the empty line before the first read
    if (!languageCode.isEmpty()) {
        at = 0;
        // Unlike findDirections, the code is compared here without regard to case.
        while (at < lines.size() && lines.at(at).compare(languageCode, Qt::CaseInsensitive) != 0)
            ++at;
        if (at == lines.size())
            return {};
    }
    ++at;
    while (at < lines.size() && !lines.at(at).startsWith(QLatin1String("00")))
        ++at;
    if (at == lines.size())
        return {Outcome::FileEndsEarly, {}};
    const Outcome outcome = at + 4 < lines.size() ? Outcome::Found : Outcome::FileEndsEarly;
    return {outcome, {lines.value(at + 2), lines.value(at + 4)}};
}

bool opensWithEnglishBlock(const QStringList& lines)
{
    return !lines.isEmpty() && lines.constFirst().compare(QLatin1String("E"), Qt::CaseInsensitive) == 0;
}

QString oneLineDirections(const QString& directions)
{
    // Runs of CR and LF collapse into one blank: "a\r\n\r\nb" becomes "a b".
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    QString line = directions;
    line.replace(lineBreaks, QStringLiteral(" "));
    return line.trimmed();
}

bool canStoreDirections(const QString& directions)
{
    const QString line = oneLineDirections(directions);
    // A single character would read as a language code or a variant marker.
    if (line.size() == 1)
        return false;
    return line.isEmpty() || !line.at(0).isDigit();
}

TextFile::Changed saveDirections(const QString& path, const DirectionsPlace& place, const QString& directions)
{
    // Returns before the file is read when the text is refused.
    if (!canStoreDirections(directions))
        return TextFile::Outcome::Unchanged;
    return TextFile::changeLines(path, TextFile::Missing::Fails, [&](QStringList& lines) {
        const auto found = findDirections(lines, place.languageCode, place.activityCode, place.marker);
        // The place is looked up again in the current lines, so a section removed since the window
        // read the file leaves the file as it is.
        if (!found || !found->hasDirectionsLine())
            return TextFile::Edit::None;
        lines[found->directionsLine] = oneLineDirections(directions);
        return TextFile::Edit::Rewritten;
    });
}

} // namespace LanguageBlanks
