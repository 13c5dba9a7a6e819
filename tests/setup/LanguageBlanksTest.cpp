/*
 * Tests reading and saving a language blanks file built of blocks: a code line, four heading
 * captions, then sections numbered by their header's first two characters. Some sections are split
 * into lettered variants, with the directions on the line after the letter. findDirections walks
 * from a block's code to the section and variant an activity needs, returning the captions, the
 * directions and their index. saveDirections finds that place again in the file on disk and
 * rewrites only that line. Lines holds an English block from index 0 and a French one from 36.
 */
#include "setup/LanguageBlanks.h"

#include "platform/files/TextFile.h"
#include "state/Activity.h"
#include "support/FileFaults.h"
#include "support/ProgramFolderFixture.h"

namespace {

// Two blocks; the French block ("F") lacks its Color-In section "06" and its BlackOut "B" marker.
const QStringList Lines = {
    "E",                         // 0
    "Name", "Date", "Class", "Period",
    "00 cards",                  // 5
    "unused", "Word", "unused", "Definition",
    "03 CLOZE",                  // 10
    "Fill in the missing letters.",
    "05 BlackOut",               // 12
    "A",
    "Black out the letters; the definitions help.",
    "B",
    "Black out the letters.",
    "",                          // 17: a blank line is kept
    "06 Color-In",               // 18
    "A", "Colour the word.",
    "B", "Colour the definition.",
    "C", "Unscramble and colour.",
    "11 Maze",                   // 25
    "A", "maze A", "B", "maze B", "C", "maze C", "D", "maze D", "E", "maze E",
    "F",                         // 36
    "Nom", "Date", "Classe", "Heure",
    "00 cartes",                 // 41
    "-", "Mot", "-", "Définition",
    "03 CLOZE",                  // 46
    "Complétez les mots.",
    "05 BlackOut",               // 48
    "A",
    "Noircissez les lettres (avec définitions).",
};

} // namespace

// Only BlackOut, ColorIn and Maze get a marker. BlackOut takes A with definitions and B without.
// ColorIn follows its colour option and Maze its maze option, where 1 gives A, 2 gives B, 4 gives
// D and 5 gives E. Every other activity gets an empty marker.
TEST(LanguageBlanksMarker, VariantsByActivityAndOption)
{
    struct Case { Activity::Code activity; bool defs; int color; int maze; const char* marker; };
    using namespace Activity;
    const Case cases[] = {
        {Cloze, true, 1, 1, ""},         {Handwriting, false, 2, 3, ""}, {DictionaryHunt, true, 0, 0, ""},
        {SpellingQuiz, false, 0, 0, ""}, {RiddleBlackOut, true, 2, 2, ""},
        {BlackOut, true, 0, 0, "A"},     {BlackOut, false, 0, 0, "B"},
        {ColorIn, false, 1, 0, "A"},     {ColorIn, true, 2, 0, "B"},     {ColorIn, false, 3, 0, "C"},
        {Maze, false, 0, 1, "A"},        {Maze, false, 0, 4, "D"},       {Maze, false, 0, 5, "E"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageBlanks::directionsMarker(c.activity, c.defs, c.color, c.maze), QLatin1String(c.marker))
            << "activity " << c.activity;
}

TEST(LanguageBlanksSection, FirstTwoCharactersReadAsANumber)
{
    struct Case { const char* line; int number; };
    // Only leading digits within the first two characters count: "5x" gives 5 and "123" stops at
    // 12. A line that starts with a letter or a blank, or is empty, gives 0.
    const Case cases[] = {{"03 CLOZE", 3}, {"11", 11}, {"5x", 5}, {"10", 10}, {"A", 0}, {"", 0}, {" 5", 0}, {"123", 12}};
    for (const Case& c : cases)
        EXPECT_EQ(LanguageBlanks::sectionNumber(QLatin1String(c.line)), c.number) << c.line;
}

// With no marker, the directions are the line right after the section header (Cloze: header 10,
// directions 11). Otherwise they are the line right after the marker (BlackOut B: marker 15,
// directions 16).
TEST(LanguageBlanksLookup, CaptionsAndDirectionsOfEachActivityAndVariant)
{
    struct Case { const char* code; Activity::Code activity; const char* marker; int line; const char* directions; };
    const Case cases[] = {
        {"E", Activity::Cloze, "", 11, "Fill in the missing letters."},
        {"E", Activity::BlackOut, "A", 14, "Black out the letters; the definitions help."},
        {"E", Activity::BlackOut, "B", 16, "Black out the letters."},
        {"E", Activity::ColorIn, "C", 24, "Unscramble and colour."},
        {"E", Activity::Maze, "D", 33, "maze D"},
        {"E", Activity::Maze, "E", 35, "maze E"},
        {"F", Activity::Cloze, "", 47, "Complétez les mots."},
        {"F", Activity::BlackOut, "A", 50, "Noircissez les lettres (avec définitions)."},
    };
    for (const Case& c : cases) {
        // The code must equal a block's code line exactly; the four lines after it become the
        // captions.
        const auto found = LanguageBlanks::findDirections(Lines, QString::fromUtf8(c.code), c.activity,
                                                          QLatin1String(c.marker));
        ASSERT_TRUE(found) << c.code << c.activity;
        EXPECT_EQ(found->directionsLine, c.line) << c.code << c.activity << c.marker;
        EXPECT_EQ(found->directions, QString::fromUtf8(c.directions));
    }
    const auto french = LanguageBlanks::findDirections(Lines, QStringLiteral("F"), Activity::Cloze, QString());
    // The captions are the four lines after "F" at index 36, not the English ones.
    EXPECT_EQ(french->captions, (std::array<QString, 4>{"Nom", "Date", "Classe", "Heure"}));
}

// Unlike the card lookup, a lowercase code finds no block, and an empty list gives no result at
// all.
TEST(LanguageBlanksLookup, BlockFoundByTheExactCodeOnly)
{
    EXPECT_FALSE(LanguageBlanks::findDirections(Lines, QStringLiteral("f"), Activity::Cloze, QString()));
    EXPECT_FALSE(LanguageBlanks::findDirections(Lines, QStringLiteral("G"), Activity::Cloze, QString()));
    EXPECT_FALSE(LanguageBlanks::findDirections({}, QStringLiteral("E"), Activity::Cloze, QString()));
}

TEST(LanguageBlanksLookup, SectionSearchRunsOnIntoTheNextBlock)
{
    // The English block's "10" section is missing: the search runs to the end and finds nothing.
    const auto riddle = LanguageBlanks::findDirections(Lines, QStringLiteral("E"), Activity::RiddleBlackOut, QString());
    // A missing section still gives a result carrying the block's captions, but with no directions
    // line and empty directions.
    ASSERT_TRUE(riddle);
    EXPECT_FALSE(riddle->hasDirectionsLine());
    EXPECT_TRUE(riddle->directions.isEmpty());
    EXPECT_EQ(riddle->captions[0], QStringLiteral("Name"));

    // A block without "06" takes the next block's Color-In directions.
    QStringList twoBlocks = Lines.mid(36);
    // With French placed first, its search for section 06 runs past its own end into the English
    // Color-In section, while the captions stay French.
    twoBlocks += Lines.mid(0, 36);
    const auto color = LanguageBlanks::findDirections(twoBlocks, QStringLiteral("F"),
                                                      Activity::ColorIn, QStringLiteral("B"));
    ASSERT_TRUE(color);
    EXPECT_EQ(color->directions, QStringLiteral("Colour the definition."));
    EXPECT_EQ(color->captions[2], QStringLiteral("Classe"));
}

TEST(LanguageBlanksLookup, MissingMarkerOrFileEndGivesNoDirectionsLine)
{
    // French "05" has no "B" and nothing follows: no line is known.
    const auto blackout = LanguageBlanks::findDirections(Lines, QStringLiteral("F"),
                                                         Activity::BlackOut, QStringLiteral("B"));
    ASSERT_TRUE(blackout);
    // hasDirectionsLine is false whenever the marker or the line after the header would lie past
    // the end.
    EXPECT_FALSE(blackout->hasDirectionsLine());

    // A header that is the file's last line has no directions after it.
    const auto cut = LanguageBlanks::findDirections(Lines.mid(0, 11), QStringLiteral("E"), Activity::Cloze, QString());
    // Lines.mid(0, 11) ends on the "03 CLOZE" header at index 10, so index 11 does not exist.
    ASSERT_TRUE(cut);
    EXPECT_FALSE(cut->hasDirectionsLine());

    // A block cut off inside its captions.
    const auto shortBlock = LanguageBlanks::findDirections({"E", "Name"}, QStringLiteral("E"),
                                                           Activity::Cloze, QString());
    ASSERT_TRUE(shortBlock);
    // Captions that lie past the end come back as empty strings.
    EXPECT_EQ(shortBlock->captions[1], QString());
    EXPECT_FALSE(shortBlock->hasDirectionsLine());
}

// findCardCaptions matches the code in either case. It reads the word caption two lines after the
// card header and the definition two lines after that, passing over each line in between.
// NoLanguage means no block was found; FileEndsEarly means the section or a caption runs past the
// end, and any caption read before that is still returned.
TEST(LanguageBlanksCards, CaptionsOfTheFirstCardSection)
{
    using Outcome = CardCaptionsLookup::Outcome;
    struct Case
    {
        const char* name;
        QStringList lines;
        const char* code;
        Outcome outcome;
        const char* word;
        const char* definition;
    };
    const Case cases[] = {
        {"English", Lines, "E", Outcome::Found, "Word", "Definition"},
        {"code in the other case", Lines, "e", Outcome::Found, "Word", "Definition"}, // the card screen ignores case
        {"French", Lines, "f", Outcome::Found, "Mot", "Définition"},
        {"no block for the language", Lines, "G", Outcome::NoLanguage, "", ""},
        {"empty code matches before the first line", Lines, "", Outcome::Found, "Word", "Definition"},
        {"no card section after the code", {"E", "Name", "Date"}, "E", Outcome::FileEndsEarly, "", ""},
        {"file ends after the word caption", {"E", "00", "x", "Word"}, "E", Outcome::FileEndsEarly, "Word", ""},
        {"file ends on the definition's passed-over line", {"E", "00", "x", "Word", "x"}, "E", Outcome::FileEndsEarly,
         "Word", ""},
        {"empty caption lines are there", {"E", "00", "x", "", "x", ""}, "E", Outcome::Found, "", ""},
        {"empty file", {}, "E", Outcome::NoLanguage, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CardCaptionsLookup found = LanguageBlanks::findCardCaptions(c.lines, QString::fromUtf8(c.code));
        EXPECT_EQ(found.outcome, c.outcome);
        EXPECT_EQ(found.captions.word, QString::fromUtf8(c.word));
        EXPECT_EQ(found.captions.definition, QString::fromUtf8(c.definition));
    }
}

// True only when the first line is the code E, in either case.
TEST(LanguageBlanksCards, EveryFileOpensWithTheEnglishBlock)
{
    struct Case
    {
        const char* name;
        QStringList lines;
        bool opens;
    };
    const Case cases[] = {
        {"English first", Lines, true},
        {"code in the other case", {"e", "Name"}, true},
        {"empty file", {}, false},
        {"blank first line", {"", "E", "Name"}, false},
        {"another language first", Lines.mid(36), false},
        {"something else", {"Spring words", "cat", "a small animal"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageBlanks::opensWithEnglishBlock(c.lines), c.opens) << c.name;
}

TEST(LanguageBlanksDirections, StoredAsOneTrimmedLine)
{
    // Trims both ends and turns each run of line breaks into one space.
    EXPECT_EQ(LanguageBlanks::oneLineDirections(QStringLiteral("  Fill in\nthe blanks.\r\n\r\nGood luck!  ")),
              QStringLiteral("Fill in the blanks. Good luck!"));
    struct Case { const char* directions; bool storable; };
    // Once trimmed, text that starts with a digit or is one character long is refused, since a
    // later lookup could read it as a section header or a marker. Empty and blank text is
    // accepted.
    const Case cases[] = {
        {"Fill in the blanks.", true}, {"", true}, {"  ", true}, {"Go", true},
        {"5 points each.", false}, {"  10 words", false}, {"A", false}, {" E ", false}, {"x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageBlanks::canStoreDirections(QLatin1String(c.directions)), c.storable) << c.directions;
}

// writeLines and readBytes work on the same file that LanguageBlanks::filePath names, which the
// saves below rely on.
class LanguageBlanksSave : public ProgramFolderTest
{
};

// Resolves to index 33 in Lines: English block, section 11, marker D.
const LanguageBlanks::DirectionsPlace EnglishMazeD{QStringLiteral("E"), Activity::Maze, QStringLiteral("D")};
const LanguageBlanks::DirectionsPlace EnglishCloze{QStringLiteral("E"), Activity::Cloze, QString()};

TEST_F(LanguageBlanksSave, ReplacesOnlyTheDirectionsLine)
{
    writeLines(QStringLiteral("kez-langblanks.dat"), Lines);
    ASSERT_EQ(LanguageBlanks::saveDirections(LanguageBlanks::filePath(), EnglishMazeD,
                                             QStringLiteral("  Follow the path\nof the words.  ")).outcome,
              TextFile::Outcome::Written);
    QStringList expected = Lines;
    expected[33] = QStringLiteral("Follow the path of the words.");
    EXPECT_EQ(LanguageBlanks::readLines(), expected);
    // Each line, the last included, is written back ending in CRLF, in TextFile's encoding.
    QByteArray bytes = TextFile::encode(expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    EXPECT_EQ(readBytes(QStringLiteral("kez-langblanks.dat")), bytes);
}

// The heading screen read the file when it opened; another copy of the program changed it since.
TEST_F(LanguageBlanksSave, KeepsWhatAnotherCopyChangedSinceTheFileWasRead)
{
    writeLines(QStringLiteral("kez-langblanks.dat"), Lines);
    QStringList changed = Lines;
    changed[1] = QStringLiteral("Student");
    changed.insert(12, QStringLiteral("Write neatly."));
    // The file on disk now has a line inserted at 12, pushing Maze D's directions from 33 to 34.
    // The save must locate the place again in the current file, and the changed caption survives.
    writeLines(QStringLiteral("kez-langblanks.dat"), changed);

    ASSERT_EQ(LanguageBlanks::saveDirections(LanguageBlanks::filePath(), EnglishMazeD,
                                             QStringLiteral("Follow the path.")).outcome,
              TextFile::Outcome::Written);
    QStringList expected = changed;
    expected[34] = QStringLiteral("Follow the path.");
    EXPECT_EQ(LanguageBlanks::readLines(), expected);
}

TEST_F(LanguageBlanksSave, RefusesWhatWouldMisdirectLaterLookupsOrHasNoLine)
{
    writeLines(QStringLiteral("kez-langblanks.dat"), Lines);
    const QByteArray before = readBytes(QStringLiteral("kez-langblanks.dat"));
    const QString path = LanguageBlanks::filePath();
    struct Case { LanguageBlanks::DirectionsPlace place; const char* directions; };
    // Every case must report Unchanged and leave the bytes as they were. The first two fail
    // canStoreDirections; the last two name a place that resolves to no directions line.
    const Case cases[] = {
        {EnglishCloze, "10 words to find."},
        {EnglishCloze, "B"},
        // The French block has no Color-In section, and no block is German.
        {{QStringLiteral("F"), Activity::ColorIn, QStringLiteral("A")}, "Coloriez le mot."},
        {{QStringLiteral("G"), Activity::Cloze, QString()}, "Neue Anweisungen."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageBlanks::saveDirections(path, c.place, QString::fromUtf8(c.directions)).outcome,
                  TextFile::Outcome::Unchanged)
            << c.directions;
    EXPECT_EQ(readBytes(QStringLiteral("kez-langblanks.dat")), before);
}

// A full disk, or a character the file cannot hold: the shipped directions stay as they were.
TEST_F(LanguageBlanksSave, AFailedSaveLeavesTheFileAsItWas)
{
    writeLines(QStringLiteral("kez-langblanks.dat"), Lines);
    const QByteArray before = readBytes(QStringLiteral("kez-langblanks.dat"));
    const QString path = LanguageBlanks::filePath();
    {
        // While this limit is in scope the rewrite cannot complete, so the save reports Unwritten.
        const FileSizeLimit full(before.size() / 2);
        EXPECT_EQ(LanguageBlanks::saveDirections(path, EnglishCloze, QStringLiteral("New directions.")).outcome,
                  TextFile::Outcome::Unwritten);
    }
    // A character the file's encoding cannot hold also gives Unwritten, and neither failure
    // changes the file.
    EXPECT_EQ(LanguageBlanks::saveDirections(path, EnglishCloze, QString::fromUtf8("Uzupełnij litery.")).outcome,
              TextFile::Outcome::Unwritten);
    EXPECT_EQ(readBytes(QStringLiteral("kez-langblanks.dat")), before);
}
