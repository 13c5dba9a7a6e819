#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class RichTextBox;

// The Spelling Quiz: per word a numbered definition and four spellings lettered A to D, the word
// as stored at a random letter and three misspellings, with one answer line per item.

// The fixed-pitch font of the item numbers and choices, so the padded choices stand in columns.
QString SpellingQuizFont();

// "            A." and the four choices, each but the last padded with blanks to 17 characters
// (a longer one gets none) before " B.", " C." and " D.".
QString SpellingQuizChoiceLine(const std::array<QString, 4>& choices);

// The items for the shared Words in a random order without repeats, appended at the end of the
// box; one key line per item is appended to answerKey. For each misspelling the quiz puts the word
// into the shared CurrentWord and calls misspellWord, which leaves a misspelling there; the start
// rule it reads is set once per word. A misspelling that is empty, the word or one already placed
// is asked for again.
void WriteSpellingQuiz(RichTextBox& box, QString& answerKey, int16_t& misspellStartRule,
                       const std::function<void()>& misspellWord);
