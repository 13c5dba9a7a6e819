#include "lists/ListMerge.h"

#include "platform/TextFile.h"

#include <QFileInfo>

namespace ListMerge {

Collected collect(const QString& listFilePath, const QStringList& nameLines)
{
    const auto lines = TextFile::readLines(listFilePath);
    if (!lines)
        return {QFileInfo::exists(listFilePath) ? ListFile::Status::ReadFailed : ListFile::Status::ListNotFound,
                nameLines.value(0), {}};
    Collected collected;
    for (const QString& nameLine : nameLines) {
        const int index = ListFormat::findList(*lines, nameLine, ListFormat::ListMatch::NameLine);
        if (index < 0)
            return {ListFile::Status::ListNotFound, nameLine, {}};
        collected.entries += ListFormat::entriesOf(*lines, index);
    }
    return collected;
}

} // namespace ListMerge
