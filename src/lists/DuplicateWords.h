#pragma once

#include "lists/ListFormat.h"

#include <optional>

// The refusal of a typed pair that repeats a pair of the list: two equal words, or two equal
// definitions, which would confuse the activities that ask for one by the other.
namespace DuplicateWords {

struct Duplicate
{
    enum class Of { Word, Definition };
    Of of;
    int index; // of the pair already in the list
};

// The first pair, in entry order, whose word equals the typed word without regard to case or,
// unless the list is words-only, whose definition equals the typed definition the same way.
std::optional<Duplicate> find(const ListFormat::WordEntries& entries, const ListFormat::WordEntry& typed,
                              bool wordsOnly);

// What the window says about a duplicate that find() found in those entries.
QString message(const Duplicate& duplicate, const ListFormat::WordEntries& entries);

} // namespace DuplicateWords
