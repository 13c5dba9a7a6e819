#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// A Spelling Quiz read back from its worksheet paragraphs and its answer key.

struct QuizItem
{
    QString clue;
    std::array<QString, 4> choices; // A to D, without the blanks that pad them
};

struct QuizKeyLine
{
    int letter = 0; // 0 for A to 3 for D
    QString word;
};

// The items of the paragraphs after the lead-in: each a clue line "_____ n)   " + clue, a choice
// line and an empty line, numbered from 1; a paragraph not in that form fails the test.
std::vector<QuizItem> readQuizItems(const QStringList& paragraphs);
// The answer lines "n)   L  (word)", numbered from 1; a line not in that form fails the test.
std::vector<QuizKeyLine> readQuizKey(const QString& key);

// Every item against its key line: the clue is the word's definition, the word stands once among
// the choices, at the key's letter, beside three different non-empty misspellings; every word of
// the list is asked once.
void expectItemsMatchTheKey(const std::vector<QuizItem>& items, const std::vector<QuizKeyLine>& key,
                            const QStringList& words, const QStringList& definitions);
