#pragma once

#include "generation/ClipBoardModule.h"
#include "generation/MazePath.h"
#include "platform/windows/Form.h"

#include <QImage>

class QLabel;
class QTimer;

// The maze picture window: on its load it lays the chosen words along a path through the grid
// and draws the maze into a picture of its own, then its first timer tick copies that picture to
// the clipboard and unloads the window. When no path can be laid it says so and unloads at once.
// A drawn maze is copied however the window goes, so the worksheet gets either the maze or the
// message.
class WordMazeForm final : public Form, public PersistentPicture
{
    Q_OBJECT

public:
    explicit WordMazeForm(QWidget* parent = nullptr);

    // Shows a fresh maze window modally over the owner and waits until it has closed: true when
    // it put the maze on the clipboard.
    static bool makeMaze(QWidget* owner);

    void DrawMaze();
    void Timer1_Timer();

    QImage persistentPicture() const override { return m_picture; }

signals:
    // The maze picture is on the clipboard.
    void copied();

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* Image1 = nullptr; // the arrow pointing at the start cell
    QTimer* Timer1 = nullptr; // copies the picture a moment after the load
    MazePath m_path;
    QImage m_picture;
    bool m_copied = false;
};
