/*
 * Tests the title screen: what loading it does to the program folder and the shared state, how a
 * settings file that cannot be read ends the program with a message, and what each activity and
 * toolbar button does. The `TitleTest` fixture removes the shipped data files and writes a minimal
 * settings file, so each test starts from a folder holding only what it writes. `loadTitle` runs
 * `Program::ShowTitle` and looks up the form. `ScriptedDialogs` answers message boxes and file
 * dialogs ahead of time and records what was shown, and `RecordingShell` records what was handed
 * to the desktop to open.
 */
#include "document/QuizForm.h"
#include "platform/files/FilePlace.h"
#include "platform/files/TextFile.h"
#include "platform/windows/Program.h"
#include "setup/WhatIsIt.h"
#include "shell/AboutForm.h"
#include "shell/Manager.h"
#include "shell/Title.h"
#include "state/SharedState.h"
#include "support/FileFaults.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/RecordingShell.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <sys/file.h>

#include <gtest/gtest.h>

namespace {

const QString SettingsMissing = QStringLiteral(
    "Some required files cannot be found by the program. This could have been caused if the program's directory has "
    "been changed or if some files have been deleted. Please re-install the program to correct these errors.");

const QStringList ShippedNames = {QStringLiteral("kezdata"), QStringLiteral("thelists"),
                                  QStringLiteral("kez-langblanks")};

// A program folder holding exactly the files a test writes (plus the shared pictures).
class TitleTest : public ProgramFolderTest
{
protected:
    // Both the .dat and .new of each shipped name are removed, so a test only finds the data files
    // it wrote itself.
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        for (const QString& name : ShippedNames) {
            QFile::remove(file(name + QStringLiteral(".dat")));
            QFile::remove(file(name + QStringLiteral(".new")));
        }
        writeSettings(QStringLiteral("*****"));
    }

    // The fourth line is read as the list file's path: "*****" leads to thelists.dat in the
    // program folder, while a path is taken as it stands. Passing "kezdata.new" writes the shipped
    // copy instead of the live one.
    void writeSettings(const QString& listLine, const QString& name = QStringLiteral("kezdata.dat"))
    {
        writeLines(name, {QString(), QString(), QString(), listLine, QStringLiteral("AC OFF"),
                          QStringLiteral("default"), QStringLiteral("E")});
    }

    // Returns null when ShowTitle ended the program rather than leaving a title screen open.
    Title* loadTitle()
    {
        Program::ShowTitle();
        return Form::find<Title>();
    }

    static QPushButton* activityButton(Title* title, int index)
    {
        return Gui::control<QPushButton>(title, QStringLiteral("Command1(%1)").arg(index));
    }

    // Compares action text exactly, so a caption with an ampersand must be given doubled, as in
    // "Vocabulary Lists && Options"; gives null when no action matches.
    static QAction* toolbarButton(Title* title, const QString& caption)
    {
        for (QAction* action : Gui::control<QToolBar>(title, "Toolbar1")->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    }

    // A form that closes during a click is only deleted when deferred deletes run, so tests call
    // this before Form::find.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A caption as a button draws it: a single ampersand marks a shortcut, a doubled one is one.
    static QString drawnText(const QString& caption)
    {
        QString shown;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption.at(i) == QLatin1Char('&') && ++i >= caption.size())
                break;
            shown += caption.at(i);
        }
        return shown;
    }
};

TEST_F(TitleTest, AFreshInstallationGetsItsDataFilesFromTheShippedOnes)
{
    // Only the shipped kezdata.new remains, so the load must move it into place before reading
    // settings.
    QFile::remove(file("kezdata.dat"));
    writeSettings(QStringLiteral("/shipped/lists.dat"), QStringLiteral("kezdata.new"));
    writeLines(QStringLiteral("thelists.new"), {QStringLiteral("No Lists")});
    writeLines(QStringLiteral("kez-langblanks.new"), {QStringLiteral("E")});

    ASSERT_NE(loadTitle(), nullptr);

    for (const QString& name : ShippedNames) {
        EXPECT_TRUE(QFile::exists(file(name + QStringLiteral(".dat")))) << name.toStdString();
        EXPECT_FALSE(QFile::exists(file(name + QStringLiteral(".new")))) << name.toStdString();
    }
    // The moved file holds what was written to thelists.new.
    EXPECT_EQ(readBytes(QStringLiteral("thelists.dat")), QByteArray("No Lists\r\n"));
    // The settings just moved are the ones read.
    EXPECT_EQ(shared().ListFilePath, QStringLiteral("/shipped/lists.dat"));
}

TEST_F(TitleTest, AnExistingInstallationKeepsItsDataFiles)
{
    // Both kezdata and thelists have a .dat and a .new here. Only kez-langblanks lacks its .dat.
    writeSettings(QStringLiteral("/teacher/lists.dat"));
    writeSettings(QStringLiteral("/shipped/lists.dat"), QStringLiteral("kezdata.new"));
    writeLines(QStringLiteral("thelists.dat"), {QStringLiteral("My words")});
    writeLines(QStringLiteral("thelists.new"), {QStringLiteral("No Lists")});
    writeLines(QStringLiteral("kez-langblanks.new"), {QStringLiteral("E")});

    ASSERT_NE(loadTitle(), nullptr);

    EXPECT_EQ(shared().ListFilePath, QStringLiteral("/teacher/lists.dat"));
    EXPECT_EQ(readBytes(QStringLiteral("thelists.dat")), QByteArray("My words\r\n"));
    EXPECT_TRUE(QFile::exists(file("kezdata.new")));
    EXPECT_TRUE(QFile::exists(file("thelists.new")));
    // Only the one whose ".dat" was missing moved.
    EXPECT_TRUE(QFile::exists(file("kez-langblanks.dat")));
    EXPECT_FALSE(QFile::exists(file("kez-langblanks.new")));
}

TEST_F(TitleTest, EveryLoadStartsAfresh)
{
    // Values are planted at both ends of the arrays, index 1 and 1000, so a reset that stopped
    // short would show.
    SharedState& s = shared();
    s.FLCaller = QStringLiteral("addword");
    s.Words[1] = QStringLiteral("cat");
    s.Definitions[1] = QStringLiteral("a small animal");
    s.Words[1000] = QStringLiteral("zebra");
    s.WordFlags[1] = true;
    s.WordFlags[1000] = true;
    s.WordCount = 7;
    s.ClipArtFromWorksheet = true;

    ASSERT_NE(loadTitle(), nullptr);

    EXPECT_TRUE(s.FLCaller.isEmpty());
    EXPECT_TRUE(s.Words[1].isEmpty());
    EXPECT_TRUE(s.Words[1000].isEmpty());
    EXPECT_TRUE(s.Definitions[1].isEmpty());
    EXPECT_FALSE(s.WordFlags[1]);
    EXPECT_FALSE(s.WordFlags[1000]);
    EXPECT_FALSE(s.ClipArtFromWorksheet);
    EXPECT_EQ(s.WordCount, 7) << "the word count is left alone";
    // With "*****" as the list line, the list path becomes thelists.dat in the program folder. The
    // load also creates the worksheets folder and shows no dialog.
    EXPECT_EQ(s.ListFilePath, file("thelists.dat"));
    EXPECT_TRUE(QFileInfo(file("worksheets")).isDir());
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
}

TEST_F(TitleTest, TemporaryWorksheetsAreDeletedAndNothingElse)
{
    // The program's own files are "temp", a number and ".rtf"; the teacher's files stay.
    const QStringList temporary = {"temp1.rtf", "temp12.rtf", "temp417.rtf", "temp1000.rtf", "TEMP7.RTF",
                                   "Temp0042.Rtf"};
    // The names mark the rule's edges. One to four digits are deleted (temp1000) but five are not
    // (temp12345). Upper and mixed case still count. No digits, a sign, a space or letters after
    // the digits keep the file. Another extension, a prefix or a file in worksheets is kept too.
    const QStringList kept = {"Temperature Words.rtf", "template.RTF", "temp my own notes.rtf", "tempest.rtf",
                              "temp.rtf", "temp12345.rtf", "temp-1.rtf", "temp 5.rtf", "temp5a.rtf",
                              "mytemp1.rtf", "temp1.rtf.bak", "temp2.doc", "worksheets/temp3.rtf"};
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("worksheets")));
    for (const QString& name : temporary + kept)
        writeLines(name, {QStringLiteral("{\\rtf1 x}")});

    ASSERT_NE(loadTitle(), nullptr);

    for (const QString& name : temporary)
        EXPECT_FALSE(QFile::exists(file(name))) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(file(name))) << name.toStdString();
}

// A kill between a write's temporary file and its rename leaves the temporary file; the next load
// removes those of the files the program writes, once they have been left for a minute, and no file
// of the teacher's, even one named like a leftover.
TEST_F(TitleTest, LeftoversOfKilledWritesAreRemovedAndNothingElse)
{
    ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("shared")));
    ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("worksheets")));
    // Points the list file at shared/lists.txt, so that file also counts as one the program
    // writes. The last check confirms the setting was still read.
    writeSettings(file(QStringLiteral("shared/lists.txt")));
    const QStringList written = {"kezdata.dat", "thelists.dat", "thelists.bak", "kez-langblanks.dat", "temp12.rtf",
                                 "shared/lists.txt"};
    // 2000 lines of 22 characters run well past the 4096 passed to killedWhileWriting, so each
    // write is cut off before its rename.
    const QStringList many(2000, QStringLiteral("a word that takes room"));
    QStringList leftovers;
    for (const QString& name : written) {
        EXPECT_TRUE(killedWhileWriting(4096, [&] { TextFile::writeLines(file(name), many); })) << name.toStdString();
        const QFileInfo target(file(name));
        // A leftover is a hidden file named "." plus the target's name plus at least one more
        // character, in the target's own folder; each killed write must leave exactly one.
        const QStringList found = target.dir().entryList({QLatin1Char('.') + target.fileName() + QStringLiteral("?*")},
                                                         QDir::Files | QDir::Hidden);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        leftovers += target.dir().filePath(found.first());
        // Aged 120 s, past the minute a leftover must sit before the load removes it.
        lastChangedSecondsAgo(leftovers.last(), 120);
    }
    // A suffix shaped like a real leftover's, so the kept files below differ from leftovers only
    // in the part each one tests.
    const QString mark = QStringLiteral(".tessivo-saving-Ab12Cd34Ef56Gh78");
    // Each kept name fails one part of the rule: a suffix without the leading dot, a file the
    // program does not write (.notes.txt, .thelists.new), wrong case, the wrong folder, or a temp
    // name without digits. The last one is held locked further down.
    const QStringList kept = {"thelists.dat.saving-backup", "kezdata.dat.saving-Monday", "thelists.dat.saving-Ab12Cd",
                              "thelists.dat.backup", ".notes.txt" + mark, ".thelists.new" + mark,
                              ".THELISTS.DAT" + mark, ".lists.txt" + mark, ".temp.rtf" + mark,
                              "worksheets/.thelists.dat" + mark, "shared/.thelists.dat" + mark,
                              // the word-processor files are the program folder's alone
                              "shared/.temp12.rtf" + mark, ".kezdata.dat.tessivo-saving-Held000000000000"};
    for (const QString& name : kept) {
        writeLines(name, {QStringLiteral("the teacher's")});
        lastChangedSecondsAgo(file(name), 120);
    }
    // Another copy of the program is writing its settings.
    QFile held(file(kept.last()));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    // An exclusive flock on the last kept file stands for a copy of the program still writing; the
    // load must leave it in place.
    ASSERT_EQ(flock(held.handle(), LOCK_EX), 0);

    ASSERT_NE(loadTitle(), nullptr);

    for (const QString& path : leftovers)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(file(name))) << name.toStdString();
    EXPECT_EQ(shared().ListFilePath, file(QStringLiteral("shared/lists.txt")));
}

// What stands at the settings file's name, and beside it.
struct SettingsFault
{
    const char* name;
    bool unreadable;    // a folder at the settings file's name
    bool shippedBeside; // a shipped settings file that cannot take its name: re-installing helps,
                        // not the folder's permissions
};

// Lets gtest print a parameter by its name in failure messages.
void PrintTo(const SettingsFault& fault, std::ostream* out)
{
    *out << fault.name;
}

class SettingsFailureTest : public TitleTest, public ::testing::WithParamInterface<SettingsFault>
{
};

// Checks that a settings file that is missing or cannot be read stops the program before anything
// else in the reset happens.
TEST_P(SettingsFailureTest, EndsTheProgramBeforeTheRestOfTheReset)
{
    QFile::remove(file("kezdata.dat"));
    if (GetParam().unreadable) {
        ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("kezdata.dat")));
    }
    if (GetParam().shippedBeside)
        writeSettings(QStringLiteral("*****"), QStringLiteral("kezdata.new"));
    // The temp worksheet and the planted word would both go in a reset, so finding them afterwards
    // shows the program ended first.
    writeLines(QStringLiteral("temp5.rtf"), {QStringLiteral("x")});
    shared().Words[1] = QStringLiteral("cat");
    ScriptedDialogs::answerMessage(MsgAnswer::OK);

    Program::ShowTitle();

    ASSERT_EQ(ScriptedDialogs::messages(), QStringList{SettingsMissing});
    EXPECT_EQ(ScriptedDialogs::lastMessage()->title, QStringLiteral("Error!"));
    EXPECT_TRUE(Program::hasEnded());
    EXPECT_EQ(Form::find<Title>(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(file("worksheets")));
    EXPECT_EQ(shared().Words[1], QStringLiteral("cat"));
    EXPECT_TRUE(QFile::exists(file("temp5.rtf")));
    // The shipped copy stays where it is, because a folder stands at the .dat name and blocks the
    // move.
    EXPECT_EQ(QFile::exists(file("kezdata.new")), GetParam().shippedBeside);
}

// The third argument names each instance after its name field, for example ".../Unreadable".
INSTANTIATE_TEST_SUITE_P(MissingOrUnreadable, SettingsFailureTest,
                         ::testing::Values(SettingsFault{"Missing", false, false},
                                           SettingsFault{"Unreadable", true, false},
                                           SettingsFault{"UnreadableBesideTheShippedOne", true, true}),
                         [](const ::testing::TestParamInfo<SettingsFault>& info) { return std::string(info.param.name); });

// Pipes and devices would hold the title screen forever: they are unreadable settings files.
TEST_F(TitleTest, ASettingsFileThatIsAPipeIsReportedAndEndsTheProgram)
{
    QFile::remove(file("kezdata.dat"));
    // The pipe exists only while this object lives, which covers the whole call.
    const NamedPipe pipe(file("kezdata.dat"));
    ScriptedDialogs::answerMessage(MsgAnswer::OK);

    Program::ShowTitle();

    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{SettingsMissing});
    EXPECT_TRUE(Program::hasEnded());
}

// Another account's link as the settings file is not read: the message names it.
TEST_F(TitleTest, ASettingsFileThatIsAnotherAccountsLinkIsNamedAndEndsTheProgram)
{
    // Moves the real settings away and puts a link owned by another account at their name; the
    // load must refuse it and name the file.
    ASSERT_TRUE(QFile::rename(file("kezdata.dat"), file("elsewhere.dat")));
    makeLinkAs(TeacherB, file("elsewhere.dat"), file("kezdata.dat"));
    ScriptedDialogs::answerMessage(MsgAnswer::OK);

    Program::ShowTitle();

    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{FilePlace::foreignLinkMessage(file("kezdata.dat"))});
    EXPECT_TRUE(Program::hasEnded());
}

// An installation that belongs to another user: the shipped files cannot take their ".dat" names.
TEST_F(TitleTest, AProgramFolderThatCannotBeWrittenIsNamedAndEndsTheProgram)
{
    QFile::remove(file("kezdata.dat"));
    writeSettings(QStringLiteral("*****"), QStringLiteral("kezdata.new"));
    writeLines(QStringLiteral("thelists.new"), {QStringLiteral("No Lists")});
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    {
        // The folder is unwritable only inside this block, so the fixture can still clean it up
        // afterwards.
        const UnwritableFolder locked(folder());
        Program::ShowTitle();
    }

    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList{QStringLiteral("The program cannot change the files of its folder, %1. Please ask the person "
                                         "who installed the program to let you write to this folder.")
                              .arg(folder())});
    EXPECT_EQ(ScriptedDialogs::lastMessage()->title, QStringLiteral("Error!"));
    EXPECT_TRUE(Program::hasEnded());
    EXPECT_EQ(Form::find<Title>(), nullptr);
    // The shipped settings stay as .new, since the move into place failed.
    EXPECT_TRUE(QFile::exists(file("kezdata.new")));
}

TEST_F(TitleTest, AShortSettingsFileIsReadWithoutComplaint)
{
    // Only one line: the missing lines are read as an empty path and AutoClipArtOn off, with no
    // message.
    writeLines(QStringLiteral("kezdata.dat"), {QStringLiteral("reserved")});

    ASSERT_NE(loadTitle(), nullptr);

    EXPECT_TRUE(shared().ListFilePath.isEmpty());
    EXPECT_FALSE(shared().AutoClipArtOn);
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
}

// Rows top to bottom: column A, column B.
const std::pair<const char*, const char*> ButtonRows[] = {
    {"Spelling Quiz", "Bingo Cards"},
    {"CLOZE Fill-In Worksheet", "Flash Cards"},
    {"BlackOut Worksheet", "Concentration Game"},
    {"Riddle BlackOut", "Bulletin Board Signs"},
    {"Vocabulary Color-In", "Handwriting Practice"},
    {"Vocabulary Maze", "Dictionary Hunt"},
};

TEST_F(TitleTest, TheActivityButtonsStandInTwoColumnsOfSixRows)
{
    Title* title = loadTitle();
    ASSERT_NE(title, nullptr);
    // Finds a button by scanning every index below Activity::Count; gives null when no caption
    // matches.
    auto byCaption = [title](const char* caption) -> QPushButton* {
        for (int i = 0; i < Activity::Count; ++i)
            if (activityButton(title, i)->text() == QLatin1String(caption))
                return activityButton(title, i);
        return nullptr;
    };

    const QPushButton* topA = byCaption(ButtonRows[0].first);
    const QPushButton* topB = byCaption(ButtonRows[0].second);
    ASSERT_TRUE(topA && topB);
    // Column B must start past column A's right edge, not merely to the right of A's left edge.
    EXPECT_GT(topB->x(), topA->x() + topA->width()) << "column B stands right of column A";
    int previousTop = -1;
    for (const auto& [a, b] : ButtonRows) {
        const QPushButton* left = byCaption(a);
        const QPushButton* right = byCaption(b);
        ASSERT_TRUE(left && right) << a << " / " << b;
        EXPECT_EQ(left->x(), topA->x()) << a;
        EXPECT_EQ(right->x(), topB->x()) << b;
        EXPECT_EQ(left->y(), right->y()) << a << " / " << b;
        // Each row's top must exceed the previous top plus its height less one, so rows cannot
        // overlap. For example, with a height of 25 the next top must be above the previous top
        // plus 24.
        EXPECT_GT(left->y(), previousTop + left->height() - 1) << a;
        previousTop = left->y();
    }
}

// Indexed by the N of Command1(N), which is also the ActivityCode the button sets.
const char* const ActivityCaptions[Activity::Count] = {
    "Flash Cards",        "Concentration Game",   "Bulletin Board Signs", "CLOZE Fill-In Worksheet",
    "Bingo Cards",        "BlackOut Worksheet",   "Vocabulary Color-In",  "Handwriting Practice",
    "Dictionary Hunt",    "Spelling Quiz",        "Riddle BlackOut",      "Vocabulary Maze",
};

class ActivityButtonTest : public TitleTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(ActivityButtonTest, SetsTheActivityAndShowsItsDescription)
{
    const int index = GetParam();
    Title* title = loadTitle();
    ASSERT_NE(title, nullptr);
    QPushButton* button = activityButton(title, index);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QLatin1String(ActivityCaptions[index]));

    button->click();
    settle();

    EXPECT_EQ(shared().ActivityCode, index);
    EXPECT_NE(Form::find<WhatIsIt>(), nullptr);
    EXPECT_EQ(Form::find<Title>(), nullptr);
}

// Range stops before Activity::Count, so there is one instance for each button.
INSTANTIATE_TEST_SUITE_P(EveryActivity, ActivityButtonTest, ::testing::Range(0, Activity::Count));

struct ToolbarEntry
{
    const char* caption;
    const char* shown;
    const char* tooltip;
};

// For each button: the action text with its doubled ampersand, the text as drawn, and the tooltip.
const ToolbarEntry ToolbarEntries[] = {
    {"Open Worksheet", "Open Worksheet", "Open a saved worksheet"},
    {"Vocabulary Lists && Options", "Vocabulary Lists & Options", "Vocabulary List Tools and Program Options"},
    {"Program Info", "Program Info", "About Tavrin Software's Tessivo"},
    {"Help", "Help", "Tessivo Help"},
    {"Quit", "Quit", "Exit Program"},
};

TEST_F(TitleTest, TheToolbarHasItsFiveButtonsInOrder)
{
    Title* title = loadTitle();
    ASSERT_NE(title, nullptr);
    auto* toolbar = Gui::control<QToolBar>(title, "Toolbar1");
    const QList<QAction*> actions = toolbar->actions();
    // Exactly five actions, checked one by one in this order.
    ASSERT_EQ(actions.size(), std::size(ToolbarEntries));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const ToolbarEntry& e = ToolbarEntries[i];
        EXPECT_EQ(actions[i]->text(), QLatin1String(e.caption));
        EXPECT_EQ(actions[i]->toolTip(), QLatin1String(e.tooltip));
        auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(actions[i]));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(drawnText(button->text()), QLatin1String(e.shown));
    }
}

TEST_F(TitleTest, QuitEndsTheProgram)
{
    Title* title = loadTitle();
    toolbarButton(title, QStringLiteral("Quit"))->trigger();
    EXPECT_TRUE(Program::hasEnded());
}

TEST_F(TitleTest, VocabularyListsAndOptionsShowsTheTeacherManagementScreen)
{
    // A QPointer becomes null when the form is deleted, so the check below shows the title screen
    // was unloaded.
    QPointer<Title> title = loadTitle();
    toolbarButton(title, QStringLiteral("Vocabulary Lists && Options"))->trigger();
    settle();
    EXPECT_FALSE(title) << "the title screen is unloaded";
    auto* manager = Form::find<Manager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->isVisible());
}

TEST_F(TitleTest, HelpOpensTheHelpPage)
{
    Title* title = loadTitle();
    toolbarButton(title, QStringLiteral("Help"))->trigger();

    // Exactly one shell request is made, for the help index in the program folder, and it is not
    // maximised.
    ASSERT_EQ(RecordingShell::calls().size(), 1);
    EXPECT_EQ(RecordingShell::calls()[0].target, file("kez-help/kezindex.htm"));
    EXPECT_FALSE(RecordingShell::calls()[0].maximised);
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
    EXPECT_EQ(Form::find<Title>(), title);
}

TEST_F(TitleTest, HelpWithoutABrowserSaysSo)
{
    Title* title = loadTitle();
    // The shell is told to fail before Help is triggered, so the message must come from that
    // failure.
    RecordingShell::setResult(Shell::Failed);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);

    toolbarButton(title, QStringLiteral("Help"))->trigger();

    ASSERT_EQ(ScriptedDialogs::messages(),
              QStringList{QStringLiteral("Unable to find the default web browser to launch the help system...")});
    EXPECT_EQ(ScriptedDialogs::lastMessage()->title, QStringLiteral("Tessivo"));
    EXPECT_EQ(Form::find<Title>(), title);
}

TEST_F(TitleTest, ProgramInfoShowsTheAboutBoxOverTheTitleScreen)
{
    Title* title = loadTitle();
    bool seen = false;
    // Runs while the About box is open and modal: it records that state, then clicks Command1 to
    // close it, so the trigger returns.
    Gui::answerModal<AboutForm>([&seen](AboutForm* about) {
        seen = about->isVisible() && about->isModal();
        Gui::click(about, "Command1");
    });

    toolbarButton(title, QStringLiteral("Program Info"))->trigger();
    settle();

    EXPECT_TRUE(seen);
    EXPECT_EQ(Form::find<AboutForm>(), nullptr);
    EXPECT_EQ(Form::find<Title>(), title);
}

TEST_F(TitleTest, CancellingOpenWorksheetChangesNothing)
{
    Title* title = loadTitle();
    shared().WorksheetFilePath = QStringLiteral("/earlier/sheet.rtf");
    shared().ActivityCode = Activity::Cloze;
    // A null answer acts as cancelling the file dialog.
    ScriptedDialogs::answerFile(std::nullopt);

    toolbarButton(title, QStringLiteral("Open Worksheet"))->trigger();
    settle();

    const auto& request = ScriptedDialogs::shown().last().file;
    // Only the start of the filter is fixed, so later entries in the filter may change.
    EXPECT_TRUE(request.filter.startsWith(QStringLiteral("Activities (*.rtf)"))) << request.filter.toStdString();
    EXPECT_EQ(request.startFolder, file("worksheets"));
    EXPECT_TRUE(request.title.isEmpty());
    EXPECT_EQ(shared().WorksheetFilePath, QStringLiteral("/earlier/sheet.rtf"));
    EXPECT_EQ(shared().ActivityCode, Activity::Cloze);
    EXPECT_EQ(Form::find<Title>(), title);
    EXPECT_EQ(Form::find<QuizForm>(), nullptr);
}

TEST_F(TitleTest, OpenWorksheetHandsTheFileToTheWorksheetWindow)
{
    Title* title = loadTitle();
    const QString sheet = file("worksheets/spelling.rtf");
    writeLines(QStringLiteral("worksheets/spelling.rtf"), {QStringLiteral("{\\rtf1\\ansi Spelling\\par}")});
    ScriptedDialogs::answerFile(sheet);

    toolbarButton(title, QStringLiteral("Open Worksheet"))->trigger();
    settle();

    EXPECT_EQ(shared().WorksheetFilePath, sheet);
    EXPECT_EQ(shared().ActivityCode, Activity::OpenedWorksheet);
    EXPECT_NE(Form::find<QuizForm>(), nullptr);
    EXPECT_EQ(Form::find<Title>(), nullptr);
}

} // namespace
