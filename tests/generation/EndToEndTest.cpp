#include "QuizReading.h"
#include "document/QuizForm.h"
#include "generation/ClozePattern.h"
#include "generation/PleaseWait.h"
#include "platform/Program.h"
#include "platform/RichTextBox.h"
#include "platform/TextFile.h"
#include "setup/ChooseList.h"
#include "setup/GetBlanks.h"
#include "setup/GiveCLOZEPat.h"
#include "setup/GiveHeading.h"
#include "lists/LanguageCodes.h"
#include "setup/PickWords.h"
#include "setup/WhatIsIt.h"
#include "shell/Title.h"
#include "state/SharedState.h"
#include "support/DocumentParagraphs.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTextDocument>

#include <map>

namespace {

using Gui::click;
using Gui::waitFor;
using Gui::waitForWindow;

struct WordEntry
{
    QString word;
    QString definition;
};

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
        const QString listFile = file(QFile::exists(file(QStringLiteral("thelists.dat"))) ? QStringLiteral("thelists.dat")
                                                                                           : QStringLiteral("thelists.new"));
        const QStringList lines = TextFile::readLines(listFile).value_or(QStringList());
        QList<WordEntry> entries;
        qsizetype at = lines.indexOf(name);
        EXPECT_GE(at, 0) << name.toStdString();
        for (++at; at + 1 < lines.size() && lines.at(at) != QLatin1String("<New List>"); at += 2)
            entries.append({lines.at(at), lines.at(at + 1)});
        return entries;
    }

    // The shipped language blanks: the code line's four captions and the line after `marker` in
    // the activity's section of that block.
    QStringList shippedCaptions(const QString& code) const
    {
        const QStringList lines = blanksLines();
        const qsizetype at = lines.indexOf(code);
        return lines.mid(at + 1, 4);
    }
    QString shippedDirections(const QString& code, const QString& header, const QString& marker) const
    {
        const QStringList lines = blanksLines();
        qsizetype at = lines.indexOf(code);
        while (at < lines.size() && !lines.at(at).startsWith(header))
            ++at;
        if (!marker.isEmpty())
            at = lines.indexOf(marker, at);
        return lines.value(at + 1);
    }
    QStringList blanksLines() const
    {
        return TextFile::readLines(file(QStringLiteral("kez-langblanks.dat"))).value_or(QStringList());
    }

    // Title → WhatIsIt → ChooseList → PickWords with every word of the list marked; the
    // definitions question of the BlackOut worksheet is answered Yes.
    void walkToOptions(Activity::Code activity, const QString& listName)
    {
        Program::ShowTitle();
        Title* title = waitForWindow<Title>();
        ASSERT_NE(title, nullptr);
        click(title, QStringLiteral("Command1(%1)").arg(activity));
        EXPECT_EQ(shared().ActivityCode, activity);

        WhatIsIt* whatIsIt = waitForWindow<WhatIsIt>();
        ASSERT_NE(whatIsIt, nullptr);
        click(whatIsIt, "Command2");

        ChooseList* chooseList = waitForWindow<ChooseList>();
        ASSERT_NE(chooseList, nullptr);
        auto* lists = Gui::control<QListWidget>(chooseList, "TheLists");
        ASSERT_TRUE(waitFor([&] { return lists->count() > 0; }));
        const auto found = lists->findItems(listName + QLatin1String(" ("), Qt::MatchStartsWith);
        ASSERT_EQ(found.size(), 1) << listName.toStdString();
        lists->setCurrentItem(found.first());
        click(chooseList, "Command1");

        PickWords* pickWords = waitForWindow<PickWords>();
        ASSERT_NE(pickWords, nullptr);
        click(pickWords, "ChooseRandom"); // "Choose All Words"
        if (activity == Activity::BlackOut)
            ScriptedDialogs::answerMessage(MsgAnswer::Yes);
        click(pickWords, "Command2");
    }

    // GiveHeading → GetBlanks (with the Class blank ticked) → PleaseWait → QuizForm. The language,
    // when given, is chosen on the blanks screen; without waitForTimer the please-wait tick is fired at once.
    QuizForm* walkFromHeading(const QString& proposedHeading, const QString& language = QString(),
                              bool waitForTimer = true)
    {
        GiveHeading* heading = waitForWindow<GiveHeading>();
        if (!heading)
            return nullptr;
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
            emit combo->activated(entry);
        }
        Gui::control<QCheckBox>(blanks, "Check3")->setChecked(true);
        click(blanks, "Command1");

        PleaseWait* wait = Form::find<PleaseWait>();
        EXPECT_NE(wait, nullptr);
        if (wait && !waitForTimer)
            wait->Timer1_Timer();
        QuizForm* quiz = waitForWindow<QuizForm>();
        EXPECT_TRUE(waitFor([] { return Form::find<PleaseWait>() == nullptr; }));
        return quiz;
    }

    // The heading paragraphs of a worksheet with the Name, Date and Class blanks: eight with the
    // empty one the lead-in starts in.
    static constexpr int HeadingParagraphs = 8;
    static void expectHeading(const QStringList& texts, const QStringList& captions, const QString& title,
                              const QString& directions)
    {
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
        EXPECT_EQ(items.size(), 3 * count + 1);
        QStringList keyLines = key;
        if (keyHasEmptyLines)
            keyLines.removeAll(QString());
        for (int i = 0; i < count && 3 * i + 2 < items.size(); ++i) {
            const QString number = QString::number(i + 1) + QLatin1Char(')');
            const QString keyLine = keyLines.value(i);
            EXPECT_TRUE(keyLine.startsWith(number)) << keyLine.toStdString();
            const QString word = keyLine.mid(number.size()).trimmed();
            const QString item = items[3 * i];
            EXPECT_TRUE(item.startsWith(number + QLatin1String("     "))) << item.toStdString();
            EXPECT_TRUE(byWord.emplace(word, item.mid(number.size() + 5)).second) << word.toStdString() << " twice";
            const auto entry = std::find_if(list.begin(), list.end(), [&](const WordEntry& e) { return e.word == word; });
            EXPECT_NE(entry, list.end()) << word.toStdString();
            if (entry != list.end()) {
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

    walkToOptions(Activity::Cloze, listName);
    GiveCLOZEPat* options = waitForWindow<GiveCLOZEPat>();
    ASSERT_NE(options, nullptr);
    Gui::control<QRadioButton>(options, "CLOp(1)")->click(); // Every 3 Letters
    Gui::control<QRadioButton>(options, "CLOp(4)")->click(); // 2 at a time
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    click(options, "Command1");

    const QString heading = listName + QLatin1String(" CLOZE Fill-In Worksheet");
    QuizForm* quiz = walkFromHeading(heading);
    ASSERT_NE(quiz, nullptr);
    EXPECT_TRUE(quiz->isVisible());

    const QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
    expectHeading(texts, shippedCaptions(QStringLiteral("E")), heading,
                  shippedDirections(QStringLiteral("E"), QStringLiteral("03"), QString()));
    const QStringList key = quiz->AnswerBox()->Text().split(QLatin1Char('\n'));
    ASSERT_GE(key.size(), 3);
    EXPECT_EQ(key.mid(0, 3), (QStringList{heading, "Answer Key", ""}));

    const auto items = itemsByWord(texts.mid(HeadingParagraphs), key.mid(3), list, false);
    EXPECT_EQ(int(items.size()), list.size());
    for (const auto& [word, pattern] : items)
        EXPECT_EQ(pattern, ClozeWorksheetPattern(word, {0, 2, 2})) << word.toStdString();
    EXPECT_EQ(quiz->QuizBox()->SelStart(), 0);
}

TEST_F(EndToEndTest, BlackOutWorksheetFromTheTitleScreen)
{
    const QString listName = QStringLiteral("Ocean Animals");
    const QList<WordEntry> list = shippedList(listName);
    ASSERT_GT(list.size(), 5);

    walkToOptions(Activity::BlackOut, listName);
    const QString heading = listName + QLatin1String(" Blackout Worksheet");
    QuizForm* quiz = walkFromHeading(heading);
    ASSERT_NE(quiz, nullptr);

    const QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
    expectHeading(texts, shippedCaptions(QStringLiteral("E")), heading,
                  shippedDirections(QStringLiteral("E"), QStringLiteral("05"), QStringLiteral("A")));
    EXPECT_EQ(texts.value(HeadingParagraphs), QString()); // the second line of the BlackOut lead-in
    const QStringList key = quiz->AnswerBox()->Text().split(QLatin1Char('\n'));
    EXPECT_EQ(key.mid(0, 3), (QStringList{heading, "Answer Key", ""}));

    const auto items = itemsByWord(texts.mid(HeadingParagraphs + 1), key.mid(3), list, true);
    EXPECT_EQ(int(items.size()), list.size());
    for (const auto& [word, line] : items) {
        EXPECT_EQ(line.size(), 20) << line.toStdString();
        EXPECT_EQ(line.back(), word.toUpper().back());
    }
}

TEST_F(EndToEndTest, SpellingQuizFromTheTitleScreen)
{
    const QString listName = QStringLiteral("Weather and Climate");
    const QList<WordEntry> list = shippedList(listName);
    ASSERT_GT(list.size(), 10);

    walkToOptions(Activity::SpellingQuiz, listName);
    const QString heading = listName + QLatin1String(" Spelling Quiz");
    QuizForm* quiz = walkFromHeading(heading);
    ASSERT_NE(quiz, nullptr);
    EXPECT_TRUE(quiz->isVisible());
    EXPECT_TRUE(quiz->answersEnabled());

    const QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
    expectHeading(texts, shippedCaptions(QStringLiteral("E")), heading,
                  shippedDirections(QStringLiteral("E"), QStringLiteral("09"), QString()));
    EXPECT_EQ(texts.value(HeadingParagraphs), QString()); // the second line of the quiz's lead-in
    const QString keyHeading = heading + QLatin1String("\nAnswer Key\n\n");
    const QString key = quiz->AnswerBox()->Text();
    ASSERT_TRUE(key.startsWith(keyHeading)) << key.toStdString();

    QStringList words;
    QStringList definitions;
    for (const WordEntry& entry : list) {
        words.append(entry.word);
        definitions.append(entry.definition);
    }
    expectItemsMatchTheKey(readQuizItems(texts.mid(HeadingParagraphs + 1)), readQuizKey(key.mid(keyHeading.size())),
                           words, definitions);
}

// Every shipped language gives its own captions and directions to both worksheets.
TEST_F(EndToEndTest, EveryShippedLanguageLabelsBothWorksheets)
{
    Program::ShowTitle(); // puts the shipped files in place
    Form::find<Title>()->Unload();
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
            state.ActivityCode = activity;
            state.CurrentListName = listName;
            state.WordCount = int16_t(list.size());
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
            QuizForm* quiz = walkFromHeading(heading, languages[i], false);
            ASSERT_NE(quiz, nullptr);
            EXPECT_EQ(state.LanguageCode, codes[i]);
            const QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
            expectHeading(texts, shippedCaptions(codes[i]), heading,
                          activity == Activity::Cloze ? shippedDirections(codes[i], QStringLiteral("03"), QString())
                                        : shippedDirections(codes[i], QStringLiteral("05"), QStringLiteral("A")));
            const QStringList key = quiz->AnswerBox()->Text().split(QLatin1Char('\n'));
            const auto items = itemsByWord(
                texts.mid(activity == Activity::Cloze ? HeadingParagraphs : HeadingParagraphs + 1), key.mid(3), list,
                activity == Activity::BlackOut);
            EXPECT_EQ(int(items.size()), list.size());
            quiz->Unload();
            destroyAllWindows();
        }
    }
}
