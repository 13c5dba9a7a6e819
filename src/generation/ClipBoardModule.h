#pragma once

#include <QImage>

class QWidget;

// A window that keeps its drawing in a picture of its own and paints itself from it (the maze
// and colour-in windows). The copy to the clipboard takes that picture rather than the screen.
class PersistentPicture
{
public:
    virtual ~PersistentPicture() = default;
    virtual QImage persistentPicture() const = 0;
};

namespace ClipBoardModule {

// What the window shows over its inner area, at that size in pixels: the persistent picture of
// a window that keeps one (laid on the window's back colour), otherwise the window as drawn.
// A null image for a window without an inner area.
QImage formPicture(QWidget* form);
// The window as drawn over its inner area, whether it keeps a picture or not.
QImage drawnPicture(QWidget* form);

// Replaces everything on the clipboard with formPicture(form) as a bitmap. A window without an
// inner area leaves the clipboard untouched.
void CopyFormPictureToClipboard(QWidget* form);

} // namespace ClipBoardModule
