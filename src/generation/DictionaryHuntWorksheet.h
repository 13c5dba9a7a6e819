#pragma once

#include <QString>

class RichTextBox;

// The numbered Dictionary Hunt items of the shared Words (a random order without repeats): each
// word's letter clue under the shared LetterPattern, with its definition under it, appended at
// the end of the worksheet box; one answer line per item is appended to answerKey.
void WriteDictionaryHuntWorksheet(RichTextBox& box, QString& answerKey);
