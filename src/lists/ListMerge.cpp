#include "lists/ListMerge.h"

#include <algorithm>

namespace ListMerge {

Collected collect(const QStringList& fileLines, const QStringList& nameLines)
{
    // The name lines are found once for all the lists: a merge may join hundreds.
    const QList<int> nameIndexes = ListFormat::nameLineIndexes(fileLines);
    Collected collected;
    for (const QString& nameLine : nameLines) {
        const auto found = std::find_if(nameIndexes.cbegin(), nameIndexes.cend(),
                                        [&](int index) { return fileLines.at(index) == nameLine; });
        if (found == nameIndexes.cend())
            return {ListFile::Status::ListNotFound, nameLine, {}};
        collected.entries += ListFormat::entriesOf(fileLines, *found);
    }
    return collected;
}

} // namespace ListMerge
