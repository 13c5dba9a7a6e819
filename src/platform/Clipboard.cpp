#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {
QClipboard* board()
{
    return QGuiApplication::clipboard();
}
}

namespace Clipboard {

void clear()
{
    board()->clear();
}

void setText(const QString& text)
{
    board()->setText(text);
}

QString text()
{
    return board()->text();
}

void setPicture(const QImage& picture)
{
    if (picture.isNull())
        board()->clear();
    else
        board()->setImage(picture);
}

QImage picture()
{
    const QMimeData* data = board()->mimeData();
    return data && data->hasImage() ? board()->image() : QImage();
}

bool hasText()
{
    const QMimeData* data = board()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

bool hasPicture()
{
    const QMimeData* data = board()->mimeData();
    return data && data->hasImage();
}

} // namespace Clipboard
