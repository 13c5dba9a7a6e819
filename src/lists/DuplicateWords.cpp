/*
 * Finds the first pair in the list that repeats a typed word or definition, and words the refusal
 * for it.
 */
#include "lists/DuplicateWords.h"

namespace DuplicateWords {

std::optional<Duplicate> find(const ListFormat::WordEntries& entries, const ListFormat::WordEntry& typed,
                              bool wordsOnly)
{
    // Each entry is checked for its word before its definition, and earlier entries win. For
    // example, with cat/feline and dog/canine, typing "Dog"/"feline" reports entry 0 as a
    // definition match.
    for (int i = 0; i < entries.size(); ++i) {
        const ListFormat::WordEntry& entry = entries.at(i);
        if (entry.word.compare(typed.word, Qt::CaseInsensitive) == 0)
            return Duplicate{Duplicate::Of::Word, i};
        if (!wordsOnly && entry.definition.compare(typed.definition, Qt::CaseInsensitive) == 0)
            return Duplicate{Duplicate::Of::Definition, i};
    }
    return std::nullopt;
}

QString message(const Duplicate& duplicate, const ListFormat::WordEntries& entries)
{
    if (duplicate.of == Duplicate::Of::Word)
        return QStringLiteral("This word already exists on the list!");
    // The clashing pair is named by its word; duplicate.index must lie within entries.
    return QStringLiteral("Another word with the same definition appears on this list. This could cause confusion "
                          "with some activities. Please re-word the definition so it is not the same as the "
                          "definition for \"%1\".")
        .arg(entries.at(duplicate.index).word);
}

} // namespace DuplicateWords
