#pragma once

#include "lists/ListFormat.h"

// The new list that the build dialog gathers from words of existing lists.
namespace ListBuild {

// Appends the picked pairs, in order, to the new list, leaving out each whose word the new list
// holds already (case aside), also one picked just before it. Returns how many were left out.
int addPicked(ListFormat::WordEntries& newList, const ListFormat::WordEntries& picked);

} // namespace ListBuild
