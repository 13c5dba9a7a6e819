#pragma once

#include <QImage>
#include <QString>

// Pictures from JPEG, BMP, GIF, ICO, DIB (and WMF where it can be read). A missing or broken
// file gives a null image.
namespace Pictures {

QImage load(const QString& path);
// A picture of the program's images folder.
QImage loadImage(const QString& name);

} // namespace Pictures
