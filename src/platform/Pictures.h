#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Pictures from JPEG, BMP, GIF, ICO, DIB and WMF files. A missing or broken file gives a null image,
// as does one that would take long or much memory to draw. A metafile comes in at the size its
// header gives in pixels of the screen, and its dots per metre say that size.
namespace Pictures {

// The bytes of a regular file only, read through FilePlace: a pipe or a device gives a null image
// at once, never waited on, as does a file behind a link that FilePlace does not follow.
QImage load(const QString& path);
// A picture of the program's images folder.
QImage loadImage(const QString& name);

// A device-independent bitmap without a file header (it starts with its info header) as a
// complete BMP file; empty when the bytes are no such bitmap.
QByteArray bmpFromHeaderlessDib(const QByteArray& dib);

} // namespace Pictures
