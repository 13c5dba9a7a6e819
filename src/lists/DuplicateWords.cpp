#include "lists/DuplicateWords.h"

namespace DuplicateWords {

std::optional<Duplicate> find(const ListFormat::WordEntries& entries, const ListFormat::WordEntry& typed,
                              bool wordsOnly)
{
    for (int i = 0; i < entries.size(); ++i) {
        const ListFormat::WordEntry& entry = entries.at(i);
        if (entry.word.compare(typed.word, Qt::CaseInsensitive) == 0)
            return Duplicate{Duplicate::Of::Word, i};
        if (!wordsOnly && entry.definition.compare(typed.definition, Qt::CaseInsensitive) == 0)
            return Duplicate{Duplicate::Of::Definition, i};
    }
    return std::nullopt;
}

} // namespace DuplicateWords
