/*
 * Turns SVG bytes into images and images into files. render() draws a parsed document stretched
 * over a freshly filled image, and save() picks JPEG or PNG from the path's suffix and writes
 * through QSaveFile. renderFile() chains the two for the command line.
 */
#include "PictureRender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

namespace PictureRender {

QImage render(const QByteArray& svg, QSize size, bool opaque, QString* error)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        *error = QStringLiteral("not a drawable SVG document");
        return {};
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Opaque callers get a white ground first, so the pixels the drawing leaves uncovered are
    // white.
    image.fill(opaque ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

bool save(const QImage& image, const QString& path, QString* error)
{
    const QFileInfo info(path);
    QDir().mkpath(info.absolutePath());
    const bool jpeg = info.suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // Any suffix other than jpg, in any letter case, is written as PNG.
    QImageWriter writer(&file, jpeg ? "jpg" : "png");
    if (jpeg)
        writer.setQuality(92);
    // JPEG is written from an RGB32 copy since the format has no alpha; on failure cancelWriting()
    // leaves any existing file untouched.
    if (!writer.write(jpeg ? image.convertToFormat(QImage::Format_RGB32) : image)) {
        *error = writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool renderFile(const QString& svgPath, const QString& outPath, QSize size, QString* error)
{
    QFile source(svgPath);
    if (!source.open(QIODevice::ReadOnly)) {
        *error = source.errorString();
        return false;
    }
    const bool opaque = !outPath.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    const QImage image = render(source.readAll(), size, opaque, error);
    return !image.isNull() && save(image, outPath, error);
}

} // namespace PictureRender
