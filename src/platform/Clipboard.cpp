#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

namespace {

QClipboard* board()
{
    return QGuiApplication::clipboard();
}

// What this program last put on the clipboard, until the clipboard says it changed. On X11 every
// question to the clipboard is a round trip to the display server, and the worksheet window asks
// on every caret move; losing the clipboard to another program is always told.
struct Held
{
    bool known = false;
    QString text;
    QImage picture;
};

Held& held()
{
    static Held contents;
    static QPointer<QClipboard> watched;
    if (watched != board()) {
        watched = board();
        contents = Held{};
        QObject::connect(watched, &QClipboard::dataChanged, [] { contents.known = false; });
    }
    return contents;
}

// Called after each change this program makes, whose change signal forgets what was held.
void hold(const QString& text, const QImage& picture)
{
    held() = Held{true, text, picture};
}

} // namespace

namespace Clipboard {

void clear()
{
    board()->clear();
    hold({}, {});
}

void setText(const QString& text)
{
    board()->setText(text);
    hold(text, {});
}

QString text()
{
    if (held().known)
        return held().text;
    return board()->text();
}

void setPicture(const QImage& picture)
{
    if (picture.isNull()) {
        clear();
        return;
    }
    board()->setImage(picture);
    hold({}, picture);
}

QImage picture()
{
    if (held().known)
        return held().picture;
    const QMimeData* data = board()->mimeData();
    return data && data->hasImage() ? qvariant_cast<QImage>(data->imageData()) : QImage();
}

bool hasText()
{
    if (held().known)
        return !held().text.isEmpty();
    const QMimeData* data = board()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

bool hasPicture()
{
    if (held().known)
        return !held().picture.isNull();
    const QMimeData* data = board()->mimeData();
    return data && data->hasImage();
}

} // namespace Clipboard
