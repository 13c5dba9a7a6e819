/*
 * Checks WordMazeForm, which lays the shared words as a path through a grid, draws it, copies the
 * drawing to the clipboard as a picture and unloads. queueCornerPath scripts the random draws so
 * the path is known in advance. The tests compare the clipboard with a drawing made directly from
 * layMazePath and MazeDrawing. Other tests cover the message shown when no path fits, each way the
 * window can end, and a program end while the window is open.
 */
#include "generation/WordMazeForm.h"

#include "generation/MazeDrawing.h"
#include "generation/MazePath.h"
#include "generation/PleaseWait.h"
#include "platform/Clipboard.h"
#include "platform/Random.h"
#include "platform/windows/Program.h"
#include "state/SharedState.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QHideEvent>
#include <QPointer>
#include <QSpontaneKeyEvent>
#include <QTimer>

#include <functional>

namespace {

// Words 1 to 5 in list order, each drawn just before its characters are laid: "ABCDEFGHI" five
// steps right along the top row to column 6, then three down to row 4.
void queueCornerPath()
{
    // Each step value sits in the middle of one of eight equal slots, so a draw never lands on a
    // slot boundary.
    const double right = 2.5 / 8;
    const double down = 4.5 / 8;
    const QList<QList<double>> stepsOfWord{{right, right}, {right, right}, {right}, {down, down}, {down}};
    for (int k = 1; k <= 5; ++k) {
        // Word k's draw is the middle of the k-th of five equal slots, so word k is chosen; its
        // step draws follow before the next word's draw.
        Random::queueDraws({(k - 0.5) / 5});
        for (double step : stepsOfWord[k - 1])
            Random::queueDraws({step});
    }
}

// A region of the picture is white throughout.
bool blank(const QImage& picture, const QRect& region)
{
    // Every pixel of the inclusive rectangle is checked, and a single non-white one makes the
    // region not blank.
    for (int x = region.left(); x <= region.right(); ++x)
        for (int y = region.top(); y <= region.bottom(); ++y)
            if (picture.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

// Each test starts with five short words holding nine letters in all, which queueCornerPath lays
// into a 6-by-4 corner with diagonals allowed.
class WordMazeFormTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        SharedState& state = shared();
        const char* const words[] = {"abc", "de", "f", "gh", "i"};
        state.WordCount = 5;
        for (int k = 1; k <= 5; ++k)
            state.Words[k] = QLatin1String(words[k - 1]);
        state.MazeAllowDiagonals = true;
        state.MazePathLettersOnly = true;
    }

    // Where the arrow stands on the window: 315 by 255 twips at (0, 300).
    static QRect arrowArea() { return QRect(2, 22, 17, 13); }
};

TEST_F(WordMazeFormTest, CopiesTheDrawingCutToThePathWithoutTheArrow)
{
    queueCornerPath();
    // The path is laid once on a copy of the shared state, so queuing the same draws again gives
    // the form the identical path.
    SharedState laidAlone = shared();
    const MazePath path = layMazePath(laidAlone);
    ASSERT_TRUE(path.laid);
    ASSERT_EQ(path.largestColumn, 6);
    ASSERT_EQ(path.largestRow, 4);

    queueCornerPath();
    // Text placed on the clipboard first shows the copy replaces it: afterwards the clipboard
    // holds no text.
    Clipboard::setText(QStringLiteral("replaced"));
    EXPECT_TRUE(WordMazeForm::makeMaze(nullptr));
    EXPECT_EQ(Form::find<WordMazeForm>(), nullptr) << "the window unloads after the copy";

    const QImage copied = Clipboard::picture();
    EXPECT_FALSE(Clipboard::hasText());
    // 7.5 cells of 409.6 twips by 5.5 cells of 317, at 15 twips a pixel.
    ASSERT_EQ(copied.size(), QSize(205, 116));
    // The direct drawing is cut to the copied size, because the copy only reaches as far as the
    // path's extent.
    const QImage drawn = MazeDrawing::drawMaze(path, true).copy(QRect(QPoint(0, 0), copied.size()));
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
    // The arrow appears on the window only, so its area in the copy must stay white.
    EXPECT_TRUE(blank(copied, arrowArea()));
    // With the words drawn in list order, MazeWordOrder reads 1 to 5.
    for (int w = 1; w <= 5; ++w)
        EXPECT_EQ(shared().MazeWordOrder[w], w);
}

TEST_F(WordMazeFormTest, TheArrowShowsOnTheWindowOverTheDrawing)
{
    queueCornerPath();
    QPointer<WordMazeForm> maze = new WordMazeForm;
    maze->Load(); // drawn, the copy not yet made
    const QImage onScreen = maze->grab().toImage();
    // The window grab shows the arrow, while formPicture of the same window holds the drawing
    // without it.
    EXPECT_FALSE(blank(onScreen, arrowArea()));
    EXPECT_TRUE(blank(ClipBoardModule::formPicture(maze), arrowArea()));
    maze->Unload();
}

TEST_F(WordMazeFormTest, WordsThatCannotBeLaidGiveTheMessageAndNoPicture)
{
    SharedState& state = shared();
    state.WordCount = 5;
    for (int k = 1; k <= 5; ++k)
        state.Words[k] = QString(k == 1 ? 126 : 125, QLatin1Char('a' + k)); // 626 characters
    // The teacher's clipboard text must survive a maze that could not be made.
    Clipboard::setText(QStringLiteral("the teacher's text"));
    ScriptedDialogs::answerMessage(MsgAnswer::OK);

    EXPECT_FALSE(WordMazeForm::makeMaze(nullptr));
    EXPECT_EQ(Form::find<WordMazeForm>(), nullptr);
    ASSERT_NE(ScriptedDialogs::lastMessage(), nullptr);
    EXPECT_EQ(ScriptedDialogs::lastMessage()->text,
              QStringLiteral("The program was unable to make this word maze with the options you chose. This could be "
                             "because there were too many words or the words were too long. This also could be because "
                             "you chose not to include diagonal moves in the maze. Go back and change some options to "
                             "try again..."));
    EXPECT_EQ(ScriptedDialogs::lastMessage()->title, QStringLiteral("Tessivo"));
    EXPECT_EQ(ScriptedDialogs::lastMessage()->buttons, MsgButtons::OK);
    EXPECT_EQ(Clipboard::text(), QStringLiteral("the teacher's text"));
}

// Whatever ends the maze window after it drew the maze, the maze reaches the clipboard: the
// worksheet gets either the maze or, when no path could be laid, the message.
TEST_F(WordMazeFormTest, EveryWayTheWindowEndsGivesTheMaze)
{
    // Each case first stops Timer1 inside the modal window, then ends the window its own way;
    // restarting the timer lets its tick finish the job.
    const auto restartTick = [](WordMazeForm* maze) { maze->findChild<QTimer*>(QStringLiteral("Timer1"))->start(); };
    const struct
    {
        const char* label;
        std::function<void(WordMazeForm*)> meanwhile;
    } cases[] = {
        {"its tick", restartTick},
        {"a hide by the window system, then its tick",
         [restartTick](WordMazeForm* maze) {
             QHideEvent hide;
             // A hide marked as spontaneous comes from the window system, unlike the Hide call the
             // program makes in a later case.
             QSpontaneKeyEvent::setSpontaneous(&hide);
             QCoreApplication::sendEvent(maze, &hide);
             restartTick(maze);
         }},
        {"its close box", [](WordMazeForm* maze) { maze->close(); }},
        {"a hide by the program", [](WordMazeForm* maze) { maze->Hide(); }},
        {"another window of the program active, then its tick",
         [restartTick](WordMazeForm* maze) {
             // A second form is shown and activated so the maze window loses activation before its
             // tick.
             auto* other = new Form;
             other->Show();
             other->activateWindow();
             QCoreApplication::processEvents();
             restartTick(maze);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        queueCornerPath();
        Clipboard::setText(QStringLiteral("replaced"));
        Gui::answerModal<WordMazeForm>([&c](WordMazeForm* maze) {
            maze->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
            c.meanwhile(maze);
        });
        EXPECT_TRUE(WordMazeForm::makeMaze(nullptr));
        EXPECT_EQ(Clipboard::picture().size(), QSize(205, 116));
        EXPECT_EQ(Form::find<WordMazeForm>(), nullptr);
        EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
        // Windows left over from a case, such as the extra form, are destroyed before the next
        // case runs.
        destroyAllWindows();
    }
}

// The program ended while the maze window was open: no maze, and no title screen either.
TEST_F(WordMazeFormTest, TheFrameShowsNothingOnceTheProgramHasEnded)
{
    // The Maze activity code makes the please-wait screen open the maze window.
    shared().ActivityCode = Activity::Maze;
    // Counts title screens shown, so the test can check that none appears after the end.
    const Gui::TitleCounter titles;
    queueCornerPath();
    Gui::answerModal<WordMazeForm>([](WordMazeForm* maze) {
        maze->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        // Program::End is called while the maze window is modal.
        Program::End();
    });
    auto* wait = new PleaseWait;
    wait->Show();
    // The tick is called directly, so the frame opens the maze window at once.
    wait->Timer1_Timer();
    EXPECT_TRUE(Program::hasEnded());
    EXPECT_EQ(titles.count(), 0);
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
}
