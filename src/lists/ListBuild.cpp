/*
 * Appends the picked pairs to a new list, leaving out each pair whose word the list already holds.
 */
#include "lists/ListBuild.h"

#include <algorithm>

namespace ListBuild {

int addPicked(ListFormat::WordEntries& newList, const ListFormat::WordEntries& picked)
{
    int leftOut = 0;
    for (const ListFormat::WordEntry& pair : picked) {
        // The check also sees pairs added earlier in the same call, so a word that appears twice
        // in picked goes in only once.
        const bool there = std::any_of(newList.cbegin(), newList.cend(), [&pair](const ListFormat::WordEntry& e) {
            return e.word.compare(pair.word, Qt::CaseInsensitive) == 0;
        });
        if (there)
            ++leftOut;
        else
            newList += pair;
    }
    return leftOut;
}

} // namespace ListBuild
