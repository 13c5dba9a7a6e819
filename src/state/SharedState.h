#pragma once

#include "state/Activity.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The variables the windows hand to one another. Nothing else is global.
struct SharedState final
{
    static constexpr int MaxWords = 1000;
    static constexpr int MaxRegionEntries = 100;
    static constexpr int MaxRegionColors = 50;

    // Activity and list
    Activity::Code ActivityCode = Activity::FlashCards;
    std::array<QString, MaxWords + 1> Words;
    std::array<QString, MaxWords + 1> Definitions;
    std::array<bool, MaxWords + 1> WordFlags{};
    int16_t WordCount = 0;
    bool WordsOnlyList = false;
    QString CurrentListName;
    QString LanguageCode;
    QString ListFilePath;
    QString LastChosenListText;

    // Settings
    bool AutoClipArtOn = false;
    QString AutoClipArtPicture;

    // Worksheet heading, blanks and directions
    QString WorksheetHeading;
    QString WorksheetDirections;
    QString HeadingBlanksLine1;
    QString HeadingBlanksLine2;
    bool GiveDefinitions = false;

    // CLOZE and Dictionary Hunt patterns
    int16_t LetterPattern = 0;
    int16_t ClozeEveryLetters = 0;
    int16_t ClozeBlanksAtATime = 0;

    // Vocabulary Color-In
    int16_t ColorClueType = 0;
    QString ColorPictureName;
    QString ColorPicturePath;
    int16_t RegionCount = 0;
    std::array<QString, MaxRegionEntries + 1> RegionWords;
    std::array<QString, MaxRegionEntries + 1> RegionDefinitions;
    std::array<int16_t, MaxRegionColors + 1> RegionColors{};

    // Vocabulary Maze
    int16_t MazeClueType = 0;
    bool MazePathLettersOnly = false;
    bool MazeAllowDiagonals = true;
    std::array<int16_t, MaxWords + 1> MazeWordOrder{};

    // Handwriting Practice
    bool ShowTracingLetters = false;
    bool ShowTypedWord = false;

    // Riddle BlackOut
    QString RiddleText;
    QString RiddlePunchline;

    // Bingo cards and bulletin board signs
    int16_t BingoCardCount = 0;
    int16_t SignContent = 1;
    QString WordFontName = QStringLiteral("Times New Roman");
    uint32_t WordFontColor = 0; // 0x00BBGGRR, as the colour boxes store it
    QString DefinitionFontName = QStringLiteral("Times New Roman");
    uint32_t DefinitionFontColor = 0;

    // Flash and Concentration cards
    QString CardWordLabel;
    QString CardDefinitionLabel;
    double CardWordSize = 0;
    int16_t CardDefinitionSize = 0;

    // Handed between windows
    QString CurrentWord;
    QString CurrentDefinition;
    QString NewListName;
    QString FLCaller;
    bool WordAdded = false;
    QString WorksheetFilePath;
    bool ClipArtFromWorksheet = false;

    // Every flag false, every word and definition empty; WordCount is left alone.
    void clearWordArrays();
    // Words and Definitions hold the pairs from index 1 and are empty after them, WordCount their
    // number: at most MaxWords pairs, the rest left out (then true). WordFlags are left alone.
    bool fillWordArrays(const QStringList& words, const QStringList& definitions);

private:
    void clearWordsAndDefinitions();
};

// The one instance, shared by every window.
SharedState& shared();

// Back to the values at program start (tests call this between cases).
void resetSharedState();
