#pragma once

#include <QString>

class RichTextBox;

// The numbered BlackOut items of the shared Words (a random order without repeats), each word
// hidden in a line of capital letters, with the definition under it when definitions are given,
// appended at the end of the worksheet box; the answer lines are appended to answerKey.
void WriteBlackOutWorksheet(RichTextBox& box, QString& answerKey);
