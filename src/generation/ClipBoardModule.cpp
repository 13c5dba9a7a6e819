/*
 * Builds a bitmap of a window's inner area for the clipboard. A window implementing
 * PersistentPicture supplies its own picture, which is laid on a bitmap filled with the window's
 * background colour unless it already covers the window opaquely. Any other window is rendered
 * into such a bitmap.
 */
#include "generation/ClipBoardModule.h"

#include "platform/Clipboard.h"

#include <QPainter>
#include <QWidget>

namespace ClipBoardModule {

namespace {

QImage backColouredBitmap(QWidget* form)
{
    QImage bitmap(form->size(), QImage::Format_RGB32);
    bitmap.fill(form->palette().color(form->backgroundRole()));
    return bitmap;
}

} // namespace

QImage drawnPicture(QWidget* form)
{
    // An empty size returns a null image, which makes CopyFormPictureToClipboard leave the
    // clipboard alone.
    if (form->size().isEmpty())
        return {};
    QImage bitmap = backColouredBitmap(form);
    form->render(&bitmap);
    return bitmap;
}

QImage formPicture(QWidget* form)
{
    const auto* source = dynamic_cast<const PersistentPicture*>(form);
    if (!source)
        return drawnPicture(form);
    if (form->size().isEmpty())
        return {};
    const QImage picture = source->persistentPicture();
    // An opaque picture over the whole window is that window's bitmap as it stands.
    if (picture.size() == form->size() && !picture.hasAlphaChannel())
        return picture;
    QImage bitmap = backColouredBitmap(form);
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, picture);
    return bitmap;
}

void CopyFormPictureToClipboard(QWidget* form)
{
    const QImage bitmap = formPicture(form);
    if (!bitmap.isNull())
        Clipboard::setPicture(bitmap);
}

} // namespace ClipBoardModule
