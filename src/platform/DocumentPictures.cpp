/*
 * Embeds pictures in a QTextDocument as image resources under generated names, and reads them
 * back. insert registers the image, then writes an image character carrying the cursor's text
 * formatting. textFormat strips the image properties so that the format restored afterwards, and
 * text typed next, carries none of them.
 */
#include "platform/DocumentPictures.h"

#include <QAtomicInt>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace DocumentPictures {

namespace {
QString newName()
{
    static QAtomicInt counter;
    // fetchAndAddRelaxed returns the old value, so the first name ends in 1 and the next in 2; the
    // atomic keeps names distinct across threads.
    return QStringLiteral("tessivo-picture-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}
} // namespace

void insert(QTextCursor& cursor, const QImage& picture, const QSizeF& size)
{
    if (picture.isNull())
        return;
    QTextDocument* document = cursor.document();
    const QString name = newName();
    document->addResource(QTextDocument::ImageResource, QUrl(name), picture);
    const QTextCharFormat insertion = textFormat(cursor.charFormat());
    QTextImageFormat format;
    format.merge(insertion);
    format.setObjectType(QTextFormat::ImageObject);
    format.setName(name);
    // An empty size shows the picture at its pixel size: a 640×480 image gets width 640 and height
    // 480.
    const QSizeF shown = size.isEmpty() ? QSizeF(picture.size()) : size;
    format.setWidth(shown.width());
    format.setHeight(shown.height());
    cursor.insertImage(format);
    // Restores the stripped format so that text typed after the picture is plain text.
    cursor.setCharFormat(insertion);
}

QTextCharFormat textFormat(QTextCharFormat format)
{
    for (int property : {int(QTextFormat::ObjectType), int(QTextFormat::ImageName), int(QTextFormat::ImageWidth),
                         int(QTextFormat::ImageHeight), int(QTextFormat::ImageQuality), int(QTextFormat::ImageTitle),
                         int(QTextFormat::ImageAltText), int(QTextFormat::ObjectIndex)})
        format.clearProperty(property);
    return format;
}

QImage picture(const QTextDocument& document, const QTextImageFormat& format)
{
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(format.name()));
    // A resource that is missing or not an image gives a null image.
    if (resource.canConvert<QImage>())
        return resource.value<QImage>();
    return {};
}

QSizeF displaySize(const QTextDocument& document, const QTextImageFormat& format)
{
    QSizeF size(format.width(), format.height());
    // An unset or zero dimension falls back to the stored picture's own size.
    if (size.width() <= 0 || size.height() <= 0)
        size = picture(document, format).size();
    return size;
}

} // namespace DocumentPictures
