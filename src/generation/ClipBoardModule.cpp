#include "generation/ClipBoardModule.h"

#include "platform/Clipboard.h"

#include <QPainter>
#include <QWidget>

namespace ClipBoardModule {

QImage formPicture(QWidget* form)
{
    const QSize size = form->size();
    if (size.isEmpty())
        return {};
    QImage bitmap(size, QImage::Format_RGB32);
    bitmap.fill(form->palette().color(form->backgroundRole()));
    if (const auto* source = dynamic_cast<const PersistentPicture*>(form)) {
        QPainter painter(&bitmap);
        painter.drawImage(0, 0, source->persistentPicture());
    } else {
        form->render(&bitmap);
    }
    return bitmap;
}

void CopyFormPictureToClipboard(QWidget* form)
{
    const QImage bitmap = formPicture(form);
    if (!bitmap.isNull())
        Clipboard::setPicture(bitmap);
}

} // namespace ClipBoardModule
