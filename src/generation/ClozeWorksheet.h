#pragma once

#include <QString>

class RichTextBox;

// The numbered CLOZE items of the shared Words (a random order without repeats), each word as its
// letter pattern, with the definition under it when definitions are given, appended at the end of
// the worksheet box; one answer line per item is appended to answerKey.
void WriteClozeWorksheet(RichTextBox& box, QString& answerKey);
