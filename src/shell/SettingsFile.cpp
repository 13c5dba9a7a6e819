#include "shell/SettingsFile.h"

#include "platform/Blanks.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"

#include <QFileInfo>

namespace {

const QString DefaultListFile = QStringLiteral("*****");
const QString AutoClipArtOn = QStringLiteral("AC ON");
const QString DefaultPicture = QStringLiteral("default");

QString lineAt(const QStringList& lines, int index)
{
    return index < lines.size() ? lines.at(index) : QString();
}

} // namespace

namespace SettingsFile {

QString path()
{
    return ProgramFolder::file(QStringLiteral("kezdata.dat"));
}

Values interpret(const QStringList& lines, const QString& programFolder, const QString& previousPicture)
{
    Values v;
    const QString listLine = lineAt(lines, ListFileLine);
    v.listFilePath = listLine == DefaultListFile ? programFolder + QStringLiteral("/thelists.dat") : listLine;

    v.autoClipArtOn = lineAt(lines, AutoClipArtLine) == AutoClipArtOn;
    if (!v.autoClipArtOn) {
        v.autoClipArtPicture = previousPicture;
        return v;
    }

    // "default" is recognised only exactly as read; blanks around it make it a file name.
    QString picture = lineAt(lines, AutoClipArtPictureLine);
    if (picture.toLower() == DefaultPicture)
        picture = programFolder + QStringLiteral("/images/pencil.jpg");
    v.autoClipArtPicture = Blanks::trim(picture); // a tab is part of the name
    if (!QFileInfo(v.autoClipArtPicture).isFile()) {
        v.autoClipArtOn = false;
        v.autoClipArtPicture.clear();
    }
    return v;
}

std::optional<Values> read(const QString& previousPicture)
{
    const auto lines = TextFile::readLines(path());
    if (!lines)
        return std::nullopt;
    return interpret(*lines, ProgramFolder::path(), previousPicture);
}

bool rewrite(const QList<std::pair<int, QString>>& changes)
{
    LineStore store;
    if (!store.load(path()))
        return false;
    for (const auto& [index, value] : changes)
        store.setLine(index, value);
    return store.save();
}

} // namespace SettingsFile
