/*
 * Checks the teacher management screen against a temporary program folder that holds a settings
 * file, kezdata.dat, and a list file, thelists.dat. Clicks go through Gui by object name or
 * caption. ScriptedDialogs takes queued replies for the boxes a click opens and records what was
 * shown, RecordingShell records page openings, and withFault wraps a click in a full disk, an
 * unwritable folder, a lock fault or root-binding permissions. Tests cover layout, tabs and
 * navigation, making a list from existing lists, linking another list file, backup and restore
 * with their failures and permissions, the AutoClipArt switch, and boxes answered after the screen
 * has gone. Files are compared byte for byte.
 */
#include "shell/Manager.h"

#include "platform/Twips.h"
#include "platform/files/FilePlace.h"
#include "platform/files/TextFile.h"
#include "platform/windows/Program.h"
#include "shell/AboutForm.h"
#include "shell/Title.h"
#include "state/SharedState.h"
#include "support/FileFaults.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/RecordingShell.h"
#include "support/RefusalTexts.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>
#include <variant>


namespace {

using Kind = ScriptedDialogs::Shown::Kind;

// Lines 0 to 2 and 6 on belong to nobody; a rewrite keeps them byte for byte, and ends the last
// one, which has only an LF here, with CR LF.
const QByteArray SettingsStart = "Tessivo settings\r\n  kept as it is  \r\nGr\xF6\xDF" "e\r\n";
// The tail after the picture line: a line E, then a last line with no line end, which settings
// ends with CR LF when asked.
const QByteArray SettingsEnd = "E\r\nafter the last";

QByteArray settings(const QByteArray& listLine, const QByteArray& clipArt, const QByteArray& picture, bool ended)
{
    return SettingsStart + listLine + "\r\n" + clipArt + "\r\n" + picture + "\r\n" + SettingsEnd + (ended ? "\r\n" : "");
}

// The starting settings: no linked list, clip-art off, the default picture and an unended last
// line, so any rewrite must come out as settings(..., true).
const QByteArray SettingsBefore = settings("*****", "AC OFF", "default", false);

using Reply = ScriptedDialogs::Reply;
// Short names, so each case's replies read as the sequence of boxes answered.
Reply button(MsgAnswer answer) { return ScriptedDialogs::button(answer); }
Reply chosenFile(std::optional<QString> path) { return ScriptedDialogs::file(std::move(path)); }
Reply typed(std::optional<QString> text) { return ScriptedDialogs::typed(std::move(text)); }
void queue(const QList<Reply>& replies) { ScriptedDialogs::answer(replies); }
QStringList titledMessages() { return ScriptedDialogs::titledMessages(); }

// What makes a write fail: nothing, a full disk, a program folder that cannot be written, or
// another copy of the program changing a file of the program folder; or what lets a file's own
// permissions bind root.
enum class Fault { None, FullDisk, UnwritableFolder, LockedElsewhere, LockFileBlocked, PermissionsBind };

class ManagerTest : public ProgramFolderTest
{
protected:
    // Each test starts from the starting settings and a list file holding one list, with the
    // shared list path pointing at it.
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        putBytes("kezdata.dat", SettingsBefore);
        shared().ListFilePath = file("thelists.dat");
        putBytes("thelists.dat", Pets);
    }

    // One list named Pets with one word and its meaning, each line ended by CR LF.
    static inline const QByteArray Pets = "Pets\r\ndog\r\nperro\r\n";

    void putBytes(const QString& name, const QByteArray& bytes) const
    {
        // Parent folders are made first, so names such as other/thelists.dat can be written.
        QDir().mkpath(QFileInfo(file(name)).absolutePath());
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    Manager* showManager()
    {
        auto* manager = new Manager;
        manager->Show();
        return manager;
    }

    // Each fault lasts as long as its guard object, which lives only within its branch, so the
    // fault covers act and nothing after it.
    void withFault(Fault fault, const std::function<void()>& act) const
    {
        if (fault == Fault::FullDisk) {
            const FileSizeLimit full(4);
            act();
        } else if (fault == Fault::UnwritableFolder) {
            const UnwritableFolder locked(folder());
            act();
        } else if (fault == Fault::LockedElsewhere) {
            const LockHeldElsewhere otherCopy(file("kezdata.dat"));
            act();
        } else if (fault == Fault::LockFileBlocked) {
            // A folder is put where the lock file goes. An old lock file is removed first so mkdir
            // can succeed, and the folder is removed afterwards so later cases find none.
            QFile::remove(file(".tessivo-lock"));
            ASSERT_TRUE(QDir().mkdir(file(".tessivo-lock")));
            act();
            ASSERT_TRUE(QDir().rmdir(file(".tessivo-lock")));
        } else if (fault == Fault::PermissionsBind) {
            const PermissionsBindRoot bound;
            act();
        } else {
            act();
        }
    }

    // Clicks the button of the manager, running the replies through the boxes it shows.
    void run(Manager* manager, const char* button, const QList<Reply>& replies)
    {
        queue(replies);
        Gui::click(manager, button);
    }

    // Runs pending deferred deletions, then asks that the guarded pointer is null and no manager
    // is open.
    static bool gone(const QPointer<Manager>& manager)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !manager && Form::find<Manager>() == nullptr;
    }
};

// --- The screen --------------------------------------------------------------------------------

TEST_F(ManagerTest, ShowsItsTabsButtonsAndToolbarAsDesigned)
{
    Manager* manager = showManager();
    EXPECT_EQ(manager->windowTitle(), QStringLiteral("Tessivo Teacher Management"));
    EXPECT_EQ(Gui::control<QLabel>(manager, "Label1")->text(), QStringLiteral("Tessivo Teacher Management"));
    // The black copy lies 50 twips left of and 70 twips above the yellow heading.
    const QPoint shadow = Gui::control<QLabel>(manager, "Label1")->pos() - Gui::control<QLabel>(manager, "Label2")->pos();
    // Twips are converted to pixels per axis, and one pixel either way allows for rounding.
    EXPECT_NEAR(shadow.x(), Twips::toPxX(50), 1);
    EXPECT_NEAR(shadow.y(), Twips::toPxY(70), 1);

    // The first tab, shown at load, is larger: 14.25 points against 12.
    const struct { const char* name; const char* caption; double points; } tabs[] = {
        {"TLabel(0)", "Common List Tasks", 14.25},
        {"TLabel(1)", "Advanced List Options", 12},
        {"TLabel(2)", "Program Options", 12},
    };
    for (const auto& t : tabs) {
        auto* label = Gui::control<QLabel>(manager, t.name);
        EXPECT_EQ(label->text(), QString::fromLatin1(t.caption));
        EXPECT_EQ(label->font().pointSizeF(), t.points);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    }

    const struct { const char* frame; QStringList captions; } frames[] = {
        {"ListManFrame", {"Create New Vocabulary List", "View / Edit Vocabulary List", "Delete Vocabulary List"}},
        {"ListOptionsFrame", {"Link to Alternate Vocabulary List File", "Backup Lists", "Restore Backup Lists",
                              "Merge Word Lists", "Create List from Existing Lists"}},
        {"ProgOptionsFrame", {"Enable Auto ClipArt"}},
    };
    for (const auto& f : frames) {
        auto* frame = Gui::control<QFrame>(manager, f.frame);
        QStringList captions;
        int lastTop = -1;
        // Children come in creation order. Requiring each button to sit lower than the last makes
        // that order the top-to-bottom one the captions are compared in.
        for (QPushButton* b : frame->findChildren<QPushButton*>()) {
            captions += b->text();
            EXPECT_GT(b->y(), lastTop) << "top to bottom";
            lastTop = b->y();
            EXPECT_EQ(b->font().family(), QStringLiteral("Times New Roman"));
            EXPECT_EQ(b->font().pointSizeF(), 15.75);
        }
        EXPECT_EQ(captions, f.captions);
    }
    EXPECT_EQ(Gui::control<QPushButton>(manager, "QuitButton")->text(), QStringLiteral("Quit Management"));

    QStringList toolbar;
    // Each action is written as caption / tool tip.
    for (QAction* action : Gui::control<QToolBar>(manager, "Toolbar1")->actions())
        toolbar += action->text() + QStringLiteral(" / ") + action->toolTip();
    EXPECT_EQ(toolbar, (QStringList{"Return to Main Screen / Back to Title Screen", "Program Info / About This Program",
                                    "Help / How to Use this Program", "Quit / Quit"}));
}

// The heading's two lines stand whole: its box cuts none of them off, nothing the window draws
// over the heading covers them (the yellow heading lies on its black copy by design), and their
// letters stand below the coloured strip under the toolbar.
TEST_F(ManagerTest, TheHeadingStaysWholeAboveTheTabs)
{
    Manager* manager = showManager();
    const QList<QLabel*> headings{Gui::control<QLabel>(manager, "Label2"), Gui::control<QLabel>(manager, "Label1")};
    const int stripBottom = Gui::control<QLabel>(manager, "Image1")->geometry().bottom();
    const QObjectList stack = manager->children(); // from the bottom up
    for (QLabel* heading : headings) {
        const std::string name = heading->objectName().toStdString();
        // A wrapped copy of the heading, 200 px taller. If the real label cuts a line off, its ink
        // box is smaller than the copy's.
        QLabel roomy(heading->text());
        roomy.setFont(heading->font());
        roomy.setWordWrap(true);
        roomy.setAlignment(heading->alignment());
        roomy.resize(heading->width(), heading->height() + 200);
        const QRect ink = Gui::inkBox(heading);
        ASSERT_FALSE(ink.isEmpty()) << name;
        EXPECT_EQ(ink.size(), Gui::inkBox(&roomy).size()) << name << " is cut off by its own box";

        // Moved into window coordinates so it can be compared with the siblings' geometry.
        const QRect onWindow = ink.translated(heading->pos());
        EXPECT_GT(onWindow.top(), stripBottom) << name << " rises into the strip under the toolbar";
        // Later children are drawn over earlier ones, so only siblings after the heading can cover
        // it. The two headings are excused, since they overlap by design.
        for (qsizetype i = stack.indexOf(heading) + 1; i < stack.size(); ++i) {
            auto* over = qobject_cast<QWidget*>(stack[i]);
            if (over && over->isVisible() && !headings.contains(over)) {
                EXPECT_FALSE(over->geometry().intersects(onWindow))
                    << name << " lies under " << over->objectName().toStdString();
            }
        }
    }
}

TEST_F(ManagerTest, EveryTabStandsOnTheFrameAtTheFirstTabsTop)
{
    Manager* manager = showManager();
    const QRect first = Gui::control<QLabel>(manager, "TLabel(0)")->geometry();
    // QRect's bottom is inclusive, so the frame starts on the row right after the first tab.
    EXPECT_EQ(first.bottom() + 1, Gui::control<QFrame>(manager, "ListManFrame")->y());
    for (const char* name : {"TLabel(1)", "TLabel(2)"}) {
        const QRect tab = Gui::control<QLabel>(manager, name)->geometry();
        EXPECT_EQ(tab.top(), first.top()) << name;
        EXPECT_EQ(tab.height(), first.height()) << name;
    }
}

// The heading's lines as its box lays them out, the room above its letters and below them
// included, stand between the strip under the toolbar and the tabs; the frames below, pushed down
// on a low screen, still leave the Quit button on the window.
TEST_F(ManagerTest, TheHeadingsLinesStandBetweenTheStripAndTheTabs)
{
    Manager* manager = showManager();
    const auto* heading = Gui::control<QLabel>(manager, "Label1");
    // Lays the text out as the label does, word-wrapped in its contents rectangle, so the line
    // spacing above and below the letters is counted.
    const QRect lines = QFontMetrics(heading->font())
                            .boundingRect(heading->contentsRect(), int(heading->alignment()) | Qt::TextWordWrap,
                                          heading->text())
                            .translated(heading->pos());
    EXPECT_GT(lines.top(), Gui::control<QLabel>(manager, "Image1")->geometry().bottom())
        << "the first line's top lies under the strip";
    EXPECT_LT(lines.bottom(), Gui::control<QLabel>(manager, "TLabel(0)")->y()) << "the last line stands on the tabs";
    // However far the frames are pushed down, the Quit button must lie wholly on the window.
    EXPECT_TRUE(manager->rect().contains(Gui::control<QPushButton>(manager, "QuitButton")->geometry()));
}

TEST(ManagerScreenSizes, TheHeadingAndTheTabsStandAtEveryScreenSize)
{
    // Sizes go down to 600 pixels high, where the heading crowds the tabs most.
    const QSize sizes[] = {{800, 600},  {1024, 600},  {1024, 768},  {1280, 720},
                           {1280, 1024}, {1366, 768}, {1920, 1080}, {2560, 1440}};
    for (const QSize& size : sizes)
        EXPECT_TRUE(Gui::passesOnScreen("ManagerTest.TheHeadingStaysWholeAboveTheTabs:"
                                        "ManagerTest.TheHeadingsLinesStandBetweenTheStripAndTheTabs:"
                                        "ManagerTest.EveryTabStandsOnTheFrameAtTheFirstTabsTop",
                                        size));
}

TEST_F(ManagerTest, ATabShowsItsFrameAloneAndTheTabsNeverChange)
{
    Manager* manager = showManager();
    const char* const frames[] = {"ListManFrame", "ListOptionsFrame", "ProgOptionsFrame"};
    // Names of the frames now visible, in tab order.
    auto shownFrames = [&] {
        QStringList shown;
        for (const char* f : frames)
            if (Gui::control<QFrame>(manager, f)->isVisible())
                shown += QString::fromLatin1(f);
        return shown;
    };
    EXPECT_EQ(shownFrames(), QStringList{"ListManFrame"}) << "the first tab at load";
    const QRect tabPlace = Gui::control<QLabel>(manager, "TLabel(1)")->geometry();
    // Ends on tab 1 again, after a return to tab 0.
    for (int tab : {1, 2, 0, 1}) {
        QTest::mouseClick(Gui::control<QLabel>(manager, QStringLiteral("TLabel(%1)").arg(tab)), Qt::LeftButton);
        EXPECT_EQ(shownFrames(), QStringList{QString::fromLatin1(frames[tab])});
    }
    // The second tab keeps its place and caption after every click.
    EXPECT_EQ(Gui::control<QLabel>(manager, "TLabel(1)")->geometry(), tabPlace);
    EXPECT_EQ(Gui::control<QLabel>(manager, "TLabel(1)")->text(), QStringLiteral("Advanced List Options"));
}

TEST_F(ManagerTest, ReturnToMainScreenAndQuitManagementGiveAFreshTitleScreen)
{
    // Both commands must close the screen and show a fresh title without ending the program.
    for (const char* command : {"Return to Main Screen", "QuitButton"}) {
        SCOPED_TRACE(command);
        QPointer<Manager> manager = showManager();
        Gui::click(manager, command);
        EXPECT_TRUE(gone(manager));
        Title* title = Form::find<Title>();
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->isVisible());
        EXPECT_FALSE(Program::hasEnded());
        // Unloaded so the next round finds only its own title.
        title->Unload();
    }
}

TEST_F(ManagerTest, QuitEndsTheProgram)
{
    Manager* manager = showManager();
    Gui::click(manager, "Quit");
    EXPECT_TRUE(Program::hasEnded());
}

TEST_F(ManagerTest, ProgramInfoShowsTheAboutBoxOverTheScreen)
{
    QPointer<Manager> manager = showManager();
    bool shown = false;
    // Records whether the about box's parent is the manager, then closes it with OK.
    Gui::answerModal<AboutForm>([&](AboutForm* about) {
        shown = about->parentWidget() == manager;
        Gui::click(about, "Command1");
    });
    Gui::click(manager, "Program Info");
    EXPECT_TRUE(shown);
    // The manager stays after the about box closes.
    EXPECT_FALSE(gone(manager));
}

TEST_F(ManagerTest, HelpOpensTheHelpPageMaximisedOrSaysItCannot)
{
    Manager* manager = showManager();
    Gui::click(manager, "Help");
    ASSERT_EQ(RecordingShell::calls().size(), 1);
    // The help page is the index file under kez-help in the program folder.
    EXPECT_EQ(RecordingShell::calls()[0].target, file("kez-help/kezindex.htm"));
    EXPECT_TRUE(RecordingShell::calls()[0].maximised);
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());

    // With the shell failing, one message is shown and OK is queued for it, and the screen stays
    // open.
    RecordingShell::setResult(Shell::Failed);
    run(manager, "Help", {button(MsgAnswer::OK)});
    EXPECT_EQ(titledMessages(),
              QStringList{"Tessivo: Unable to find the default web browser to launch the help system..."});
    EXPECT_EQ(Form::find<Manager>(), manager);
}

// The list tools of the next windows are asked for, modal over the screen.
TEST_F(ManagerTest, TheListToolButtonsOpenTheirWindows)
{
    // Each tool button and the window it must ask the program to open.
    const struct { const char* button; Program::Window window; } tools[] = {
        {"Command1", Program::Window::CreateList},
        {"Command4", Program::Window::EditChooseList},
        {"Command2", Program::Window::DeleteList},
        {"Command11", Program::Window::MergeForm},
    };
    for (const auto& t : tools) {
        SCOPED_TRACE(t.button);
        // Counts requests for that window only while this guard lives.
        const Gui::WindowCounter opened(t.window);
        Manager* manager = showManager();
        Gui::click(manager, t.button);
        EXPECT_EQ(opened.count(), 1);
        // Expected to be true, which the message ties to every queued reply having been used.
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
        manager->Unload();
    }
}

// --- Create List from Existing Lists -----------------------------------------------------------

TEST_F(ManagerTest, CreateListFromExistingListsAsksForAFreeName)
{
    // Two lists, Pets and the foreign list Colours marked by [F], with a <New List> line between
    // them.
    putBytes("thelists.dat", "Pets\r\ndog\r\nperro\r\n<New List>\r\n[F]Colours\r\nred\r\nrouge\r\n");
    const QString taken = QStringLiteral("The list name you typed already exists. Please choose another name for your new list.");
    const QString prefix = QStringLiteral(
        "A list name cannot begin with a letter in square brackets, such as \"[F]\": the program would take it for "
        "the mark of a foreign language list. Please choose another name.");
    // Cancel and empty text end quietly, and blank text ends too but keeps the blanks as the name.
    // Names are compared ignoring case and the blanks around them, and a foreign list's name
    // without its mark counts as taken. A taken name is asked again with an empty field. A name
    // with a bracket prefix is refused and offered back for mending. An accepted name is kept as
    // typed, blanks included.
    const struct {
        const char* label;
        QList<Reply> replies;
        QStringList messages;
        QStringList offered; // what each question offered in its answer field
        bool opened;
        // The shared new list name afterwards; it is empty when the question was cancelled.
        const char* newListName;
    } cases[] = {
        {"cancel", {typed(std::nullopt)}, {}, {""}, false, ""},
        {"nothing typed", {typed("")}, {}, {""}, false, ""},
        {"blanks only", {typed("   ")}, {}, {""}, false, "   "},
        {"a tab among blanks", {typed(" \t ")}, {}, {""}, false, " \t "},
        {"a taken name after a tab, then cancel", {typed("\tpets"), button(MsgAnswer::OK), typed(std::nullopt)},
         {taken}, {"", ""}, false, ""},
        {"a taken name in another case and blanks, then cancel",
         {typed("  pETS "), button(MsgAnswer::OK), typed(std::nullopt)}, {taken}, {"", ""}, false, ""},
        {"a foreign list's bare name", {typed("colours"), button(MsgAnswer::OK), typed("Farm")}, {taken}, {"", ""},
         true, "Farm"},
        {"a prefix, kept for mending", {typed("[S]Farm"), button(MsgAnswer::OK), typed(" Farm animals ")}, {prefix},
         {"", "[S]Farm"}, true, " Farm animals "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Gui::WindowCounter build(Program::Window::BuildListForm);
        Manager* manager = showManager();
        run(manager, "Command12", c.replies);
        EXPECT_EQ(ScriptedDialogs::messages(), c.messages);
        QStringList offered;
        // Only input boxes count, each giving the text offered in its field.
        for (const auto& s : ScriptedDialogs::shown())
            if (s.kind == Kind::Input) {
                offered += s.defaultText;
                EXPECT_EQ(s.text, QStringLiteral("Type in the name for your new vocabulary list."));
                EXPECT_EQ(s.title, QStringLiteral("Tessivo"));
            }
        EXPECT_EQ(offered, c.offered);
        // The list building window opens once, and only when a name is accepted.
        EXPECT_EQ(build.count(), c.opened ? 1 : 0);
        EXPECT_EQ(shared().NewListName, QString::fromLatin1(c.newListName));
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
        manager->Unload();
    }
}

// --- Link to Alternate Vocabulary List File -----------------------------------------------------

const QString LinkExplanationEnd = QStringLiteral("Do you want to continue?");
// titledMessages puts each box's title before its text, as here.
const QString UseThisFile = QStringLiteral("Use this file?: Are you sure you want to link to this Vocabulary List File?");

TEST_F(ManagerTest, LinkChangesOnlyTheListLineAndOnlyOnYes)
{
    // Sets up a list file elsewhere, a file with the wrong name, one under a folder name the
    // settings file cannot encode, and a link made by another account.
    putBytes("other/thelists.dat", "Other lists\r\na\r\nb\r\n");
    putBytes("other/lists.dat", "Other lists\r\na\r\nb\r\n");
    putBytes(QString::fromUtf8("Łódź/thelists.dat"), "Other lists\r\na\r\nb\r\n");
    const QString other = file("other/thelists.dat");
    const QString notAListFile = file("other/lists.dat");
    const QString polish = file(QString::fromUtf8("Łódź/thelists.dat"));
    const QString foreign = file("foreign/thelists.dat");
    ASSERT_TRUE(QDir(folder()).mkdir("foreign"));
    // Another account makes foreign/thelists.dat a link to the other list file.
    makeLinkAs(TeacherB, other, foreign);
    // No and Cancel stop early, and No at the question changes nothing. Yes links the file. A
    // wrong name, a missing file, another account's link and an unencodable name are each refused
    // with a message.
    const struct {
        const char* label;
        QList<Reply> replies;
        QStringList laterMessages; // after the explanation
        QString linked;            // empty: nothing changes
    } cases[] = {
        {"No", {button(MsgAnswer::No)}, {}, {}},
        {"Cancel", {button(MsgAnswer::Yes), chosenFile(std::nullopt)}, {}, {}},
        {"No at the question", {button(MsgAnswer::Yes), chosenFile(other), button(MsgAnswer::No)}, {UseThisFile}, {}},
        {"Yes", {button(MsgAnswer::Yes), chosenFile(other), button(MsgAnswer::Yes), button(MsgAnswer::OK)},
         {UseThisFile, "Tessivo: Link successful."}, other},
        {"another file name", {button(MsgAnswer::Yes), chosenFile(notAListFile), button(MsgAnswer::OK)},
         {"Tessivo: " + QDir::toNativeSeparators(notAListFile)
          + " is not a vocabulary list file. Please choose an existing file named thelists.dat."},
         {}},
        {"a file that is not there", {button(MsgAnswer::Yes), chosenFile(file("gone/thelists.dat")), button(MsgAnswer::OK)},
         {"Tessivo: " + QDir::toNativeSeparators(file("gone/thelists.dat"))
          + " is not a vocabulary list file. Please choose an existing file named thelists.dat."},
         {}},
        {"another account's link", {button(MsgAnswer::Yes), chosenFile(foreign), button(MsgAnswer::OK)},
         {"Tessivo: " + FilePlace::foreignLinkMessage(foreign)}, {}},
        {"a folder name outside Windows-1252", {button(MsgAnswer::Yes), chosenFile(polish), button(MsgAnswer::OK)},
         {"Tessivo: The settings file cannot hold the name of this file: it contains the character \"Ł\". Please "
          "choose a file whose name and folders' names do not."},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Settings and path are reset each round, since the Yes case changes both.
        putBytes("kezdata.dat", SettingsBefore);
        shared().ListFilePath = file("thelists.dat");
        Manager* manager = showManager();
        run(manager, "Command10", c.replies);

        const QStringList messages = titledMessages();
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Link to Alternate Vocabulary List File: This option")));
        EXPECT_TRUE(messages.first().endsWith(LinkExplanationEnd));
        // The first box is the explanation, asked with Yes and No.
        EXPECT_EQ(ScriptedDialogs::shown().first().buttons, MsgButtons::YesNo);
        EXPECT_EQ(messages.mid(1), c.laterMessages);
        for (const auto& s : ScriptedDialogs::shown())
            if (s.kind == Kind::OpenFile) {
                EXPECT_EQ(s.file.title, QStringLiteral("Link to Alternate Vocabulary List File"));
                EXPECT_EQ(s.file.filter, QStringLiteral("Vocabulary List Files|thelists.dat"));
            }
        if (c.linked.isEmpty()) {
            EXPECT_EQ(readBytes("kezdata.dat"), SettingsBefore);
            EXPECT_EQ(shared().ListFilePath, file("thelists.dat"));
        } else {
            // The path goes into the file as single-byte text.
            EXPECT_EQ(readBytes("kezdata.dat"), settings(c.linked.toLatin1(), "AC OFF", "default", true));
            EXPECT_EQ(shared().ListFilePath, c.linked);
        }
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
        manager->Unload();
    }
}

TEST_F(ManagerTest, LinkingTwiceInOneVisitKeepsTheNumberOfLines)
{
    putBytes("one/thelists.dat", "One\r\na\r\nb\r\n");
    putBytes("two/thelists.dat", "Two\r\na\r\nb\r\n");
    Manager* manager = showManager();
    for (const char* folder : {"one", "two"})
        run(manager, "Command10", {button(MsgAnswer::Yes), chosenFile(file(QStringLiteral("%1/thelists.dat").arg(folder))),
                                   button(MsgAnswer::Yes), button(MsgAnswer::OK)});
    EXPECT_EQ(readBytes("kezdata.dat"), settings(file("two/thelists.dat").toLatin1(), "AC OFF", "default", true));
    EXPECT_EQ(shared().ListFilePath, file("two/thelists.dat"));

    // The list tools and the next title screen use it.
    manager->Unload();
    // A title shown after the manager has gone still uses the linked path.
    Program::ShowTitle();
    EXPECT_EQ(shared().ListFilePath, file("two/thelists.dat"));
}

// The message shown when the settings file cannot be written.
QString settingsUnwritten(const QString& settingsFile)
{
    return "Error: The settings file " + QDir::toNativeSeparators(settingsFile)
        + " cannot be written, so it was not changed.";
}

// The two faults that are reported as a refusal of the lock rather than as a failed write.
bool lockFault(Fault fault)
{
    return fault == Fault::LockedElsewhere || fault == Fault::LockFileBlocked;
}

// The busy text when another copy holds the lock, and the blocked text when a folder stands in its
// place.
QString lockRefused(Fault fault, const QString& path)
{
    return "Error: " + (fault == Fault::LockedElsewhere ? RefusalTexts::busy(path) : RefusalTexts::lockBlocked(path));
}

// A label for SCOPED_TRACE; PermissionsBind and None give empty text.
const char* faultName(Fault fault)
{
    switch (fault) {
    case Fault::FullDisk:
        return "a full disk";
    case Fault::UnwritableFolder:
        return "a program folder that cannot be written";
    case Fault::LockedElsewhere:
        return "another copy changing a file of the folder";
    case Fault::LockFileBlocked:
        return "a folder at the lock file's name";
    default:
        return "";
    }
}

TEST_F(ManagerTest, ALinkTheSettingsFileCannotTakeIsReportedAndChangesNothing)
{
    putBytes("other/thelists.dat", "Other\r\na\r\nb\r\n");
    // For each fault the teacher answers every box needed to link, and the write fails.
    for (const Fault fault :
         {Fault::FullDisk, Fault::UnwritableFolder, Fault::LockedElsewhere, Fault::LockFileBlocked}) {
        SCOPED_TRACE(faultName(fault));
        Manager* manager = showManager();
        queue({button(MsgAnswer::Yes), chosenFile(file("other/thelists.dat")), button(MsgAnswer::Yes),
               button(MsgAnswer::OK)});
        withFault(fault, [&] { Gui::click(manager, "Command10"); });
        // Lock faults name the settings file in a refusal; the other faults name it in the
        // unwritten message.
        const QString failure = lockFault(fault) ? lockRefused(fault, file("kezdata.dat"))
                                                 : settingsUnwritten(file("kezdata.dat"));
        // After the explanation come the question and then the failure, with no success message.
        EXPECT_EQ(titledMessages().mid(1), QStringList({UseThisFile, failure}));
        EXPECT_EQ(readBytes("kezdata.dat"), SettingsBefore);
        EXPECT_EQ(shared().ListFilePath, file("thelists.dat"));
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
        manager->Unload();
    }
}

// --- Backup and Restore ------------------------------------------------------------------------

const QString BackupQuestion = QStringLiteral("Backup: Make a backup copy of your Vocabulary Lists?");
const QString BackupDone = QStringLiteral("Backup Complete: Backup successful.");
const QString BackupLosesLists = QStringLiteral(
    "Backup: Your vocabulary list file holds no lists, but your backup copy does. Do you want to replace the backup "
    "copy with one that holds no lists?");
const QString RestoreQuestion = QStringLiteral("Restore: Restore backup copy of your Vocabulary Lists?");
const QString RestoreDone = QStringLiteral("Restore Complete: Restore successful.");
const QString NoBackup = QStringLiteral("Error: No Backup file can be found");
const QString RestoreLosesLists = QStringLiteral(
    "Restore: Your backup copy holds no lists, but your vocabulary list file does. Do you want to replace your lists "
    "with a copy that holds none?");

// A file's state before a command: its bytes, missing, a folder in its place, its bytes that no
// one may read (Fault::PermissionsBind makes that bind root), larger than any data file, or a link
// that another account made in the program folder to a file of its choice holding the bytes.
struct FileState
{
    // Missing is the default kind.
    enum { Bytes, Missing, Folder, Unreadable, TooLarge, RefusedLink } kind = Missing;
    QByteArray bytes;
};
FileState holding(const QByteArray& bytes) { return {FileState::Bytes, bytes}; }
const FileState Missing{FileState::Missing, {}};
const FileState AFolder{FileState::Folder, {}};
// Holds bytes, but put leaves only its owner's write permission.
const FileState NoPermission{FileState::Unreadable, "Farm\r\ncow\r\nvaca\r\n"};
const FileState TooLarge{FileState::TooLarge, {}};
// The bytes go under elsewhere/ and are reached through the link.
const FileState RefusedLink{FileState::RefusedLink, "Private\r\nsecret\r\nsecreto\r\n"};

QString linkRefused(const QString& link)
{
    return "Error: " + FilePlace::foreignLinkMessage(link);
}

struct CopyCase
{
    const char* label;
    FileState list;
    FileState backup;
    QList<Reply> replies;
    QStringList messages;  // after the first question
    int beeps;
    QByteArray listAfter;   // empty: as it was
    QByteArray backupAfter; // empty: as it was
    // The fault in force during the click.
    Fault fault = Fault::None;
};

class ManagerCopyTest : public ManagerTest
{
protected:
    void put(const QString& name, const FileState& state)
    {
        // A folder or file left by the previous case is removed, so any state can follow any
        // other.
        if (QFileInfo(file(name)).isDir())
            QDir(file(name)).removeRecursively();
        QFile::remove(file(name));
        if (state.kind == FileState::Bytes || state.kind == FileState::Unreadable) {
            putBytes(name, state.bytes);
        } else if (state.kind == FileState::Folder) {
            ASSERT_TRUE(QDir(folder()).mkpath(name));
        } else if (state.kind == FileState::TooLarge) {
            QFile huge(file(name));
            ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
            ASSERT_TRUE(huge.resize(TextFile::MaxFileSize + 1)); // sparse: takes no room on the disk
        }
        if (state.kind == FileState::Unreadable) {
            // Leaves only the owner's write permission, so reading is refused.
            ASSERT_TRUE(QFile::setPermissions(file(name), QFile::WriteOwner));
        }
        if (state.kind == FileState::RefusedLink) {
            putBytes("elsewhere/" + name, state.bytes);
            // The link in the program folder is made as another account.
            makeLinkAs(TeacherB, file("elsewhere/" + name), file(name));
        }
    }

    void runCase(const CopyCase& c, const char* command, const QString& firstQuestion)
    {
        SCOPED_TRACE(c.label);
        put("thelists.dat", c.list);
        put("thelists.bak", c.backup);
        // Bytes before the click, which an empty expectation is compared against.
        const QByteArray listBefore = readBytes("thelists.dat");
        const QByteArray backupBefore = readBytes("thelists.bak");
        Manager* manager = showManager();
        queue(c.replies);
        withFault(c.fault, [&] { Gui::click(manager, command); });
        const QStringList messages = titledMessages();
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages.first(), firstQuestion);
        EXPECT_EQ(messages.mid(1), c.messages);
        // Only the No cases beep, once each.
        EXPECT_EQ(ScriptedDialogs::beeps(), c.beeps);
        EXPECT_EQ(readBytes("thelists.dat"), c.listAfter.isEmpty() ? listBefore : c.listAfter);
        EXPECT_EQ(readBytes("thelists.bak"), c.backupAfter.isEmpty() ? backupBefore : c.backupAfter);
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
        manager->Unload();
    }
};

const QByteArray TwoLists = "Pets\r\ndog\r\nperro\r\n<New List>\r\n[F]Colours\r\nred\r\nrouge\r\n";
const QByteArray OlderLists = "Farm\r\ncow\r\nvaca\r\n";

TEST_F(ManagerCopyTest, BackupCopiesTheListFileIntoThePrograms)
{
    const QString unwritten = QStringLiteral("Error: The backup copy %1 could not be written, so no backup was made. "
                                             "An earlier backup copy is left as it was.")
                                  .arg(QDir::toNativeSeparators(file("thelists.bak")));
    // A missing backup is simply made. LF-only lines come out with CR LF, including a final one,
    // to equal OlderLists. A list file without lists asks before replacing a backup that has
    // lists, but not when there is no backup. Missing or unreadable list files, an unwritable
    // backup, the faults and other accounts' links each give one error and leave both files as
    // they were.
    const CopyCase cases[] = {
        {"no earlier backup", holding(TwoLists), Missing, {button(MsgAnswer::Yes), button(MsgAnswer::OK)}, {BackupDone},
         0, {}, TwoLists},
        {"one replaced", holding(TwoLists), holding(OlderLists), {button(MsgAnswer::Yes), button(MsgAnswer::OK)},
         {BackupDone}, 0, {}, TwoLists},
        {"lines ended by LF alone come out ended by CR LF", holding("Farm\ncow\nvaca"), Missing,
         {button(MsgAnswer::Yes), button(MsgAnswer::OK)}, {BackupDone}, 0, {}, OlderLists},
        {"No", holding(TwoLists), holding(OlderLists), {button(MsgAnswer::No)}, {}, 1, {}, {}},
        {"a missing list file", Missing, holding(OlderLists), {button(MsgAnswer::Yes), button(MsgAnswer::OK)},
         {"Error: The vocabulary list file " + QDir::toNativeSeparators(file("thelists.dat"))
          + " cannot be found, so no backup was made."},
         0, {}, {}},
        {"an unreadable list file", AFolder, holding(OlderLists), {button(MsgAnswer::Yes), button(MsgAnswer::OK)},
         {"Error: The vocabulary list file " + QDir::toNativeSeparators(file("thelists.dat"))
          + " cannot be read, so no backup was made."},
         0, {}, {}},
        {"a thelists.bak that cannot be written", holding(TwoLists), AFolder,
         {button(MsgAnswer::Yes), button(MsgAnswer::OK)}, {unwritten}, 0, {}, {}},
        {"a full disk", holding(TwoLists), holding(OlderLists), {button(MsgAnswer::Yes), button(MsgAnswer::OK)},
         {unwritten}, 0, {}, {}, Fault::FullDisk},
        {"a program folder that cannot be written", holding(TwoLists), holding(OlderLists),
         {button(MsgAnswer::Yes), button(MsgAnswer::OK)}, {unwritten}, 0, {}, {}, Fault::UnwritableFolder},
        {"another copy changing a file of the program folder", holding(TwoLists), holding(OlderLists),
         {button(MsgAnswer::Yes), button(MsgAnswer::OK)}, {lockRefused(Fault::LockedElsewhere, file("thelists.bak"))}, 0,
         {}, {}, Fault::LockedElsewhere},
        {"a folder at the lock file's name", holding(TwoLists), holding(OlderLists),
         {button(MsgAnswer::Yes), button(MsgAnswer::OK)}, {lockRefused(Fault::LockFileBlocked, file("thelists.bak"))}, 0,
         {}, {}, Fault::LockFileBlocked},
        {"no lists over a backup with lists: No", holding("No Lists\r\n"), holding(OlderLists),
         {button(MsgAnswer::Yes), button(MsgAnswer::No)}, {BackupLosesLists}, 0, {}, {}},
        {"no lists over a backup with lists: Yes", holding("No Lists\r\n"), holding(OlderLists),
         {button(MsgAnswer::Yes), button(MsgAnswer::Yes), button(MsgAnswer::OK)}, {BackupLosesLists, BackupDone}, 0,
         {}, "No Lists\r\n"},
        {"no lists and no backup", holding("No Lists\r\n"), Missing, {button(MsgAnswer::Yes), button(MsgAnswer::OK)},
         {BackupDone}, 0, {}, "No Lists\r\n"},
        {"another account's link as the list file", RefusedLink, holding(OlderLists),
         {button(MsgAnswer::Yes), button(MsgAnswer::OK)}, {linkRefused(file("thelists.dat"))}, 0, {}, {}},
        {"another account's link as the backup", holding(TwoLists), RefusedLink,
         {button(MsgAnswer::Yes), button(MsgAnswer::OK)}, {linkRefused(file("thelists.bak"))}, 0, {}, {}},
    };
    // Command8 is Backup.
    for (const CopyCase& c : cases)
        runCase(c, "Command8", BackupQuestion);
}

TEST_F(ManagerCopyTest, ALinkedListFileIsBackedUpIntoTheProgramFolder)
{
    putBytes("shared/thelists.dat", TwoLists);
    shared().ListFilePath = file("shared/thelists.dat");
    Manager* manager = showManager();
    run(manager, "Command8", {button(MsgAnswer::Yes), button(MsgAnswer::OK)});
    // The backup goes into the program folder even when the list file is linked elsewhere.
    EXPECT_EQ(readBytes("thelists.bak"), TwoLists);
    EXPECT_FALSE(QFile::exists(file("shared/thelists.bak")));
}

TEST_F(ManagerCopyTest, RestoreCopiesTheBackupOverTheListFile)
{
    const QString unwritten = QStringLiteral("Error: The backup copy could not be written to the vocabulary list file "
                                             "%1. Your lists are left as they were.")
                                  .arg(QDir::toNativeSeparators(file("thelists.dat")));
    const QString unreadable = QStringLiteral("Error: The backup copy %1 cannot be read, so nothing was restored. Your "
                                              "lists are left as they were.")
                                   .arg(QDir::toNativeSeparators(file("thelists.bak")));
    // An LF-only backup is restored with CR LF, and an empty backup counts as no backup. A folder,
    // a file no one may read and a file over the size limit all count as unreadable. A backup
    // without lists asks before replacing lists.
    const CopyCase cases[] = {
        {"a backup", holding(TwoLists), holding(OlderLists), {button(MsgAnswer::Yes), button(MsgAnswer::OK)},
         {RestoreDone}, 0, OlderLists, {}},
        {"an LF-only backup", holding(TwoLists), holding("Farm\ncow\nvaca\n"),
         {button(MsgAnswer::Yes), button(MsgAnswer::OK)}, {RestoreDone}, 0, OlderLists, {}},
        {"onto a missing list file", Missing, holding(OlderLists), {button(MsgAnswer::Yes), button(MsgAnswer::OK)},
         {RestoreDone}, 0, OlderLists, {}},
        {"No", holding(TwoLists), holding(OlderLists), {button(MsgAnswer::No)}, {}, 1, {}, {}},
        {"without a backup", holding(TwoLists), Missing, {button(MsgAnswer::Yes), button(MsgAnswer::OK)}, {NoBackup},
         0, {}, {}},
        {"an empty backup", holding(TwoLists), holding(""), {button(MsgAnswer::Yes), button(MsgAnswer::OK)},
         {NoBackup}, 0, {}, {}},
        {"a folder in the backup's place", holding(TwoLists), AFolder, {button(MsgAnswer::Yes), button(MsgAnswer::OK)},
         {unreadable}, 0, {}, {}},
        {"a backup no one may read", holding(TwoLists), NoPermission, {button(MsgAnswer::Yes), button(MsgAnswer::OK)},
         {unreadable}, 0, {}, {}, Fault::PermissionsBind},
        {"a backup larger than any list file", holding(TwoLists), TooLarge,
         {button(MsgAnswer::Yes), button(MsgAnswer::OK)}, {unreadable}, 0, {}, {}},
        {"another copy changing a file of the program folder", holding(TwoLists), holding(OlderLists),
         {button(MsgAnswer::Yes), button(MsgAnswer::OK)}, {lockRefused(Fault::LockedElsewhere, file("thelists.dat"))}, 0,
         {}, {}, Fault::LockedElsewhere},
        {"a folder at the lock file's name", holding(TwoLists), holding(OlderLists),
         {button(MsgAnswer::Yes), button(MsgAnswer::OK)}, {lockRefused(Fault::LockFileBlocked, file("thelists.dat"))}, 0,
         {}, {}, Fault::LockFileBlocked},
        {"a full disk", holding(TwoLists), holding(OlderLists), {button(MsgAnswer::Yes), button(MsgAnswer::OK)},
         {unwritten}, 0, {}, {}, Fault::FullDisk},
        {"a program folder that cannot be written", holding(TwoLists), holding(OlderLists),
         {button(MsgAnswer::Yes), button(MsgAnswer::OK)}, {unwritten}, 0, {}, {}, Fault::UnwritableFolder},
        {"a backup without lists over lists: No", holding(TwoLists), holding("No Lists\r\n"),
         {button(MsgAnswer::Yes), button(MsgAnswer::No)}, {RestoreLosesLists}, 0, {}, {}},
        {"a backup without lists over lists: Yes", holding(TwoLists), holding("No Lists\r\n"),
         {button(MsgAnswer::Yes), button(MsgAnswer::Yes), button(MsgAnswer::OK)}, {RestoreLosesLists, RestoreDone}, 0,
         "No Lists\r\n", {}},
        {"another account's link as the backup", holding(TwoLists), RefusedLink,
         {button(MsgAnswer::Yes), button(MsgAnswer::OK)}, {linkRefused(file("thelists.bak"))}, 0, {}, {}},
        {"another account's link as the list file", RefusedLink, holding(OlderLists),
         {button(MsgAnswer::Yes), button(MsgAnswer::OK)}, {linkRefused(file("thelists.dat"))}, 0, {}, {}},
    };
    // Command9 is Restore.
    for (const CopyCase& c : cases)
        runCase(c, "Command9", RestoreQuestion);
}

// A copy made anew is no more open than the file it copies: a list file that only its owner may
// read gives a backup that only its owner may read, whatever the umask.
TEST_F(ManagerCopyTest, ACopyMadeAnewTakesThePermissionsOfItsSource)
{
    const struct { const char* label; const char* command; const char* from; const char* to; } cases[] = {
        {"the first backup", "Command8", "thelists.dat", "thelists.bak"},
        {"a restore onto a missing list file", "Command9", "thelists.bak", "thelists.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        put("thelists.dat", Missing);
        put("thelists.bak", Missing);
        putBytes(c.from, TwoLists);
        ASSERT_TRUE(QFile::setPermissions(file(c.from), QFile::ReadOwner | QFile::WriteOwner));
        Manager* manager = showManager();
        // With a 022 umask a newly made file would be readable by all, yet the copy must still be
        // as closed as its source.
        const mode_t umaskBefore = umask(022);
        run(manager, c.command, {button(MsgAnswer::Yes), button(MsgAnswer::OK)});
        umask(umaskBefore);
        EXPECT_EQ(readBytes(c.to), TwoLists);
        // 0x0FFF keeps the user, group and other bits: the user may read and write, and group and
        // others may do nothing.
        EXPECT_EQ(QFileInfo(file(c.to)).permissions() & 0x0FFF, QFile::ReadUser | QFile::WriteUser);
        // 0xF0FF keeps the owner, group and other bits, checked the same way.
        EXPECT_EQ(QFileInfo(file(c.to)).permissions() & 0xF0FF, QFile::ReadOwner | QFile::WriteOwner);
        manager->Unload();
    }
}

// The teacher backs up a shared list file that every account may read, then links back to her
// own list file, which only she may read: her next backup is as private as that list, and no
// other account can read it, or write a line into it that a restore would bring into her lists.
TEST_F(ManagerCopyTest, EveryBackupIsNoMoreOpenThanTheListItCopies)
{
    // The shared list is owned by another account and readable by all, with mode 0644.
    makeSharedFolder(file("shared"));
    putBytes("shared/thelists.dat", TwoLists);
    giveTo(TeacherB, file("shared/thelists.dat"), 0644);
    putBytes("thelists.dat", OlderLists);
    ASSERT_TRUE(QFile::setPermissions(file("thelists.dat"), QFile::ReadOwner | QFile::WriteOwner));
    const QByteArray backup = QFile::encodeName(file("thelists.bak"));
    // Tries to open the backup as a different account, giving 1 when it opens and 0 when it is
    // refused.
    const auto opensAsAnother = [&](int flags) {
        return asAccount(TeacherA, [&] {
            const int fd = ::open(backup.constData(), flags);
            return fd >= 0 ? 1 : 0;
        });
    };

    shared().ListFilePath = file("shared/thelists.dat");
    Manager* manager = showManager();
    run(manager, "Command8", {button(MsgAnswer::Yes), button(MsgAnswer::OK)});
    EXPECT_EQ(readBytes("thelists.bak"), TwoLists);
    EXPECT_EQ(opensAsAnother(O_RDONLY), 1) << "the shared list's backup is as open as the shared list";

    shared().ListFilePath = file("thelists.dat");
    run(manager, "Command8", {button(MsgAnswer::Yes), button(MsgAnswer::OK)});
    // The messages after the first question: done, then the second backup's question, then done.
    EXPECT_EQ(titledMessages().mid(1), QStringList({BackupDone, BackupQuestion, BackupDone}));
    EXPECT_EQ(readBytes("thelists.bak"), OlderLists);
    EXPECT_EQ(opensAsAnother(O_RDONLY), 0) << "another account reads her private lists";
    EXPECT_EQ(opensAsAnother(O_WRONLY), 0) << "another account may write into her backup";
    EXPECT_EQ(QFileInfo(file("thelists.bak")).permissions() & 0xF0FF, QFile::ReadOwner | QFile::WriteOwner);
    manager->Unload();
}

// A list file on a shared folder that the teacher may read but not write.
TEST_F(ManagerCopyTest, RestoreOntoAListFileThatCannotBeWrittenLeavesItWhole)
{
    putBytes("shared/thelists.dat", TwoLists);
    putBytes("thelists.bak", OlderLists);
    shared().ListFilePath = file("shared/thelists.dat");
    // Read-only for its owner.
    ASSERT_TRUE(QFile::setPermissions(file("shared/thelists.dat"), QFile::ReadOwner));
    Manager* manager = showManager();
    queue({button(MsgAnswer::Yes), button(MsgAnswer::OK)});
    {
        // The shared folder is unwritable only during the click.
        const UnwritableFolder locked(file("shared"));
        Gui::click(manager, "Command9");
    }
    EXPECT_EQ(titledMessages().mid(1),
              QStringList{"Error: The backup copy could not be written to the vocabulary list file "
                          + QDir::toNativeSeparators(file("shared/thelists.dat")) + ". Your lists are left as they were."});
    // The list file keeps its bytes.
    EXPECT_EQ(readBytes("shared/thelists.dat"), TwoLists);
}

// --- AutoClipArt --------------------------------------------------------------------------------

TEST_F(ManagerTest, TheSwitchReadsTheSettingsAtLoad)
{
    // Only the exact line AC ON turns the switch on; lower case or a trailing blank reads as off.
    const struct { QByteArray line; bool on; } cases[] = {
        {"AC ON", true}, {"AC OFF", false}, {"ac on", false}, {"AC ON ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.constData());
        // The picture is not looked at here.
        putBytes("kezdata.dat", settings("*****", c.line, "/no/such/picture.jpg", true));
        Manager* manager = showManager();
        // Read at load, before any click, and the caption follows it.
        EXPECT_EQ(shared().AutoClipArtOn, c.on);
        EXPECT_EQ(Gui::control<QPushButton>(manager, "Command5")->text(),
                  c.on ? QStringLiteral("Disable Auto ClipArt") : QStringLiteral("Enable Auto ClipArt"));
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
        manager->Unload();
    }
}

TEST_F(ManagerTest, AutoClipArtSwitchesOnWithAPictureAndOff)
{
    const QString picture = file("images/pencil.jpg");
    const QString enabled = QStringLiteral(
        "Tessivo: Auto ClipArt has been enabled. This picture will now be automatically added to all of your worksheets!");
    // On writes AC ON with the chosen picture. Off writes AC OFF and keeps the picture line.
    // Cancel writes nothing, and a picture name the file cannot encode is refused.
    const struct {
        const char* label;
        QByteArray before;
        QList<Reply> replies;
        QStringList messages;
        QByteArray after; // empty: as it was
        bool on;
    } cases[] = {
        {"on", SettingsBefore, {chosenFile(picture), button(MsgAnswer::OK)}, {enabled},
         settings("*****", "AC ON", picture.toLatin1(), true), true},
        {"off", settings("*****", "AC ON", "default", false), {button(MsgAnswer::OK)},
         {"Tessivo: Auto ClipArt has been disabled."}, settings("*****", "AC OFF", "default", true), false},
        {"Cancel", SettingsBefore, {chosenFile(std::nullopt)}, {}, {}, false},
        {"a picture the settings file cannot name", SettingsBefore,
         {chosenFile(file(QString::fromUtf8("zdjęcia/kot.jpg"))), button(MsgAnswer::OK)},
         {"Tessivo: The settings file cannot hold the name of this file: it contains the character \"ę\". Please "
          "choose a file whose name and folders' names do not."},
         {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        putBytes("kezdata.dat", c.before);
        Manager* manager = showManager();
        run(manager, "Command5", c.replies);
        EXPECT_EQ(titledMessages(), c.messages);
        // An empty after means the file kept its bytes.
        EXPECT_EQ(readBytes("kezdata.dat"), c.after.isEmpty() ? c.before : c.after);
        EXPECT_EQ(shared().AutoClipArtOn, c.on);
        EXPECT_EQ(Gui::control<QPushButton>(manager, "Command5")->text(),
                  c.on ? QStringLiteral("Disable Auto ClipArt") : QStringLiteral("Enable Auto ClipArt"));
        for (const auto& s : ScriptedDialogs::shown())
            if (s.kind == Kind::OpenFile) {
                EXPECT_EQ(s.file.title, QStringLiteral("Choose a picture to use with AutoClipArt"));
                EXPECT_EQ(s.file.filter, QStringLiteral("Picture Files|*.jpg;*.gif;*.bmp;*.wmf"));
            }
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
        manager->Unload();
    }
}

// The message of success comes only after the file took the change; otherwise the teacher is told
// why, and the screen shows what the file says.
TEST_F(ManagerTest, AFailedAutoClipArtWriteIsReportedAndTheScreenShowsWhatTheFileSays)
{
    const struct { const char* label; QByteArray before; QList<Reply> replies; bool on; } cases[] = {
        {"switching on", SettingsBefore, {chosenFile(file("images/pencil.jpg"))}, false},
        {"switching off", settings("*****", "AC ON", "default", true), {}, true},
    };
    for (const auto& c : cases) {
        // Every fault is tried in both directions. The file keeps its bytes, and the switch and
        // its caption stay as the file says.
        for (const Fault fault :
             {Fault::FullDisk, Fault::UnwritableFolder, Fault::LockedElsewhere, Fault::LockFileBlocked}) {
            SCOPED_TRACE(c.label);
            SCOPED_TRACE(faultName(fault));
            putBytes("kezdata.dat", c.before);
            Manager* manager = showManager();
            // OK for the failure message; switching off shows no box before it.
            queue(c.replies + QList<Reply>{button(MsgAnswer::OK)});
            withFault(fault, [&] { Gui::click(manager, "Command5"); });
            EXPECT_EQ(titledMessages(), QStringList{lockFault(fault) ? lockRefused(fault, file("kezdata.dat"))
                                                                     : settingsUnwritten(file("kezdata.dat"))});
            EXPECT_EQ(readBytes("kezdata.dat"), c.before);
            EXPECT_EQ(shared().AutoClipArtOn, c.on);
            EXPECT_EQ(Gui::control<QPushButton>(manager, "Command5")->text(),
                      c.on ? QStringLiteral("Disable Auto ClipArt") : QStringLiteral("Enable Auto ClipArt"));
            EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
            manager->Unload();
        }
    }
}

TEST_F(ManagerTest, TheNextTitleScreenUsesTheAutoClipArtPicture)
{
    // A real picture copied into a folder whose name has a space.
    putBytes("my pictures/owl.jpg", readBytes("images/owl.jpg"));
    const QString picture = file("my pictures/owl.jpg");
    Manager* manager = showManager();
    run(manager, "Command5", {chosenFile(picture), button(MsgAnswer::OK)});
    // The held picture is cleared, so the title must take it from the settings file.
    shared().AutoClipArtPicture.clear();
    Gui::click(manager, "Return to Main Screen");
    ASSERT_NE(Form::find<Title>(), nullptr);
    EXPECT_TRUE(shared().AutoClipArtOn);
    EXPECT_EQ(shared().AutoClipArtPicture, picture);
}

// --- Boxes left open after the screen went -----------------------------------------------------

// A box of a command stands over another window of the program (the command's button was pressed
// while that one was active), "Quit Management" is pressed meanwhile and the box is answered
// after the screen went: nothing more is asked, written or shown.
TEST_F(ManagerTest, ABoxAnsweredAfterTheScreenWentActsNoMore)
{
    putBytes("other/thelists.dat", "Other\r\na\r\nb\r\n");
    const QByteArray noLists = "No Lists\r\n";
    const struct
    {
        const char* label;
        const char* command;
        QList<Reply> before; // the replies to the boxes before the one left open
        // The answer to the box left open: a button of a message box, or a file typed in a file box.
        std::variant<MsgAnswer, QString> answer;
        // The list and backup bytes before the click; since nothing may be written, they are also
        // the bytes expected after it.
        QByteArray list = Pets;
        QByteArray backup = OlderLists;
    } cases[] = {
        {"the link's explanation", "Command10", {}, MsgAnswer::Yes},
        {"the link's file box", "Command10", {button(MsgAnswer::Yes)}, file("other/thelists.dat")},
        {"the link's question", "Command10", {button(MsgAnswer::Yes), chosenFile(file("other/thelists.dat"))},
         MsgAnswer::Yes},
        {"the backup's question: Yes", "Command8", {}, MsgAnswer::Yes},
        {"the backup's question: No", "Command8", {}, MsgAnswer::No},
        {"the backup's question whether to lose the lists", "Command8", {button(MsgAnswer::Yes)}, MsgAnswer::Yes,
         noLists},
        {"the restore's question: Yes", "Command9", {}, MsgAnswer::Yes},
        {"the restore's question: No", "Command9", {}, MsgAnswer::No},
        {"the restore's question whether to lose the lists", "Command9", {button(MsgAnswer::Yes)}, MsgAnswer::Yes,
         Pets, noLists},
        {"the AutoClipArt picture's file box", "Command5", {}, file("images/pencil.jpg")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        putBytes("kezdata.dat", SettingsBefore);
        putBytes("thelists.dat", c.list);
        putBytes("thelists.bak", c.backup);
        shared().ListFilePath = file("thelists.dat");
        // Counts title requests; Quit Management asks for exactly one.
        const Gui::TitleCounter titles;
        QPointer<Manager> manager = showManager();
        ASSERT_TRUE(Gui::waitFor([&] { return manager->isActiveWindow(); }));
        // A second window is made active, so the command's box opens over it.
        QPointer<Form> other = new Form;
        other->Show();
        ASSERT_TRUE(Gui::waitFor([&] { return other->isActiveWindow(); }));

        // Stays -1 until the box is reached.
        qsizetype shownWhenLeft = -1;
        // Runs when the box left open appears. It notes how many boxes were shown so far, quits
        // the manager, then answers the box later.
        const auto leave = [&, manager, other](QDialog* box) {
            EXPECT_EQ(box->parentWidget(), other.data()) << "the box stands over the other window";
            shownWhenLeft = ScriptedDialogs::shown().size();
            Gui::click(manager, "QuitButton");
            // Answered later, while the event loops run on.
            QTimer::singleShot(20, box, [box, answer = c.answer] {
                if (const auto* pressed = std::get_if<MsgAnswer>(&answer)) {
                    auto* message = qobject_cast<QMessageBox*>(box);
                    ASSERT_NE(message, nullptr);
                    message->button(*pressed == MsgAnswer::Yes ? QMessageBox::Yes : QMessageBox::No)->click();
                } else {
                    ASSERT_NE(qobject_cast<QFileDialog*>(box), nullptr);
                    // Types the path into the dialog's file name field and accepts.
                    box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(std::get<QString>(answer));
                    box->accept();
                }
            });
        };
        queue(c.before);
        // The box of the answer's kind is passed to leave rather than answered from the queue.
        ScriptedDialogs::answerOnScreen(std::holds_alternative<MsgAnswer>(c.answer) ? Kind::Message : Kind::OpenFile,
                                        leave);
        Gui::click(manager, c.command);

        EXPECT_NE(shownWhenLeft, -1) << "the box was left open";
        // No box follows the one left open.
        EXPECT_EQ(ScriptedDialogs::shown().size(), shownWhenLeft) << "nothing is asked or shown after the box";
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
        // Every box was closed.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no box stays open";
        EXPECT_EQ(readBytes("kezdata.dat"), SettingsBefore);
        EXPECT_EQ(readBytes("thelists.dat"), c.list);
        EXPECT_EQ(readBytes("thelists.bak"), c.backup);
        EXPECT_EQ(titles.count(), 1);
        EXPECT_TRUE(gone(manager));
        // Closes the other window and anything else still open before the next case.
        for (Form* window : Form::openForms())
            window->Unload();
    }
}

} // namespace
