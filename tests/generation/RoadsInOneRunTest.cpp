#include "document/QuizForm.h"
#include "generation/DictionaryHuntPattern.h"
#include "generation/PleaseWait.h"
#include "platform/files/TextFile.h"
#include "platform/richtext/RichTextBox.h"
#include "setup/ChooseList.h"
#include "setup/ChooseRiddle.h"
#include "setup/GetBlanks.h"
#include "setup/GiveCLOZEPat.h"
#include "setup/GiveColorClue.h"
#include "setup/GiveColorOption.h"
#include "setup/GiveDHuntPat.h"
#include "setup/GiveHeading.h"
#include "setup/GiveMazeClues.h"
#include "setup/HWPreviewForm.h"
#include "setup/PickWords.h"
#include "setup/WhatIsIt.h"
#include "shell/Title.h"
#include "state/SharedState.h"
#include "support/DocumentParagraphs.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedDialogs.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QTextDocument>

#include <functional>

namespace {

using Gui::click;
using Gui::waitForWindow;

const QString WithDefinitions = QStringLiteral("Ocean Animals");
const QString WordsOnly = QStringLiteral("Spelling Words - Tricky Words");
// The first word of that list.
const QString FirstWord = QStringLiteral("because");

// What a road's option screens are given, once the word marking has led to the first of them.
using Options = std::function<void()>;

template <class Screen>
Options clicking(std::initializer_list<const char*> buttons)
{
    return [buttons = std::vector<const char*>(buttons)] {
        Screen* screen = waitForWindow<Screen>();
        ASSERT_NE(screen, nullptr);
        for (const char* button : buttons)
            click(screen, button);
    };
}

// The riddle shown first, then the clue-type screen for a list with definitions.
Options riddleWithClue(const char* clueOption)
{
    return [clueOption] {
        ChooseRiddle* riddles = waitForWindow<ChooseRiddle>();
        ASSERT_NE(riddles, nullptr);
        click(riddles, "Command1");
        if (clueOption)
            clicking<GiveColorClue>({clueOption, "Command1"})();
    };
}

// The worksheet's paragraphs after its heading, and its directions line.
struct Worksheet
{
    QStringList items;
    QString directions;
};

// One worksheet road run twice in the same run of the program: the first time over a list with
// definitions and options that differ from the screens' defaults, the second time over `second`
// with the defaults. The second worksheet must follow its own road alone.
struct Road
{
    const char* name;
    Activity::Code activity;
    Options firstOptions;
    QString second;
    Options secondOptions;
    // The section header and variant of the directions the second worksheet carries.
    const char* section;
    const char* variant;
    std::function<void(const Worksheet&)> expectSecond;
};

bool anyContains(const QStringList& lines, const QString& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(text); });
}

} // namespace

// A teacher makes several worksheets in one sitting: whatever an earlier road chose (definitions
// given, a letter pattern, a clue type) must not reach a later worksheet whose own screens chose
// otherwise, nor whose list has no definitions.
class RoadsInOneRunTest : public ProgramFolderTest
{
protected:
    // From the title screen showing to the worksheet window: the description, the list, every word
    // marked, the road's options, then the heading and blanks screens as they stand.
    QuizForm* makeWorksheet(const Road& road, const QString& list, const Options& options)
    {
        const bool wordsOnly = list == WordsOnly;
        Title* title = waitForWindow<Title>();
        if (!title)
            return nullptr;
        click(title, QStringLiteral("Command1(%1)").arg(road.activity));
        click(waitForWindow<WhatIsIt>(), "Command2");

        ChooseList* chooseList = waitForWindow<ChooseList>();
        if (!chooseList)
            return nullptr;
        auto* lists = Gui::control<QListWidget>(chooseList, "TheLists");
        EXPECT_TRUE(Gui::waitFor([&] { return lists->count() > 0; }));
        const auto found = lists->findItems(list + QLatin1String(" ("), Qt::MatchStartsWith);
        EXPECT_EQ(found.size(), 1);
        if (found.isEmpty())
            return nullptr;
        lists->setCurrentItem(found.first());
        if (wordsOnly && road.activity != Activity::Handwriting)
            ScriptedDialogs::answerMessage(MsgAnswer::OK); // the words-only list's note
        click(chooseList, "Command1");

        PickWords* pickWords = waitForWindow<PickWords>();
        if (!pickWords)
            return nullptr;
        click(pickWords, "ChooseRandom"); // "Choose All Words"
        if (road.activity == Activity::BlackOut && !wordsOnly)
            ScriptedDialogs::answerMessage(MsgAnswer::Yes); // the definitions as clues
        click(pickWords, "Command2");
        if (options)
            options();

        click(waitForWindow<GiveHeading>(), "Command1");
        click(waitForWindow<GetBlanks>(), "Command1");
        PleaseWait* wait = waitForWindow<PleaseWait>();
        if (!wait)
            return nullptr;
        wait->Timer1_Timer();
        return waitForWindow<QuizForm>();
    }

    static Worksheet read(QuizForm* quiz)
    {
        // Blanks, an empty line, the title, the directions and an empty line; the lead-in follows.
        const QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
        return {texts.mid(5), texts.value(3)};
    }

    QString shippedDirections(const char* section, const char* variant) const
    {
        const QStringList lines =
            TextFile::readLines(file(QStringLiteral("kez-langblanks.dat"))).value_or(QStringList());
        qsizetype at = 0;
        while (at < lines.size() && !lines.at(at).startsWith(QLatin1String(section)))
            ++at;
        if (*variant)
            at = lines.indexOf(QLatin1String(variant), at);
        return lines.value(at + 1);
    }
};

TEST_F(RoadsInOneRunTest, EachWorksheetFollowsItsOwnRoadAfterAnEarlierOne)
{
    const QString definitionLine = QStringLiteral("(Definition: ");
    // Item 1 of a letter pattern that shows the first two letters and blanks the third.
    static const QRegularExpression FirstTwoShown(QStringLiteral("^1\\)      \\S  \\S  ___ "));
    const Road roads[] = {
        {"CLOZE", Activity::Cloze,
         [] {
             ScriptedDialogs::answerMessage(MsgAnswer::Yes); // the definitions as clues
             clicking<GiveCLOZEPat>({"Check1", "Command1"})(); // "Only First Letter"
         },
         WordsOnly, clicking<GiveCLOZEPat>({"Command1"}), "03", "",
         [&](const Worksheet& sheet) {
             EXPECT_FALSE(anyContains(sheet.items, definitionLine));
             // "Every 2 Letters", "1 at a time": the first two letters shown, the third blanked.
             EXPECT_TRUE(sheet.items.value(1).contains(FirstTwoShown)) << sheet.items.value(1).toStdString();
             EXPECT_EQ(shared().LetterPattern, 0);
         }},
        {"BlackOut", Activity::BlackOut, nullptr, WordsOnly, nullptr, "05", "B",
         [&](const Worksheet& sheet) { EXPECT_FALSE(anyContains(sheet.items, definitionLine)); }},
        {"Color-In", Activity::ColorIn,
         [] {
             clicking<GiveColorOption>({"Command1"})();
             clicking<GiveColorClue>({"Command1"})(); // "Definition (Recommended)"
         },
         WordsOnly,
         [] {
             clicking<GiveColorOption>({"Command1"})();
             clicking<GiveColorClue>({"Command1"})();
         },
         "06", "A",
         [](const Worksheet& sheet) {
             // Word clues: the number, the word and its colour, three to a row; no definitions.
             EXPECT_TRUE(sheet.items.value(1).startsWith(QLatin1String("1) "))) << sheet.items.value(1).toStdString();
             EXPECT_FALSE(anyContains(sheet.items, QStringLiteral(")- ")));
             EXPECT_FALSE(shared().GiveDefinitions);
         }},
        {"Handwriting", Activity::Handwriting, clicking<HWPreviewForm>({"Check2", "Check3", "Command1"}), WordsOnly,
         clicking<HWPreviewForm>({"Command1"}), "07", "",
         [](const Worksheet& sheet) {
             // Strips alone: no typed word, no definition.
             for (const QString& line : sheet.items.mid(1))
                 EXPECT_TRUE(line.isEmpty() || line == QString(QChar::ObjectReplacementCharacter))
                     << line.toStdString();
         }},
        {"Dictionary Hunt", Activity::DictionaryHunt, clicking<GiveDHuntPat>({"CLOp(3)", "Command1"}),
         QStringLiteral("Ancient Egypt"), clicking<GiveDHuntPat>({"Command1"}), "08", "",
         [](const Worksheet& sheet) {
             // The recommended clue: the first two letters shown.
             EXPECT_TRUE(sheet.items.value(2).contains(FirstTwoShown)) << sheet.items.value(2).toStdString();
             EXPECT_EQ(shared().LetterPattern, int(HuntLetterPattern::FirstTwoLetters));
         }},
        {"Riddle BlackOut", Activity::RiddleBlackOut, riddleWithClue("Option1(1)"), WordsOnly, riddleWithClue(nullptr),
         "10", "",
         [](const Worksheet& sheet) {
             // Without definitions: one more line break before the riddle, the words in the bank.
             EXPECT_EQ(sheet.items.value(1), QString());
             const qsizetype bank = sheet.items.indexOf(QLatin1String("Black Out These Words In The Puzzle Above:")
                                                        + QString(36, QLatin1Char('_')));
             ASSERT_GT(bank, 0);
             const QString firstRow = sheet.items.value(bank + 1);
             EXPECT_TRUE(firstRow.startsWith(FirstWord)) << firstRow.toStdString();
             EXPECT_FALSE(shared().GiveDefinitions);
         }},
        {"Maze", Activity::Maze, clicking<GiveMazeClues>({"ClueOp(0)", "Check1", "Command1"}), WordsOnly,
         clicking<GiveMazeClues>({"Command1"}), "11", "C",
         [](const Worksheet& sheet) {
             // Words in list order under the maze, four to a row.
             const qsizetype bank = sheet.items.indexOf(QLatin1String("Clue Bank:") + QString(36, QLatin1Char('_')));
             ASSERT_GT(bank, 0);
             const QString firstRow = sheet.items.value(bank + 1);
             EXPECT_TRUE(firstRow.startsWith(FirstWord)) << firstRow.toStdString();
             EXPECT_TRUE(shared().MazePathLettersOnly);
         }},
    };

    Program::ShowTitle();
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        QuizForm* first = makeWorksheet(road, WithDefinitions, road.firstOptions);
        ASSERT_NE(first, nullptr);
        click(first, "Back"); // "Back to Main Screen"

        QuizForm* second = makeWorksheet(road, road.second, road.secondOptions);
        ASSERT_NE(second, nullptr);
        const Worksheet sheet = read(second);
        EXPECT_EQ(sheet.directions, shippedDirections(road.section, road.variant));
        road.expectSecond(sheet);
        click(second, "Back");
    }
}
