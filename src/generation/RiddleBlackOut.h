#pragma once

#include <QString>

class RichTextBox;

// The riddle, the block of letters that hides the shared Words among the punchline's letters,
// and the word bank under it, appended at the end of the worksheet box. The answer key is the
// punchline.
void WriteRiddleBlackOutPuzzle(RichTextBox& box, QString& answerKey);

// The word bank: the words (or, with definitions given, the numbered definitions) to black out.
void WriteRiddleBlackOutWordBank(RichTextBox& box);
