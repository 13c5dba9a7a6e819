#include "lists/ListBackup.h"

#include "lists/ListFormat.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"

#include <QFileInfo>

namespace {

bool holdsLists(const QString& path)
{
    const auto lines = TextFile::readLines(path);
    return lines && !ListFormat::isEmptyStore(*lines);
}

} // namespace

namespace ListBackup {

QString backupPath()
{
    return ProgramFolder::file(QStringLiteral("thelists.bak"));
}

Copy prepare(const QString& from, const QString& to)
{
    Copy copy;
    if (!QFileInfo::exists(from))
        return copy;
    auto lines = TextFile::readLines(from);
    if (!lines) {
        copy.status = Copy::Status::SourceUnreadable;
        return copy;
    }
    copy.status = Copy::Status::Ready;
    copy.lines = std::move(*lines);
    copy.losesLists = ListFormat::isEmptyStore(copy.lines) && holdsLists(to);
    return copy;
}

} // namespace ListBackup
