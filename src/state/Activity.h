#pragma once

#include <cstdint>

// The activities of the title screen, by the code ActivityCode holds for each. Every file that
// asks which activity it serves names it here; the numbers stand nowhere else.
namespace Activity {

// ActivityCode's own type.
using Code = int16_t;

constexpr Code FlashCards = 0;
constexpr Code ConcentrationGame = 1;
constexpr Code BulletinBoardSigns = 2;
constexpr Code Cloze = 3;
constexpr Code BingoCards = 4;
constexpr Code BlackOut = 5;
constexpr Code ColorIn = 6;
constexpr Code Handwriting = 7;
constexpr Code DictionaryHunt = 8;
constexpr Code SpellingQuiz = 9;
constexpr Code RiddleBlackOut = 10;
constexpr Code Maze = 11;

// The title screen's activities are the codes 0 to Count - 1.
constexpr int Count = 12;

// Not an activity: tells the worksheet window to open the file named in WorksheetFilePath.
constexpr Code OpenedWorksheet = 111;

} // namespace Activity
