#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace PictureRender {

// Draws an SVG document over the whole image (the view box stretched to the size). JPEG output
// gets a white ground; PNG output keeps transparency.
QImage render(const QByteArray& svg, QSize size, bool opaque, QString* error);

// Writes the image by the file's extension (.jpg or .png), replacing the file only when whole.
bool save(const QImage& image, const QString& path, QString* error);

// render() then save() for one picture file.
bool renderFile(const QString& svgPath, const QString& outPath, QSize size, QString* error);

} // namespace PictureRender
