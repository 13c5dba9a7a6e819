#pragma once

#include <QStringList>

// Puts the words into the shared word arrays as the marked words of a run; each definition is
// "means " and the word, or "-----" for a words-only list.
void useBingoWords(const QStringList& words, bool withDefinitions = true);
// Words "w1" to "w<count>".
QStringList numberedWords(int count);
