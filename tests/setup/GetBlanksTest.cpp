/*
 * Exercises the screen that picks heading blanks and worksheet directions. It draws on three
 * files: a language file of per-language blocks of captions and directions, a code list of
 * language names, and a settings file holding the stored language. SetUp writes all three into the
 * fixture's program folder. Each test opens a fresh GetBlanks, drives its checkboxes, language
 * combo and directions box, and then checks the shared state, the dialog log and the bytes of the
 * language file. Continue (Command1) builds the two heading lines, may offer to save edited
 * directions into the language file, and opens PleaseWait. Most failure tests also check that the
 * file's bytes are unchanged.
 */
#include "setup/GetBlanks.h"

#include "generation/PleaseWait.h"
#include "platform/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "setup/GiveHeading.h"
#include "shell/Title.h"
#include "state/SharedState.h"
#include "support/FileFaults.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/RefusalTexts.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A block starts with a language letter and four captions, followed by sections headed by two
// digits and a name. Lettered variants each carry one directions line. The E block runs from 0 to
// 28 and the F block starts at 29. There is no block for S or K.
const QStringList Blanks = {
    "E",                                        // 0
    "Name:", "Date:", "Class:", "Period:",
    "00 cards", "-", "Word", "-", "Definition", // 5
    "03 CLOZE",                                 // 10
    "Fill in the missing letters.",
    "",                                         // 12
    "05 BlackOut",                              // 13
    "A", "Use the definitions.",
    "B", "Find the hidden words.",
    "11 Maze",                                  // 18
    "A", "maze A", "B", "maze B", "C", "maze C", "D", "maze D", "E", "maze E",
    "F",                                        // 29
    "Nom :", "Date :", "Classe :", "Heure :",
    "03 CLOZE",                                 // 34
    "Complétez les mots.",
    "05 BlackOut",                              // 36
    "A", "Utilisez les définitions.",
    "B", "Trouvez les mots cachés.",
};

// Entries of three lines: the code, then two names. The combo shows English first and then one
// name per entry.
const QStringList Codes = {
    "S", "Spanish (English words, Spanish meanings)", "Spanish words, English meanings",
    "F", "French (English words, French meanings)", "French-words, English meanings",
    "K", "Klingon (English words, Klingon meanings)", "  Klingon",
};

QStringList settingsWithLanguage(const QString& code)
{
    // The seventh line holds the stored language code, which the preselection test varies.
    return {"Tessivo settings", "version", "reserved", "*****", "AC OFF", "default", code};
}

} // namespace

class GetBlanksTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        writeLines(QStringLiteral("kez-langblanks.dat"), Blanks);
        writeLines(QStringLiteral("flcodelist.dat"), Codes);
        writeLines(QStringLiteral("kezdata.dat"), settingsWithLanguage(QStringLiteral("E")));
        shared().ActivityCode = Activity::Cloze;
    }

    GetBlanks* open()
    {
        screen = new GetBlanks;
        screen->Show();
        return screen;
    }

    template <class T>
    T* control(QAnyStringView name) const
    {
        return Gui::control<T>(screen, name);
    }

    // The four caption checkboxes are Check1 to Check4, in the order Name, Date, Class, Period.
    QCheckBox* check(int n) const { return control<QCheckBox>(QStringLiteral("Check%1").arg(n)); }
    QStringList captions() const
    {
        return {check(1)->text(), check(2)->text(), check(3)->text(), check(4)->text()};
    }
    QPlainTextEdit* dirBox() const { return control<QPlainTextEdit>("DirBox"); }
    QComboBox* combo() const { return control<QComboBox>("Combo1"); }
    void click(QAnyStringView name) { Gui::click(screen, name); }
    void chooseLanguage(const QString& name)
    {
        // Command3 shows the hidden combo. activated is emitted by hand because setCurrentIndex
        // alone never emits it, and the screen reacts to activated.
        click("Command3");
        const int entry = combo()->findText(name);
        ASSERT_GE(entry, 0) << name.toStdString();
        combo()->setCurrentIndex(entry);
        emit combo()->activated(entry);
    }
    // Opens the directions box and replaces what it holds, as a paste would.
    void typeDirections(const QString& text)
    {
        // Command4 reveals the directions box; setPlainText then replaces everything it holds.
        click("Command4");
        dirBox()->setPlainText(text);
    }
    static QString notice(const char* name)
    {
        // The exact notice names the file by its full path in the program folder.
        return QStringLiteral("The language file %1 could not be read, or it is damaged. Default captions and "
                              "directions are shown instead.")
            .arg(ProgramFolder::file(QLatin1String(name)));
    }

    GetBlanks* screen = nullptr;
};

TEST_F(GetBlanksTest, DefaultLoadGivesEnglishNameAndDate)
{
    open();
    // English captions with only Name and Date ticked, and both the combo and the directions box
    // hidden at first.
    EXPECT_EQ(captions(), (QStringList{"Name:", "Date:", "Class:", "Period:"}));
    EXPECT_TRUE(check(1)->isChecked());
    EXPECT_TRUE(check(2)->isChecked());
    EXPECT_FALSE(check(3)->isChecked());
    EXPECT_FALSE(check(4)->isChecked());
    EXPECT_FALSE(combo()->isVisible());
    EXPECT_FALSE(dirBox()->isVisible());
    EXPECT_EQ(combo()->currentText(), QStringLiteral("English"));

    click("Command1");
    const SharedState& state = shared();
    EXPECT_EQ(state.LanguageCode, QStringLiteral("E"));
    // Ticked captions are padded with underscores and spaces: Name: plus 28 underscores, 20
    // spaces, then Date: plus 30 underscores. With Class and Period unticked the second line stays
    // empty.
    EXPECT_EQ(state.HeadingBlanksLine1,
              "Name:" + QString(28, '_') + QString(20, ' ') + "Date:" + QString(30, '_'));
    EXPECT_TRUE(state.HeadingBlanksLine2.isEmpty());
    EXPECT_EQ(state.WorksheetDirections, QStringLiteral("Fill in the missing letters."));
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
    EXPECT_TRUE(screen->isUnloaded());
    // Continue without an edit asks nothing, closes this screen and opens PleaseWait.
    EXPECT_NE(Form::find<PleaseWait>(), nullptr);
}

TEST_F(GetBlanksTest, LanguageListTakesTheNamesFromTheCodeFile)
{
    open();
    QStringList names;
    for (int i = 0; i < combo()->count(); ++i)
        names.append(combo()->itemText(i));
    // English comes first, then one name per code entry, so Spanish shows even though the language
    // file has no S block.
    EXPECT_EQ(names, (QStringList{"English", "Spanish", "French", "Klingon"}));
}

TEST_F(GetBlanksTest, StoredLanguageIsPreselectedByItsExactCode)
{
    struct Case { const char* stored; const char* code; const char* entry; const char* firstCaption; };
    // Only an exact code match is preselected. A lower-case f or an unknown X falls back to
    // English, with code E and English captions.
    const Case cases[] = {
        {"F", "F", "French", "Nom :"},
        {"f", "E", "English", "Name:"},
        {"X", "E", "English", "Name:"},
        {"E", "E", "English", "Name:"},
    };
    for (const Case& c : cases) {
        writeLines(QStringLiteral("kezdata.dat"), settingsWithLanguage(QLatin1String(c.stored)));
        open();
        EXPECT_EQ(shared().LanguageCode, QLatin1String(c.code)) << c.stored;
        EXPECT_EQ(combo()->currentText(), QLatin1String(c.entry));
        EXPECT_EQ(check(1)->text(), QString::fromUtf8(c.firstCaption));
        screen->Unload();
    }
}

TEST_F(GetBlanksTest, DirectionsOfTheActivityVariant)
{
    struct Case { Activity::Code activity; bool definitions; int maze; const char* directions; };
    // The directions come from the activity's section and variant. BlackOut uses A with
    // definitions and B without. A maze clue type n picks the nth letter, so 5 gives maze E and 2
    // gives maze B.
    const Case cases[] = {
        {Activity::BlackOut, true, 0, "Use the definitions."},
        {Activity::BlackOut, false, 0, "Find the hidden words."},
        {Activity::Maze, false, 5, "maze E"},
        {Activity::Maze, false, 2, "maze B"},
        {Activity::Cloze, true, 0, "Fill in the missing letters."},
    };
    for (const Case& c : cases) {
        shared().ActivityCode = c.activity;
        shared().GiveDefinitions = c.definitions;
        shared().MazeClueType = int16_t(c.maze);
        open();
        EXPECT_EQ(dirBox()->toPlainText(), QLatin1String(c.directions)) << c.activity;
        screen->Unload();
    }
}

TEST_F(GetBlanksTest, TickedBlanksMakeTheTwoLines)
{
    open();
    chooseLanguage(QStringLiteral("French"));
    check(3)->setChecked(true);
    check(4)->setChecked(true);
    screen->Command1_Click();
    EXPECT_EQ(shared().LanguageCode, QStringLiteral("F"));
    EXPECT_EQ(shared().HeadingBlanksLine1,
              "Nom :" + QString(28, '_') + QString(20, ' ') + "Date :" + QString(30, '_'));
    EXPECT_EQ(shared().HeadingBlanksLine2,
              "Classe :" + QString(30, '_') + QString(16, ' ') + "Heure :" + QString(32, '_'));
    EXPECT_EQ(shared().WorksheetDirections, QString::fromUtf8("Complétez les mots."));
}

TEST_F(GetBlanksTest, OnlyTheThirdBoxOpensTheFirstLine)
{
    open();
    check(1)->setChecked(false);
    check(2)->setChecked(false);
    check(3)->setChecked(true);
    screen->Command1_Click();
    // With Name and Date unticked, Class moves up into the first line alone, with 28 underscores,
    // and the second line is empty.
    EXPECT_EQ(shared().HeadingBlanksLine1, "Class:" + QString(28, '_'));
    EXPECT_TRUE(shared().HeadingBlanksLine2.isEmpty());
}

TEST_F(GetBlanksTest, NoBoxTickedGivesNoBlanks)
{
    shared().HeadingBlanksLine1 = QStringLiteral("old");
    open();
    check(1)->setChecked(false);
    check(2)->setChecked(false);
    screen->Command1_Click();
    // Both lines are cleared even when the shared state held an earlier value.
    EXPECT_TRUE(shared().HeadingBlanksLine1.isEmpty());
    EXPECT_TRUE(shared().HeadingBlanksLine2.isEmpty());
}

TEST_F(GetBlanksTest, OpeningTheDirectionsWithoutAKeyAsksNothing)
{
    open();
    click("Command4");
    EXPECT_TRUE(dirBox()->isVisible());
    EXPECT_FALSE(control<QPushButton>("Command4")->isVisible());
    // Only showing the box is not an edit: there is no save question, and the file's bytes stay
    // the same.
    const QByteArray before = readBytes(QStringLiteral("kez-langblanks.dat"));
    screen->Command1_Click();
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
    EXPECT_EQ(readBytes(QStringLiteral("kez-langblanks.dat")), before);
}

TEST_F(GetBlanksTest, SavingEditedDirectionsRewritesOnlyTheirLine)
{
    shared().ActivityCode = Activity::Maze;
    // Clue type 4 selects maze D, whose directions sit at index 26 of the E block.
    shared().MazeClueType = 4;
    open();
    typeDirections(QStringLiteral("  Follow the words\nthrough the maze.  "));
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    screen->Command1_Click();

    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList{"Do you want to save these directions as the new default directions for this activity?"});
    EXPECT_EQ(ScriptedDialogs::lastMessage()->buttons, MsgButtons::YesNo);
    // The worksheet gets the text trimmed at both ends with its inner newline kept. The file line
    // has the newline turned into a space, since each entry must stay one line. The whole file is
    // rewritten with CRLF after every line, including the last.
    EXPECT_EQ(shared().WorksheetDirections, QStringLiteral("Follow the words\nthrough the maze."));
    QStringList expected = Blanks;
    expected[26] = QStringLiteral("Follow the words through the maze.");
    EXPECT_EQ(readBytes(QStringLiteral("kez-langblanks.dat")),
              TextFile::encode(expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));

    // The next load shows the saved directions.
    open();
    EXPECT_EQ(dirBox()->toPlainText(), QStringLiteral("Follow the words through the maze."));
}

TEST_F(GetBlanksTest, AnsweringNoKeepsTheFile)
{
    open();
    typeDirections(QStringLiteral("Just for today."));
    const QByteArray before = readBytes(QStringLiteral("kez-langblanks.dat"));
    ScriptedDialogs::answerMessage(MsgAnswer::No);
    screen->Command1_Click();
    // Answering No still uses the typed text on this worksheet, but leaves the file untouched.
    EXPECT_EQ(shared().WorksheetDirections, QStringLiteral("Just for today."));
    EXPECT_EQ(readBytes(QStringLiteral("kez-langblanks.dat")), before);
}

TEST_F(GetBlanksTest, ChangedLanguageSavesIntoItsOwnLine)
{
    shared().ActivityCode = Activity::BlackOut;
    shared().GiveDefinitions = false;
    open();
    typeDirections(QStringLiteral("typed before"));
    chooseLanguage(QStringLiteral("French"));
    // Choosing French replaces the typed directions with French BlackOut B directions, because
    // GiveDefinitions is false.
    EXPECT_EQ(dirBox()->toPlainText(), QString::fromUtf8("Trouvez les mots cachés."));
    dirBox()->setPlainText(QStringLiteral("Noircissez les lettres."));
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    screen->Command1_Click();
    QStringList expected = Blanks;
    // Index 40 is the F block's BlackOut B line, so the save lands in the chosen language's block.
    expected[40] = QStringLiteral("Noircissez les lettres.");
    EXPECT_EQ(TextFile::readLines(file(QStringLiteral("kez-langblanks.dat"))).value_or(QStringList()), expected);
}

TEST_F(GetBlanksTest, LanguageWithoutABlockSaysSoOnceKeepsWhatIsShownAndSavesNothing)
{
    open();
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    // Klingon is chosen twice, yet the notice appears only once. The screen keeps the English
    // captions and directions already shown, while LanguageCode becomes K.
    chooseLanguage(QStringLiteral("Klingon"));
    chooseLanguage(QStringLiteral("English"));
    chooseLanguage(QStringLiteral("Klingon"));
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{notice("kez-langblanks.dat")});
    EXPECT_EQ(shared().LanguageCode, QStringLiteral("K"));
    EXPECT_EQ(captions(), (QStringList{"Name:", "Date:", "Class:", "Period:"}));
    EXPECT_EQ(dirBox()->toPlainText(), QStringLiteral("Fill in the missing letters."));
    typeDirections(QStringLiteral("New words."));
    const QByteArray before = readBytes(QStringLiteral("kez-langblanks.dat"));
    screen->Command1_Click();
    // With no block to save into, Continue asks nothing, writes nothing and still uses the typed
    // text.
    EXPECT_EQ(ScriptedDialogs::messages().size(), 1) << "no save question";
    EXPECT_EQ(readBytes(QStringLiteral("kez-langblanks.dat")), before);
    EXPECT_EQ(shared().WorksheetDirections, QStringLiteral("New words."));
}

TEST_F(GetBlanksTest, FirstLoadOfALanguageWithoutABlockShowsTheDesignCaptions)
{
    writeLines(QStringLiteral("kezdata.dat"), settingsWithLanguage(QStringLiteral("K")));
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    open();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{notice("kez-langblanks.dat")});
    // Opening straight into a language with no block shows the captions without colons and an
    // empty directions box.
    EXPECT_EQ(captions(), (QStringList{"Name", "Date", "Class", "Period"}));
    EXPECT_TRUE(dirBox()->toPlainText().isEmpty());
}

TEST_F(GetBlanksTest, MissingSectionShowsNoDirectionsAndSavesNothing)
{
    // This activity has no section in the E block, so there are no directions to show or to
    // overwrite.
    shared().ActivityCode = Activity::RiddleBlackOut; // no section of its own anywhere
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    open();
    EXPECT_TRUE(dirBox()->toPlainText().isEmpty());
    typeDirections(QStringLiteral("Solve the riddle."));
    const QByteArray before = readBytes(QStringLiteral("kez-langblanks.dat"));
    screen->Command1_Click();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{notice("kez-langblanks.dat")}) << "and no save question";
    EXPECT_EQ(readBytes(QStringLiteral("kez-langblanks.dat")), before);
}

TEST_F(GetBlanksTest, DirectionsThatWouldLookLikeAHeaderAreNotSaved)
{
    open();
    // The text starts with two digits and a space, like a section header such as 03 CLOZE. Two
    // answers are queued: Yes to the save question and OK to the refusal.
    typeDirections(QStringLiteral("10 points: fill in the letters."));
    const QByteArray before = readBytes(QStringLiteral("kez-langblanks.dat"));
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    screen->Command1_Click();
    EXPECT_EQ(ScriptedDialogs::messages().size(), 2);
    EXPECT_TRUE(ScriptedDialogs::messages().last().contains(QLatin1String("cannot be saved")));
    EXPECT_EQ(readBytes(QStringLiteral("kez-langblanks.dat")), before);
    // The refused text is still used on this worksheet.
    EXPECT_EQ(shared().WorksheetDirections, QStringLiteral("10 points: fill in the letters."));
}

TEST_F(GetBlanksTest, MissingFilesAreNamedOnceAndNothingIsWritten)
{
    QFile::remove(file(QStringLiteral("kez-langblanks.dat")));
    QFile::remove(file(QStringLiteral("flcodelist.dat")));
    QFile::remove(file(QStringLiteral("kezdata.dat")));
    // One OK is queued for each of the two notices the missing files bring.
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    open();
    EXPECT_EQ(combo()->count(), 1);
    EXPECT_EQ(shared().LanguageCode, QStringLiteral("E"));
    typeDirections(QStringLiteral("Anything."));
    screen->Command1_Click();
    // Each missing file is named once, the code list before the language file. No language file is
    // created. The heading still starts with the default Name caption, with or without a colon.
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({notice("flcodelist.dat"), notice("kez-langblanks.dat")}));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("kez-langblanks.dat"))));
    EXPECT_EQ(shared().HeadingBlanksLine1.left(4), QStringLiteral("Name"));
}

// Keys that move the caret or only hold down a modifier change nothing and ask nothing.
TEST_F(GetBlanksTest, OnlyKeysThatChangeTheDirectionsCountAsAnEdit)
{
    open();
    click("Command4");
    // None of these keys changes the text, and Delete at the end has nothing to remove, so
    // Continue must ask nothing.
    for (const Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                              Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown})
        QTest::keyClick(dirBox(), key);
    QTest::keyClick(dirBox(), Qt::Key_Delete); // at the end: nothing to delete
    screen->Command1_Click();
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
    EXPECT_NE(Form::find<PleaseWait>(), nullptr);
    // PleaseWait is closed so each edit case below opens onto the same set of windows.
    Form::find<PleaseWait>()->Unload();

    for (const auto& [name, edit] : std::initializer_list<std::pair<const char*, std::function<void(QPlainTextEdit*)>>>{
             {"a letter", [](QPlainTextEdit* box) { QTest::keyClick(box, Qt::Key_X); }},
             {"a backspace", [](QPlainTextEdit* box) { QTest::keyClick(box, Qt::Key_Backspace); }}}) {
        SCOPED_TRACE(name);
        // Clears the dialog log so each case checks only its own question.
        ScriptedDialogs::reset();
        open();
        click("Command4");
        dirBox()->moveCursor(QTextCursor::End);
        edit(dirBox());
        ScriptedDialogs::answerMessage(MsgAnswer::No);
        screen->Command1_Click();
        EXPECT_EQ(ScriptedDialogs::messages(),
                  QStringList{"Do you want to save these directions as the new default directions for this activity?"});
        Form::find<PleaseWait>()->Unload();
    }
}

// "ł" has no byte in the file: saving would store "?". The teacher is told which letter, and the
// directions stay in their box to be changed or used on this worksheet only.
TEST_F(GetBlanksTest, DirectionsWithALetterTheFileCannotHoldStayInTheirBox)
{
    open();
    typeDirections(QString::fromUtf8("Uzupełnij litery."));
    const QByteArray before = readBytes(QStringLiteral("kez-langblanks.dat"));
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    // Yes asks to save, and the letter is refused before anything is written. The screen stays
    // with the text in its box.
    screen->Command1_Click();
    EXPECT_EQ(ScriptedDialogs::messages().last(),
              QString::fromUtf8("The character \"ł\" cannot be stored in the program's files. Please type the text "
                                "without it."));
    EXPECT_FALSE(screen->isUnloaded());
    EXPECT_EQ(dirBox()->toPlainText(), QString::fromUtf8("Uzupełnij litery."));
    EXPECT_EQ(readBytes(QStringLiteral("kez-langblanks.dat")), before);

    // Answering No this time skips the save, so the same text is accepted for this worksheet only.
    ScriptedDialogs::answerMessage(MsgAnswer::No);
    screen->Command1_Click();
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_EQ(shared().WorksheetDirections, QString::fromUtf8("Uzupełnij litery."));
    EXPECT_NE(Form::find<PleaseWait>(), nullptr);
}

TEST_F(GetBlanksTest, AFailedSaveIsSaidAndTheFileKeepsItsDirections)
{
    open();
    typeDirections(QStringLiteral("New directions for a full disk."));
    const QByteArray before = readBytes(QStringLiteral("kez-langblanks.dat"));
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    {
        // The size limit lasts only for this block, which lets the later reads see the file after
        // the failed write.
        const FileSizeLimit full(before.size() / 2);
        screen->Command1_Click();
    }
    EXPECT_EQ(ScriptedDialogs::messages().last(),
              QStringLiteral("The directions could not be saved. They will be used on this worksheet only."));
    EXPECT_EQ(readBytes(QStringLiteral("kez-langblanks.dat")), before);
    EXPECT_EQ(shared().WorksheetDirections, QStringLiteral("New directions for a full disk."));
    // After the failure message the screen still goes on to PleaseWait with the unsaved text.
    EXPECT_NE(Form::find<PleaseWait>(), nullptr);
}

// The language file's folder is locked by another copy, or its lock file cannot be used: the
// screen says so, and stays for the teacher to try again or to answer No.
TEST_F(GetBlanksTest, ALockThatRefusesTheSaveIsSaidAndTheScreenStays)
{
    const QString path = ProgramFolder::file(QStringLiteral("kez-langblanks.dat"));
    const QString lockFile = ProgramFolder::file(QStringLiteral(".tessivo-lock"));
    const struct { const char* label; TextFile::Outcome outcome; } cases[] = {
        {"another copy changing a file of the folder", TextFile::Outcome::Busy},
        {"a folder at the lock file's name", TextFile::Outcome::LockBlocked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        open();
        typeDirections(QStringLiteral("New directions."));
        const QByteArray before = readBytes(QStringLiteral("kez-langblanks.dat"));
        ScriptedDialogs::answerMessage(MsgAnswer::Yes);
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        if (c.outcome == TextFile::Outcome::Busy) {
            // A lock held on a different file of the same folder is enough to refuse the save.
            const LockHeldElsewhere otherCopy(file("kezdata.dat"));
            screen->Command1_Click();
        } else {
            // The lock file must already exist for this remove to pass; a directory then takes its
            // name.
            ASSERT_TRUE(QFile::remove(lockFile));
            ASSERT_TRUE(QDir().mkdir(lockFile));
            screen->Command1_Click();
            ASSERT_TRUE(QDir().rmdir(lockFile));
        }
        // Each outcome has its own refusal text naming the language file. The file is unchanged
        // and the screen stays loaded.
        EXPECT_EQ(ScriptedDialogs::messages().last(), c.outcome == TextFile::Outcome::Busy
                                                          ? RefusalTexts::busy(path)
                                                          : RefusalTexts::lockBlocked(path));
        EXPECT_EQ(readBytes(QStringLiteral("kez-langblanks.dat")), before);
        EXPECT_FALSE(screen->isUnloaded());

        // With the lock free, a second Yes saves. Index 11 is the E block's Cloze directions.
        ScriptedDialogs::answerMessage(MsgAnswer::Yes);
        screen->Command1_Click();
        EXPECT_TRUE(screen->isUnloaded());
        EXPECT_EQ(LanguageBlanks::readLines().value(11), QStringLiteral("New directions."));
        // Restores the language file and closes the windows so the next case starts as the first
        // did.
        writeLines(QStringLiteral("kez-langblanks.dat"), Blanks);
        destroyAllWindows();
    }
}

TEST_F(GetBlanksTest, BackAndEsc)
{
    open();
    click("Command2");
    // Back (Command2) unloads the screen and opens GiveHeading.
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_NE(Form::find<GiveHeading>(), nullptr);

    open();
    Gui::pressEsc(screen);
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_NE(Form::find<Title>(), nullptr);
    // Esc returns to Title without starting PleaseWait.
    EXPECT_EQ(Form::find<PleaseWait>(), nullptr);
}
