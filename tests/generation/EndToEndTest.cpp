/*
 * Walks the teacher's road through the program's screens for each worksheet activity, from the
 * activity options or the heading screen through the blanks and please-wait screens to the
 * finished QuizForm. It then checks the worksheet and answer key against text read straight from
 * the shipped data files: a word list through shippedList, and language captions and directions
 * through shippedCaptions and shippedDirections. walkFromHeading drives the tail shared by every
 * road, while clickThrough and markEveryWordAgain replay the "<<Back" roads. expectHeading and
 * itemsByWord check the heading paragraphs and the numbered items. Each screen must be open before
 * its button is clicked, so every step first waits for its window.
 */
#include "QuizReading.h"
#include "document/QuizForm.h"
#include "generation/ClozePattern.h"
#include "generation/DictionaryHuntPattern.h"
#include "generation/PleaseWait.h"
#include "lists/LanguageCodes.h"
#include "platform/Clipboard.h"
#include "platform/files/TextFile.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/windows/Program.h"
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
#include "shell/Title.h"
#include "state/SharedState.h"
#include "support/DocumentParagraphs.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/WizardWalk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QRegularExpression>
#include <QTextDocument>

#include <map>

namespace {

using Gui::click;
using Gui::waitFor;
using Gui::waitForWindow;

// One list entry: the word line and the definition line that follows it in the list file.
struct WordEntry
{
    QString word;
    QString definition;
};

// The blank runs drawn after the Name caption (28 underscores) and after the Date and Class
// captions (30).
const QString Underscores28(28, QLatin1Char('_'));
const QString Underscores30(30, QLatin1Char('_'));

} // namespace

// The teacher's whole road through the program, over the shipped data.
class EndToEndTest : public ProgramFolderTest
{
protected:
    // The list as the shipped list file holds it.
    QList<WordEntry> shippedList(const QString& name) const
    {
        // Reads thelists.dat when it exists and thelists.new otherwise.
        const QString listFile = file(QFile::exists(file(QStringLiteral("thelists.dat"))) ? QStringLiteral("thelists.dat")
                                                                                           : QStringLiteral("thelists.new"));
        // A missing or unreadable file gives no lines, so the name check below fails and the list
        // comes back empty.
        const QStringList lines = TextFile::readLines(listFile).value_or(QStringList());
        QList<WordEntry> entries;
        qsizetype at = lines.indexOf(name);
        EXPECT_GE(at, 0) << name.toStdString();
        // Entries follow the list's name line as word and definition pairs, up to the next "<New
        // List>" line. The at + 1 bound drops an unpaired last line.
        for (++at; at + 1 < lines.size() && lines.at(at) != QLatin1String("<New List>"); at += 2)
            entries.append({lines.at(at), lines.at(at + 1)});
        return entries;
    }

    // The shipped language blanks: the code line's four captions and the line after `marker` in
    // the activity's section of that block.
    QStringList shippedCaptions(const QString& code) const
    {
        // The four captions are the four lines right after the language's code line, such as the
        // lines after "E" for English.
        const QStringList lines = blanksLines();
        const qsizetype at = lines.indexOf(code);
        return lines.mid(at + 1, 4);
    }
    QString shippedDirections(const QString& code, const QString& header, const QString& marker) const
    {
        const QStringList lines = blanksLines();
        qsizetype at = lines.indexOf(code);
        // Moves forward from the code line to the first line that starts with the activity's
        // header, such as "03" for Cloze or "05" for BlackOut.
        while (at < lines.size() && !lines.at(at).startsWith(header))
            ++at;
        // With a marker, the search goes on from the header line to the marker's line. The
        // directions are the line after whichever line was found, or empty past the end.
        if (!marker.isEmpty())
            at = lines.indexOf(marker, at);
        return lines.value(at + 1);
    }
    QStringList blanksLines() const
    {
        return TextFile::readLines(file(QStringLiteral("kez-langblanks.dat"))).value_or(QStringList());
    }

    // A stretch of road forward or back: the named button of each screen in turn, once it is open.
    // A walk back to the word marking ends there with every word marked again and its
    // "Continue>>" clicked.
    struct Click
    {
        // Matched with inherits, so a screen of a subclass also counts.
        const QMetaObject& screen;
        const char* button;
    };
    static void clickThrough(std::initializer_list<Click> clicks)
    {
        for (const Click& c : clicks) {
            Form* screen = nullptr;
            // Polls until a form of the screen's class is open and not unloaded, and when several
            // match, the last one in openForms wins. A screen that never opens fails the assertion
            // and ends the walk there.
            ASSERT_TRUE(waitFor([&] {
                for (Form* form : Form::openForms())
                    if (form->metaObject()->inherits(&c.screen) && !form->isUnloaded())
                        screen = form;
                return screen != nullptr;
            })) << c.screen.className() << " never opened";
            click(screen, c.button);
        }
    }
    static void markEveryWordAgain()
    {
        PickWords* pickWords = waitForWindow<PickWords>();
        ASSERT_NE(pickWords, nullptr);
        // After every word is marked, "Continue>>" leads on to the activity's options screen
        // again.
        click(pickWords, "ChooseRandom"); // "Choose All Words"
        click(pickWords, "Command2");
    }

    // GiveHeading → GetBlanks (with the Class blank ticked) → PleaseWait → QuizForm. The language,
    // when given, is chosen on the blanks screen; without waitForTimer the please-wait tick is fired at once.
    QuizForm* walkFromHeading(const QString& proposedHeading, const QString& language = QString(),
                              bool waitForTimer = true)
    {
        // Returns nullptr when the heading or blanks screen never opens, so each caller asserts on
        // the result.
        GiveHeading* heading = waitForWindow<GiveHeading>();
        if (!heading)
            return nullptr;
        // The proposed heading must be the list name followed by the activity's title.
        EXPECT_EQ(Gui::control<QLineEdit>(heading, "Text1")->text(), proposedHeading);
        click(heading, "Command1");

        GetBlanks* blanks = waitForWindow<GetBlanks>();
        if (!blanks)
            return nullptr;
        if (!language.isEmpty()) {
            click(blanks, "Command3");
            auto* combo = Gui::control<QComboBox>(blanks, "Combo1");
            const int entry = combo->findText(language);
            EXPECT_GE(entry, 0) << language.toStdString();
            combo->setCurrentIndex(entry);
            // setCurrentIndex does not emit QComboBox::activated, which Qt sends only on user
            // interaction, so the signal is emitted here to stand for the teacher's pick.
            emit combo->activated(entry);
        }
        // The ticked Class blank is what gives the third caption line that expectHeading checks.
        Gui::control<QCheckBox>(blanks, "Check3")->setChecked(true);
        click(blanks, "Command1");

        // The please-wait screen must already exist right after the click: it is looked up at
        // once, not waited for.
        PleaseWait* wait = Form::find<PleaseWait>();
        EXPECT_NE(wait, nullptr);
        // Without waitForTimer, the timer handler runs here directly instead of when the timer
        // fires.
        if (wait && !waitForTimer)
            wait->Timer1_Timer();
        QuizForm* quiz = waitForWindow<QuizForm>();
        // The please-wait screen must be gone once the worksheet has opened.
        EXPECT_TRUE(waitFor([] { return Form::find<PleaseWait>() == nullptr; }));
        return quiz;
    }

    // The heading paragraphs of a worksheet with the Name, Date and Class blanks: eight with the
    // empty one the lead-in starts in.
    static constexpr int HeadingParagraphs = 8;
    // Paragraph 0 holds the Name and Date captions, each with its underscores and 20 spaces
    // between them. Paragraph 2 holds the Class caption, 4 the title with two spaces on each side,
    // and 5 the directions; 1, 3, 6 and 7 are empty. Only the first three captions are used.
    static void expectHeading(const QStringList& texts, const QStringList& captions, const QString& title,
                              const QString& directions)
    {
        // Asserting first keeps texts[7] from being read out of range.
        ASSERT_GE(texts.size(), HeadingParagraphs);
        EXPECT_EQ(texts[0], captions[0] + Underscores28 + QString(20, QLatin1Char(' ')) + captions[1] + Underscores30);
        EXPECT_EQ(texts[1], QString());
        EXPECT_EQ(texts[2], captions[2] + Underscores30);
        EXPECT_EQ(texts[3], QString());
        EXPECT_EQ(texts[4], QLatin1String("  ") + title + QLatin1String("  "));
        EXPECT_EQ(texts[5], directions);
        EXPECT_FALSE(directions.isEmpty());
        EXPECT_EQ(texts[6], QString());
        EXPECT_EQ(texts[7], QString());
    }

    // Items of "n)     text" lines with a definition line under each; returns text by word,
    // using the answer key to tell which word each item is.
    static std::map<QString, QString> itemsByWord(const QStringList& items, const QStringList& key,
                                                  const QList<WordEntry>& list, bool keyHasEmptyLines)
    {
        std::map<QString, QString> byWord;
        const int count = int(list.size());
        // Each item takes three paragraphs (the numbered line, its definition line and an empty
        // line) and one more ends the list, so 10 words give 31.
        EXPECT_EQ(items.size(), 3 * count + 1);
        QStringList keyLines = key;
        // The BlackOut key puts empty lines between its entries, and removing them lines the key
        // up with the item numbers.
        if (keyHasEmptyLines)
            keyLines.removeAll(QString());
        // The second bound keeps the reads in range when fewer items than words were printed.
        for (int i = 0; i < count && 3 * i + 2 < items.size(); ++i) {
            const QString number = QString::number(i + 1) + QLatin1Char(')');
            const QString keyLine = keyLines.value(i);
            EXPECT_TRUE(keyLine.startsWith(number)) << keyLine.toStdString();
            // For a key line such as "3) word", the word follows "3)". The item's own text starts
            // after "3)" and five spaces, hence number.size() + 5.
            const QString word = keyLine.mid(number.size()).trimmed();
            const QString item = items[3 * i];
            EXPECT_TRUE(item.startsWith(number + QLatin1String("     "))) << item.toStdString();
            // emplace returns false for a word already seen, which the expectation reports as a
            // duplicate.
            EXPECT_TRUE(byWord.emplace(word, item.mid(number.size() + 5)).second) << word.toStdString() << " twice";
            const auto entry = std::find_if(list.begin(), list.end(), [&](const WordEntry& e) { return e.word == word; });
            EXPECT_NE(entry, list.end()) << word.toStdString();
            if (entry != list.end()) {
                // The definition line must carry the shipped definition exactly, after an
                // eight-space indent and inside "(Definition: " and ")".
                EXPECT_EQ(items[3 * i + 1], QLatin1String("        (Definition: ") + entry->definition + QLatin1Char(')'));
            }
            EXPECT_EQ(items[3 * i + 2], QString());
        }
        return byWord;
    }
};

TEST_F(EndToEndTest, ClozeWorksheetFromTheTitleScreen)
{
    const QString listName = QStringLiteral("Weather and Climate");
    const QList<WordEntry> list = shippedList(listName);
    ASSERT_GT(list.size(), 10);

    WizardWalk::toActivityOptions(Activity::Cloze, listName);
    GiveCLOZEPat* options = waitForWindow<GiveCLOZEPat>();
    ASSERT_NE(options, nullptr);
    Gui::control<QRadioButton>(options, "CLOp(1)")->click(); // Every 3 Letters
    Gui::control<QRadioButton>(options, "CLOp(4)")->click(); // 2 at a time
    // The Yes answer is queued before the click whose message box it answers.
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    click(options, "Command1");

    const QString heading = listName + QLatin1String(" CLOZE Fill-In Worksheet");
    QuizForm* quiz = walkFromHeading(heading);
    ASSERT_NE(quiz, nullptr);
    EXPECT_TRUE(quiz->isVisible());

    const QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
    expectHeading(texts, shippedCaptions(QStringLiteral("E")), heading,
                  shippedDirections(QStringLiteral("E"), QStringLiteral("03"), QString()));
    // The key's first three lines are the heading, "Answer Key" and an empty line, and its
    // numbered lines follow.
    const QStringList key = quiz->AnswerBox()->Text().split(QLatin1Char('\n'));
    ASSERT_GE(key.size(), 3);
    EXPECT_EQ(key.mid(0, 3), (QStringList{heading, "Answer Key", ""}));

    // Items start right after the eight heading paragraphs.
    const auto items = itemsByWord(texts.mid(HeadingParagraphs), key.mid(3), list, false);
    EXPECT_EQ(int(items.size()), list.size());
    for (const auto& [word, pattern] : items)
        EXPECT_EQ(pattern, clozeWorksheetPattern(word, {0, 2, 2})) << word.toStdString();
    // The caret must be left at the start of the worksheet.
    EXPECT_EQ(quiz->QuizBox()->SelStart(), 0);
}

TEST_F(EndToEndTest, BlackOutWorksheetFromTheTitleScreen)
{
    const QString listName = QStringLiteral("Ocean Animals");
    const QList<WordEntry> list = shippedList(listName);
    ASSERT_GT(list.size(), 5);

    // Queued before the walk starts, this Yes answers the definitions question asked on the way.
    ScriptedDialogs::answerMessage(MsgAnswer::Yes); // give the definitions
    WizardWalk::toActivityOptions(Activity::BlackOut, listName);
    const QString heading = listName + QLatin1String(" Blackout Worksheet");
    QuizForm* quiz = walkFromHeading(heading);
    ASSERT_NE(quiz, nullptr);

    const QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
    expectHeading(texts, shippedCaptions(QStringLiteral("E")), heading,
                  shippedDirections(QStringLiteral("E"), QStringLiteral("05"), QStringLiteral("A")));
    EXPECT_EQ(texts.value(HeadingParagraphs), QString()); // the second line of the BlackOut lead-in
    const QStringList key = quiz->AnswerBox()->Text().split(QLatin1Char('\n'));
    EXPECT_EQ(key.mid(0, 3), (QStringList{heading, "Answer Key", ""}));

    // The BlackOut lead-in adds one empty paragraph, so items start one later, and its key has
    // empty lines between entries.
    const auto items = itemsByWord(texts.mid(HeadingParagraphs + 1), key.mid(3), list, true);
    EXPECT_EQ(int(items.size()), list.size());
    for (const auto& [word, line] : items) {
        // Each item is a 20-character line whose last character is the word's last letter in
        // capitals.
        EXPECT_EQ(line.size(), 20) << line.toStdString();
        EXPECT_EQ(line.back(), word.toUpper().back());
    }
}

TEST_F(EndToEndTest, SpellingQuizFromTheTitleScreen)
{
    const QString listName = QStringLiteral("Weather and Climate");
    const QList<WordEntry> list = shippedList(listName);
    ASSERT_GT(list.size(), 10);

    WizardWalk::toActivityOptions(Activity::SpellingQuiz, listName);
    const QString heading = listName + QLatin1String(" Spelling Quiz");
    QuizForm* quiz = walkFromHeading(heading);
    ASSERT_NE(quiz, nullptr);
    EXPECT_TRUE(quiz->isVisible());
    // The answers switch is on for the spelling quiz.
    EXPECT_TRUE(quiz->answersEnabled());

    const QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
    expectHeading(texts, shippedCaptions(QStringLiteral("E")), heading,
                  shippedDirections(QStringLiteral("E"), QStringLiteral("09"), QString()));
    EXPECT_EQ(texts.value(HeadingParagraphs), QString()); // the second line of the quiz's lead-in
    const QString keyHeading = heading + QLatin1String("\nAnswer Key\n\n");
    const QString key = quiz->AnswerBox()->Text();
    // The key must begin with the heading, "Answer Key" and an empty line, and the rest is read as
    // the quiz key.
    ASSERT_TRUE(key.startsWith(keyHeading)) << key.toStdString();

    QStringList words;
    QStringList definitions;
    for (const WordEntry& entry : list) {
        words.append(entry.word);
        definitions.append(entry.definition);
    }
    // Items start after the lead-in's extra empty paragraph, and the words and definitions are
    // passed in list order.
    expectItemsMatchTheKey(readQuizItems(texts.mid(HeadingParagraphs + 1)), readQuizKey(key.mid(keyHeading.size())),
                           words, definitions);
}

// Every shipped language gives its own captions and directions to both worksheets.
TEST_F(EndToEndTest, EveryShippedLanguageLabelsBothWorksheets)
{
    // The title screen is shown only to put the shipped files in place, then unloaded, because
    // each walk below starts at the heading screen.
    Program::ShowTitle(); // puts the shipped files in place
    Form::find<Title>()->Unload();
    // English with code "E" comes first, and each record adds its language name and code at
    // matching indexes of the two lists.
    QStringList languages{QStringLiteral("English")};
    QStringList codes{QStringLiteral("E")};
    for (const LanguageRecord& record : LanguageCodes::readRecords()) {
        languages.append(LanguageCodes::languageName(record.captionB));
        codes.append(record.code);
    }
    ASSERT_GT(languages.size(), 1);

    const QString listName = QStringLiteral("Ocean Animals");
    const QList<WordEntry> list = shippedList(listName);
    for (const Activity::Code activity : {Activity::Cloze, Activity::BlackOut}) {
        for (int i = 0; i < languages.size(); ++i) {
            SCOPED_TRACE(languages[i].toStdString() + " " + std::to_string(activity));
            SharedState& state = shared();
            // The shared state is filled by hand in place of the screens before the heading.
            state.ActivityCode = activity;
            state.CurrentListName = listName;
            state.WordCount = int16_t(list.size());
            // Words and Definitions are indexed from 1, so list entry k goes to slot k + 1.
            for (int k = 0; k < list.size(); ++k) {
                state.Words[k + 1] = list[k].word;
                state.Definitions[k + 1] = list[k].definition;
            }
            state.WordsOnlyList = false;
            state.GiveDefinitions = true;
            state.LetterPattern = 2;
            (new GiveHeading)->Show();

            const QString heading = listName + (activity == Activity::Cloze ? QLatin1String(" CLOZE Fill-In Worksheet")
                                                              : QLatin1String(" Blackout Worksheet"));
            // The please-wait tick is fired at once rather than waited for.
            QuizForm* quiz = walkFromHeading(heading, languages[i], false);
            ASSERT_NE(quiz, nullptr);
            // Choosing the language on the blanks screen must set the shared language code.
            EXPECT_EQ(state.LanguageCode, codes[i]);
            const QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
            expectHeading(texts, shippedCaptions(codes[i]), heading,
                          activity == Activity::Cloze ? shippedDirections(codes[i], QStringLiteral("03"), QString())
                                        : shippedDirections(codes[i], QStringLiteral("05"), QStringLiteral("A")));
            const QStringList key = quiz->AnswerBox()->Text().split(QLatin1Char('\n'));
            // Items start one paragraph later for BlackOut, whose key also has empty lines.
            const auto items = itemsByWord(
                texts.mid(activity == Activity::Cloze ? HeadingParagraphs : HeadingParagraphs + 1), key.mid(3), list,
                activity == Activity::BlackOut);
            EXPECT_EQ(int(items.size()), list.size());
            quiz->Unload();
            // Destroying every window lets the next walk's waitForWindow find only its own
            // screens.
            destroyAllWindows();
        }
    }
}

// The maze road, with every "<<Back" from the blanks screen to the word marking and on again: a
// maze picture centred under the heading, the words in path order in the clue bank and the key.
TEST_F(EndToEndTest, MazeWorksheetFromTheTitleScreen)
{
    const QString listName = QStringLiteral("Ocean Animals");
    const QList<WordEntry> list = shippedList(listName);
    ASSERT_GE(list.size(), 5);
    ASSERT_LE(list.size(), 30);

    WizardWalk::toActivityOptions(Activity::Maze, listName);
    const QString heading = listName + QLatin1String(" Word Maze!");
    // Goes forward from the maze options and the heading, then back from the blanks screen, the
    // heading and the maze options to the word marking.
    clickThrough({{GiveMazeClues::staticMetaObject, "Command1"},
                  {GiveHeading::staticMetaObject, "Command1"},
                  {GetBlanks::staticMetaObject, "Command2"},
                  {GiveHeading::staticMetaObject, "Command2"},
                  {GiveMazeClues::staticMetaObject, "Command2"}});
    // Marking every word again leads back to the maze options, which are then used to go forward.
    markEveryWordAgain();

    GiveMazeClues* options = waitForWindow<GiveMazeClues>();
    ASSERT_NE(options, nullptr);
    click(options, "ClueOp(3)"); // "Give words in the correct order (easy)"
    // This text must be gone from the clipboard once the worksheet is made, with no picture left
    // there.
    Clipboard::setText(QStringLiteral("replaced by the maze"));
    click(options, "Command1");
    QuizForm* quiz = walkFromHeading(heading);
    ASSERT_NE(quiz, nullptr);

    const QList<Paragraph> paragraphs = paragraphsOf(*quiz->QuizBox()->document());
    QStringList texts;
    for (const Paragraph& p : paragraphs)
        texts.append(p.text);
    expectHeading(texts, shippedCaptions(QStringLiteral("E")), heading,
                  shippedDirections(QStringLiteral("E"), QStringLiteral("11"), QStringLiteral("A")));
    // The lead-in's two line breaks, then the maze on a centred line of its own.
    ASSERT_GT(paragraphs.size(), HeadingParagraphs + 3);
    // HeadingParagraphs + 1 is the maze's paragraph, and it must hold one picture run and nothing
    // else.
    const Paragraph& maze = paragraphs[HeadingParagraphs + 1];
    ASSERT_EQ(maze.runs.size(), 1);
    EXPECT_TRUE(maze.runs[0].picture);
    EXPECT_EQ(maze.alignment, RichTextBox::Alignment::Center);
    // Between 1 and 25 cells each way, and one and a half more.
    EXPECT_GE(maze.runs[0].pictureSize.width(), 68);
    EXPECT_LE(maze.runs[0].pictureSize.width(), 724);
    EXPECT_GE(maze.runs[0].pictureSize.height(), 53);
    EXPECT_LE(maze.runs[0].pictureSize.height(), 560);
    EXPECT_FALSE(Clipboard::hasPicture());
    EXPECT_FALSE(Clipboard::hasText());

    const QStringList key = quiz->AnswerBox()->Text().split(QLatin1Char('\n'));
    EXPECT_EQ(key.mid(0, 5), (QStringList{heading, "Answer Key", "",
                                          "Here are the vocabulary words in the order they appear in the maze:", ""}));
    QStringList pathOrder;
    for (int k = 1; k <= list.size(); ++k) {
        const QString prefix = QString::number(k) + QLatin1String(")  ");
        const QString line = key.value(4 + k);
        EXPECT_TRUE(line.startsWith(prefix)) << line.toStdString();
        pathOrder.append(line.mid(prefix.size()));
    }
    QStringList listWords;
    for (const WordEntry& e : list)
        listWords.append(e.word);
    // Sorting both lists checks that the key holds each list word exactly once, whatever the path
    // order.
    QStringList sorted = pathOrder;
    sorted.sort();
    listWords.sort();
    EXPECT_EQ(sorted, listWords);

    // The clue bank lists the words in the key's order, four to a row.
    const int bank = HeadingParagraphs + 3;
    // The clue bank heading comes two paragraphs after the maze, padded with 36 underscores.
    EXPECT_EQ(texts.value(bank), QLatin1String("Clue Bank:") + QString(36, QLatin1Char('_')));
    QStringList bankWords;
    // Rows run from after the bank heading to before the closing rule, and each word fills a
    // 21-character column.
    for (int row = bank + 1; row < texts.size() - 1; ++row)
        for (int column = 0; column < texts[row].size(); column += 21)
            bankWords.append(texts[row].mid(column, 21).trimmed());
    EXPECT_EQ(bankWords, pathOrder);
    // The worksheet ends with a rule of 90 underscores.
    EXPECT_EQ(texts.back(), QString(90, QLatin1Char('_')));
}

// Words that cannot be threaded through the grid: the message, then the title screen again
// instead of a worksheet, and the clipboard as the teacher left it.
TEST_F(EndToEndTest, AMazeThatCannotBeMadeLeadsBackToTheTitle)
{
    QStringList lines{QStringLiteral("Long words")};
    // Five words, each 126 repeats of one letter from b to f, all with the same definition. This
    // list file replaces the shipped one.
    for (int k = 1; k <= 5; ++k)
        lines << QString(126, QLatin1Char('a' + k)) << QStringLiteral("a long word");
    writeLines(QStringLiteral("thelists.dat"), lines);

    WizardWalk::toActivityOptions(Activity::Maze, QStringLiteral("Long words"));
    GiveMazeClues* options = waitForWindow<GiveMazeClues>();
    ASSERT_NE(options, nullptr);
    click(options, "Check2"); // "No Diagonals (makes maze much easier)"
    click(options, "Command1");
    ASSERT_NE(waitForWindow<GiveHeading>(), nullptr);
    click(Form::find<GiveHeading>(), "Command1");
    GetBlanks* blanks = waitForWindow<GetBlanks>();
    ASSERT_NE(blanks, nullptr);
    click(blanks, "Command1");

    PleaseWait* wait = waitForWindow<PleaseWait>();
    ASSERT_NE(wait, nullptr);
    // The clipboard text is set while the please-wait screen is up, and the OK answer is queued
    // for the failure message before the tick runs by hand.
    Clipboard::setText(QStringLiteral("the teacher's text"));
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    wait->Timer1_Timer();

    EXPECT_TRUE(ScriptedDialogs::lastMessage()
                && ScriptedDialogs::lastMessage()->text.startsWith(
                    QLatin1String("The program was unable to make this word maze")));
    EXPECT_TRUE(waitFor([] { return Form::find<PleaseWait>() == nullptr; }));
    EXPECT_EQ(Form::find<QuizForm>(), nullptr);
    Title* title = waitForWindow<Title>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    // The clipboard text set before the failed attempt is still there afterwards.
    EXPECT_EQ(Clipboard::text(), QStringLiteral("the teacher's text"));
}

TEST_F(EndToEndTest, ColorInWorksheetFromTheTitleScreenWithEveryBackOfItsRoad)
{
    const QString listName = QStringLiteral("Weather and Climate");
    const QList<WordEntry> list = shippedList(listName);
    ASSERT_GT(list.size(), 12);
    const QString heading = listName + QLatin1String(" Color Worksheet");

    WizardWalk::toActivityOptions(Activity::ColorIn, listName);
    // An ASSERT inside the lambda leaves only the lambda, so a failed pick stops that pick but not
    // the test.
    auto choosePicture = [] {
        GiveColorOption* option = waitForWindow<GiveColorOption>();
        ASSERT_NE(option, nullptr);
        auto* pictures = Gui::control<QListWidget>(option, "List1");
        // Exactly one list entry must be named "fish".
        const auto fish = pictures->findItems(QStringLiteral("fish"), Qt::MatchExactly);
        ASSERT_EQ(fish.size(), 1);
        pictures->setCurrentItem(fish.first());
        click(option, "Command1");
        ASSERT_NE(waitForWindow<GiveColorClue>(), nullptr);
    };
    choosePicture();
    // Back along the road to the word marking, each screen in turn.
    clickThrough({{GiveColorClue::staticMetaObject, "Command1"},
                  {GiveHeading::staticMetaObject, "Command1"},
                  {GetBlanks::staticMetaObject, "Command2"},
                  {GiveHeading::staticMetaObject, "Command2"},
                  {GiveColorClue::staticMetaObject, "Command2"},
                  {GiveColorOption::staticMetaObject, "Command2"}});
    markEveryWordAgain();

    choosePicture();
    // After the picture is picked again, the clue screen's Command1 moves on to the heading
    // screen.
    click(Form::find<GiveColorClue>(), "Command1");
    QuizForm* quiz = walkFromHeading(heading);
    ASSERT_NE(quiz, nullptr);
    EXPECT_TRUE(quiz->isVisible());
    // The chosen picture's path is kept in the shared state.
    EXPECT_EQ(shared().ColorPicturePath, file(QStringLiteral("cs/fish.jpg")));

    // The heading, then the picture at its own size, centred.
    const QList<Paragraph> paragraphs = paragraphsOf(*quiz->QuizBox()->document());
    QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
    ASSERT_GT(paragraphs.size(), HeadingParagraphs + 2);
    // The picture stands in the paragraph the lead-in starts in.
    EXPECT_EQ(texts[HeadingParagraphs - 1], QString(QChar::ObjectReplacementCharacter));
    texts[HeadingParagraphs - 1].clear();
    expectHeading(texts, shippedCaptions(QStringLiteral("E")), heading,
                  shippedDirections(QStringLiteral("E"), QStringLiteral("06"), QStringLiteral("B")));
    const Paragraph& picture = paragraphs[HeadingParagraphs - 1];
    EXPECT_EQ(picture.alignment, RichTextBox::Alignment::Center);
    ASSERT_EQ(picture.runs.size(), 1);
    EXPECT_TRUE(picture.runs[0].picture);
    EXPECT_EQ(picture.runs[0].pictureSize, QSize(665, 449));

    // Twelve regions, thirty words: twelve clues with the definitions, in two columns.
    const SharedState& state = shared();
    // The words across the 12 regions go into a set, and a repeated word would shrink it below 12.
    EXPECT_EQ(state.RegionCount, 12);
    QSet<QString> onSheet;
    for (int r = 1; r <= state.RegionCount; ++r)
        onSheet.insert(state.RegionWords[r]);
    EXPECT_EQ(onSheet.size(), 12);
    // The clue rows follow the heading paragraphs, and every run in them must be 10-point Courier
    // New.
    const QList<Paragraph> rows = paragraphs.mid(HeadingParagraphs);
    QString clues;
    for (const Paragraph& row : rows) {
        clues += row.text + QLatin1Char('\n');
        for (const TextRun& run : row.runs) {
            EXPECT_EQ(run.font, "Courier New");
            EXPECT_EQ(run.size, 10);
        }
    }
    // Clues 1 to 12 each begin "n)  (", and a "13)" would be a clue beyond the regions.
    for (int n = 1; n <= 12; ++n)
        EXPECT_TRUE(clues.contains(QString::number(n) + QLatin1String(")  ("))) << n;
    EXPECT_FALSE(clues.contains(QLatin1String("13)")));
    for (const WordEntry& entry : list) {
        // Only the first two words of a definition, up to its second space, are looked for, and
        // only for words used on the sheet.
        const QString firstWords = entry.definition.section(QLatin1Char(' '), 0, 1);
        if (onSheet.contains(entry.word)) {
            EXPECT_TRUE(clues.contains(QLatin1String("- ") + firstWords)) << entry.word.toStdString();
        }
    }

    // No answer key: the view switch is off, the key is empty, and no key file is saved.
    EXPECT_FALSE(quiz->answersEnabled());
    EXPECT_EQ(quiz->AnswerBox()->Text(), heading + QLatin1String("\nAnswer Key\n\n"));
    EXPECT_FALSE(Clipboard::hasPicture());
    const QString saved = file(QStringLiteral("worksheets/colour.rtf"));
    // The save dialog is answered with this path before the save button is clicked.
    ScriptedDialogs::answerFile(saved);
    click(quiz, "SA");
    EXPECT_TRUE(QFileInfo::exists(saved));
    // "\pngblip" is the RTF keyword for PNG picture data, so the saved file carries the picture.
    EXPECT_TRUE(readBytes(QStringLiteral("worksheets/colour.rtf")).contains("\\pngblip"));
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("worksheets/colour(Answer Key).rtf"))));
}

TEST_F(EndToEndTest, DictionaryHuntFromTheTitleScreen)
{
    const QString listName = QStringLiteral("Ancient Egypt");
    const QList<WordEntry> list = shippedList(listName);
    ASSERT_GT(list.size(), 10);

    WizardWalk::toActivityOptions(Activity::DictionaryHunt, listName);
    GiveDHuntPat* options = waitForWindow<GiveDHuntPat>();
    ASSERT_NE(options, nullptr);
    Gui::control<QRadioButton>(options, "CLOp(2)")->click(); // every other letter
    click(options, "Command1");

    const QString heading = listName + QLatin1String(" Dictionary Hunt!");
    QuizForm* quiz = walkFromHeading(heading);
    ASSERT_NE(quiz, nullptr);
    EXPECT_TRUE(quiz->answersEnabled());

    const QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
    expectHeading(texts, shippedCaptions(QStringLiteral("E")), heading,
                  shippedDirections(QStringLiteral("E"), QStringLiteral("08"), QString()));
    EXPECT_EQ(texts.value(HeadingParagraphs), QString()); // the second line of the lead-in
    const QStringList key = quiz->AnswerBox()->Text().split(QLatin1Char('\n'));
    EXPECT_EQ(key.mid(0, 3), (QStringList{heading, "Answer Key", ""}));

    const auto items = itemsByWord(texts.mid(HeadingParagraphs + 1), key.mid(3), list, false);
    EXPECT_EQ(int(items.size()), list.size());
    // Each clue must equal huntClue with EveryOther, the pattern the radio button chose.
    for (const auto& [word, clue] : items)
        EXPECT_EQ(clue, huntClue(word, int(HuntLetterPattern::EveryOther))) << word.toStdString();
}

TEST_F(EndToEndTest, HandwritingSheetFromTheTitleScreen)
{
    const QString listName = QStringLiteral("Ocean Animals");
    const QList<WordEntry> list = shippedList(listName);
    ASSERT_GT(list.size(), 5);

    WizardWalk::toActivityOptions(Activity::Handwriting, listName);
    HWPreviewForm* options = waitForWindow<HWPreviewForm>();
    ASSERT_NE(options, nullptr);
    click(options, "Check2"); // "Show Typed Word"
    click(options, "Command1");

    const QString heading = listName + QLatin1String(" Handwriting Practice");
    QuizForm* quiz = walkFromHeading(heading);
    ASSERT_NE(quiz, nullptr);
    // The handwriting sheet has no answer key: the switch is off and the key holds only its
    // heading lines.
    EXPECT_FALSE(quiz->answersEnabled());
    EXPECT_EQ(quiz->AnswerBox()->Text(), heading + QLatin1String("\nAnswer Key\n\n"));

    const QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
    expectHeading(texts, shippedCaptions(QStringLiteral("E")), heading,
                  shippedDirections(QStringLiteral("E"), QStringLiteral("07"), QString()));
    // For each word in list order: the typed word, then its strip.
    const QStringList entries = texts.mid(HeadingParagraphs + 1);
    // Two paragraphs per word plus one closing paragraph, so 10 words give 21.
    ASSERT_EQ(entries.size(), 2 * list.size() + 1);
    for (int i = 0; i < list.size(); ++i) {
        // The typed word follows ten spaces, and the strip below it is a picture seen as one
        // object replacement character.
        EXPECT_EQ(entries[2 * i], QString(10, QLatin1Char(' ')) + list[i].word);
        EXPECT_EQ(entries[2 * i + 1], QString(QChar::ObjectReplacementCharacter));
    }
}

TEST_F(EndToEndTest, RiddleBlackOutOfAWordsOnlyListFromTheTitleScreen)
{
    const QString listName = QStringLiteral("Spelling Words - Tricky Words");
    const QList<WordEntry> list = shippedList(listName);
    ASSERT_GT(list.size(), 5);
    ASSERT_LE(list.size(), 25);

    // The OK answer is queued for the note shown for a list without definitions.
    ScriptedDialogs::answerMessage(MsgAnswer::OK); // the words-only list's note
    WizardWalk::toActivityOptions(Activity::RiddleBlackOut, listName);
    ChooseRiddle* riddles = waitForWindow<ChooseRiddle>();
    ASSERT_NE(riddles, nullptr);
    click(riddles, "Command4"); // "Next Riddle"
    // The riddle and punchline are read from the screen before moving on, so they can be found on
    // the sheet and in the key.
    const QString riddle = Gui::control<QPlainTextEdit>(riddles, "RiddleBox")->toPlainText();
    const QString punchline = Gui::control<QPlainTextEdit>(riddles, "Punchbox")->toPlainText();
    ASSERT_FALSE(punchline.isEmpty());
    click(riddles, "Command1");

    const QString heading = listName + QLatin1String(" Riddle Blackout Worksheet");
    QuizForm* quiz = walkFromHeading(heading);
    ASSERT_NE(quiz, nullptr);
    // A words-only list leaves definitions off.
    EXPECT_FALSE(shared().GiveDefinitions);
    EXPECT_EQ(quiz->AnswerBox()->Text(), heading + QLatin1String("\nAnswer Key\n\nAnswer: ") + punchline);

    const QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
    expectHeading(texts, shippedCaptions(QStringLiteral("E")), heading,
                  shippedDirections(QStringLiteral("E"), QStringLiteral("10"), QString()));
    EXPECT_EQ(texts.value(HeadingParagraphs), QString()); // the lead-in's line without definitions
    EXPECT_EQ(texts.value(HeadingParagraphs + 1), QLatin1String("Riddle: ") + riddle);

    // The block holds every word in capitals and, with them taken out, the punchline's letters.
    const qsizetype bank = texts.indexOf(QLatin1String("Black Out These Words In The Puzzle Above:") + QString(36, '_'));
    ASSERT_GT(bank, HeadingParagraphs + 5);
    // The block runs from paragraph 13 and stops two paragraphs short of the bank heading, joined
    // into one string.
    QString block = texts.mid(HeadingParagraphs + 5, bank - HeadingParagraphs - 7).join(QString());
    for (const WordEntry& entry : list) {
        // Only the first occurrence of each word in capitals is taken out, so a word listed twice
        // needs two occurrences.
        const qsizetype at = block.indexOf(entry.word.toUpper());
        ASSERT_GE(at, 0) << entry.word.toStdString();
        block.remove(at, entry.word.size());
    }
    // What remains must be the punchline in capitals without spaces or any of the characters . ! ,
    // ?
    QString letters = punchline.toUpper();
    letters.remove(QRegularExpression(QStringLiteral("[ .!,?]")));
    EXPECT_EQ(block, letters);
    // The bank's first line starts with the first list word.
    EXPECT_TRUE(texts.value(bank + 1).startsWith(list[0].word));
}

// Every "<<Back" of the three roads, from the blanks screen to the word marking; the riddle of a
// list with definitions passes its clue-type screen on the way forward and back.
TEST_F(EndToEndTest, EveryBackOfTheThreeRoads)
{
    const QMetaObject& hunt = GiveDHuntPat::staticMetaObject;
    const QMetaObject& handwriting = HWPreviewForm::staticMetaObject;
    const QMetaObject& riddle = ChooseRiddle::staticMetaObject;
    const QMetaObject& clueType = GiveColorClue::staticMetaObject;
    const QMetaObject& heading = GiveHeading::staticMetaObject;
    const QMetaObject& blanks = GetBlanks::staticMetaObject;

    WizardWalk::toActivityOptions(Activity::DictionaryHunt, QStringLiteral("Ocean Animals"));
    // Goes forward from the hunt options and heading, then back from the blanks screen, the
    // heading and the hunt options to the word marking.
    clickThrough({{hunt, "Command1"}, {heading, "Command1"}, {blanks, "Command2"}, {heading, "Command2"},
                  {hunt, "Command2"}});
    markEveryWordAgain();
    EXPECT_NE(waitForWindow<GiveDHuntPat>(), nullptr);
    destroyAllWindows();

    WizardWalk::toActivityOptions(Activity::Handwriting, QStringLiteral("Ocean Animals"));
    clickThrough({{handwriting, "Command1"}, {heading, "Command1"}, {blanks, "Command2"}, {heading, "Command2"},
                  {handwriting, "Command2"}});
    markEveryWordAgain();
    EXPECT_NE(waitForWindow<HWPreviewForm>(), nullptr);
    destroyAllWindows();

    WizardWalk::toActivityOptions(Activity::RiddleBlackOut, QStringLiteral("Ocean Animals"));
    // With definitions, the road passes the clue-type screen on the way forward. Back from the
    // heading reaches the riddle screen, whose Command1 leads to the clue-type screen again, and
    // two backs then reach the word marking.
    clickThrough({{riddle, "Command1"}, {clueType, "Command1"}, {heading, "Command1"}, {blanks, "Command2"},
                  {heading, "Command2"}, {riddle, "Command1"}, {clueType, "Command2"}, {riddle, "Command2"}});
    markEveryWordAgain();
    EXPECT_NE(waitForWindow<ChooseRiddle>(), nullptr);
    destroyAllWindows();

    ScriptedDialogs::answerMessage(MsgAnswer::OK); // the words-only list's note
    WizardWalk::toActivityOptions(Activity::RiddleBlackOut, QStringLiteral("Spelling Words - Tricky Words"));
    // A words-only list goes straight between the riddle screen and the heading in both
    // directions.
    clickThrough({{riddle, "Command1"}, {heading, "Command1"}, {blanks, "Command2"}, {heading, "Command2"},
                  {riddle, "Command2"}});
    markEveryWordAgain();
    EXPECT_NE(waitForWindow<ChooseRiddle>(), nullptr);
}

TEST_F(EndToEndTest, RiddleBlackOutWithDefinitionsFromTheTitleScreen)
{
    const QString listName = QStringLiteral("Ocean Animals");
    const QList<WordEntry> list = shippedList(listName);
    ASSERT_GT(list.size(), 5);
    ASSERT_LE(list.size(), 25);

    WizardWalk::toActivityOptions(Activity::RiddleBlackOut, listName);
    ChooseRiddle* riddles = waitForWindow<ChooseRiddle>();
    ASSERT_NE(riddles, nullptr);
    const QString punchline = Gui::control<QPlainTextEdit>(riddles, "Punchbox")->toPlainText();
    click(riddles, "Command1");
    GiveColorClue* clueType = waitForWindow<GiveColorClue>();
    ASSERT_NE(clueType, nullptr);
    // Choosing the definition as the clue type is what makes GiveDefinitions true below.
    Gui::control<QRadioButton>(clueType, "Option1(1)")->click(); // "Definition (Recommended)"
    click(clueType, "Command1");

    const QString heading = listName + QLatin1String(" Riddle Blackout Worksheet");
    QuizForm* quiz = walkFromHeading(heading);
    ASSERT_NE(quiz, nullptr);
    EXPECT_TRUE(shared().GiveDefinitions);
    EXPECT_EQ(quiz->AnswerBox()->Text(), heading + QLatin1String("\nAnswer Key\n\nAnswer: ") + punchline);

    // One line break of the lead-in, the riddle, an empty line, then the 14-point block.
    const QList<Paragraph> paragraphs = paragraphsOf(*quiz->QuizBox()->document());
    ASSERT_GT(paragraphs.size(), HeadingParagraphs + 2);
    // Paragraph 8 holds the riddle, 9 is empty and 10 is the letter block.
    EXPECT_TRUE(paragraphs[HeadingParagraphs].text.startsWith(QLatin1String("Riddle: ")));
    const Paragraph& block = paragraphs[HeadingParagraphs + 2];
    EXPECT_EQ(block.alignment, RichTextBox::Alignment::Center);
    ASSERT_FALSE(block.runs.isEmpty());
    EXPECT_EQ(block.runs[0].size, 14);
    // The bank numbers the definitions in list order.
    qsizetype bank = -1;
    // The loop keeps the last paragraph that starts with "Black Out These Words".
    for (int i = 0; i < paragraphs.size(); ++i)
        if (paragraphs[i].text.startsWith(QLatin1String("Black Out These Words")))
            bank = i;
    ASSERT_GT(bank, 0);
    // Bank line k is a space, the number, ")", two spaces and the k-th definition in list order.
    for (int k = 1; k <= list.size(); ++k)
        EXPECT_EQ(paragraphs.value(bank + k).text,
                  QLatin1Char(' ') + QString::number(k) + QLatin1String(")  ") + list[k - 1].definition);
}
