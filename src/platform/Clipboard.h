#pragma once

#include <QImage>
#include <QString>

// The system clipboard: text, a picture, or nothing. Putting one thing on it replaces what was there.
namespace Clipboard {

void clear();
void setText(const QString& text);
QString text();
void setPicture(const QImage& picture);
// A null image when the clipboard holds no picture.
QImage picture();

// True when the clipboard holds text that is not empty.
bool hasText();
bool hasPicture();

} // namespace Clipboard
