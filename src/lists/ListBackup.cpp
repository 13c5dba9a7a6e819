#include "lists/ListBackup.h"

#include "lists/ListFormat.h"
#include "platform/ProgramFolder.h"
#include "platform/files/Descriptor.h"
#include "platform/files/FilePlace.h"
#include "platform/files/TextFile.h"

#include <fcntl.h>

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
    // One walk tells a missing file from one that cannot be read, and reads it.
    const FilePlace source(from);
    if (source.isMissing())
        return copy;
    auto lines = TextFile::readLines(source);
    // A copy whose source's access is not known could be more open than it.
    const Descriptor opened(source.open(O_RDONLY | O_NONBLOCK | O_NOCTTY));
    const auto access = lines && opened.isOpen() ? FileAttributes::accessOf(opened.get()) : std::nullopt;
    if (!access) {
        copy.status = Copy::Status::SourceUnreadable;
        if (!source.refusedLink().isEmpty())
            copy.linkRefused = source.refusedLinkMessage();
        return copy;
    }
    copy.status = Copy::Status::Ready;
    copy.lines = std::move(*lines);
    copy.access = *access;
    copy.losesLists = ListFormat::isEmptyStore(copy.lines) && holdsLists(to);
    return copy;
}

} // namespace ListBackup
