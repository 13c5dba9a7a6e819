#pragma once

#include <QString>

struct SharedState;
class RichTextBox;

// Under the maze: unless MazeClueType says no clues, the "Clue Bank:" heading, the words or the
// definitions it asks for, in path order (MazeWordOrder) or list order, and a closing line. The
// answer key, the words in path order, replaces answerKey whatever the clue type.
void WriteMazeClueBank(RichTextBox& box, const SharedState& state, QString& answerKey);
