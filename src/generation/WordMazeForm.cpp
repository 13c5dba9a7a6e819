/*
 * Runs a modal maze window that loads, draws, waits one timer tick and unloads. Form_Load lays the
 * path from shared state, then either draws the maze into m_picture or shows a message and
 * unloads. The tick unloads the window. Form_Unload copies the picture to the clipboard once and
 * emits copied, which makeMaze turns into its return value.
 */
#include "generation/WordMazeForm.h"

#include "generation/MazeDrawing.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "platform/windows/WizardLook.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPolygonF>
#include <QTimer>

namespace {

// With 1 ms, the tick comes as soon as the event loop runs again after Form_Load has started the
// timer.
constexpr int kCopyDelayMs = 1;

const QString NoMazeMessage = QStringLiteral(
    "The program was unable to make this word maze with the options you chose. This could be because there were "
    "too many words or the words were too long. This also could be because you chose not to include diagonal "
    "moves in the maze. Go back and change some options to try again...");

// A small arrow pointing right, stretched over its box.
QPixmap arrowPicture()
{
    // Drawn at 42 by 34 pixels; the label stretches it over its box, so only the proportions
    // count.
    QPixmap arrow(42, 34);
    arrow.fill(Qt::white);
    QPainter painter(&arrow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 160));
    painter.drawPolygon(QPolygonF{{2, 12}, {24, 12}, {24, 3}, {40, 17}, {24, 31}, {24, 22}, {2, 22}});
    return arrow;
}

} // namespace

WordMazeForm::WordMazeForm(QWidget* parent)
    : Form(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    WizardLook::setBackground(this, Qt::white);

    Image1 = WizardLook::named<QLabel>("Image1", this);
    Image1->setPixmap(arrowPicture());
    Image1->setScaledContents(true);
    Image1->setGeometry(Twips::toPx(0, 300, 315, 255));

    Timer1 = makeTimer("Timer1", kCopyDelayMs, &WordMazeForm::Timer1_Timer);
}

bool WordMazeForm::makeMaze(QWidget* owner)
{
    // The QPointer becomes null if the window is destroyed during the modal showing, so the check
    // below never touches a deleted object.
    const QPointer<WordMazeForm> maze = new WordMazeForm;
    bool copied = false;
    // copied lives in this stack frame; the lambda sets it while ShowModal runs, before this
    // function returns.
    connect(maze, &WordMazeForm::copied, maze, [&copied] { copied = true; });
    maze->ShowModal(owner);
    // The showing ended without an unload (the window hidden in code, the event loops stopped):
    // unloading it now still copies the maze it drew.
    if (maze && !maze->isUnloaded())
        maze->Unload();
    return copied;
}

void WordMazeForm::Form_Load()
{
    // Centred across the screen at the top, at the drawing's full size; DrawMaze then resizes the
    // window to the laid path.
    setGeometry(Twips::toPx((Twips::screenWidth() - MazeDrawing::FormWidth) / 2, 0, MazeDrawing::FormWidth,
                            MazeDrawing::FormHeight));
    m_path = layMazePath(shared());
    // On failure the timer is never started, and Form_Unload copies nothing because laid is false,
    // so makeMaze returns false.
    if (!m_path.laid) {
        MsgBox(NoMazeMessage);
        Unload();
        return;
    }
    DrawMaze();
    Timer1->start();
}

void WordMazeForm::DrawMaze()
{
    m_picture = MazeDrawing::drawMaze(m_path, shared().MazePathLettersOnly);
    resize(MazeDrawing::fittedSize(m_path));
    update();
}

void WordMazeForm::Timer1_Timer()
{
    Unload();
}

// The tick, the close box and a hide all end here.
void WordMazeForm::Form_Unload()
{
    // m_copied stops a second unload from copying again and emitting twice.
    if (!m_path.laid || m_copied)
        return;
    ClipBoardModule::CopyFormPictureToClipboard(this);
    m_copied = true;
    emit copied();
}

void WordMazeForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Repaints only show the stored picture; the maze is not drawn again.
    painter.drawImage(0, 0, m_picture);
}
