#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The block of letters of a riddle puzzle: the punchline's letters with the vocabulary words
// hidden among them. Blacking out the words leaves the punchline.
struct RiddleBlock
{
    QString letters;     // in the case they were typed and stored
    QList<bool> noBreak; // one per letter: set inside an inserted word, on all but its last letter
};

namespace RiddleBlocks {

// Letters of the block's lines; a line ends after the letter at each multiple of this, or
// after the word holding that letter.
constexpr int LineLetters = 25;

// Seeds the random generator, then draws for each of `wordCount` words the punchline position
// (1 to punchlineLength) after which it is inserted; several words may share a position.
QList<int> drawInsertionPositions(int punchlineLength, int wordCount);

// The punchline's characters without blanks, line breaks, ".", "!", "," and "?", each followed
// by the words whose position it holds, in list order, as stored. positions[i] belongs to words[i].
RiddleBlock build(const QString& punchline, const QStringList& words, const QList<int>& positions);

// The block in capitals, character by character, with a line break where a line ends.
QString text(const RiddleBlock& block);

} // namespace RiddleBlocks
