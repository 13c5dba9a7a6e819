/*
 * Keeps pictures in a text document as named image resources. Opaque 32-bit pictures with few
 * colours are first shrunk to 8-bit indexed form. insert takes a fresh process-wide name, adds the
 * compacted picture under it and inserts an image format pointing at that name, then gives the
 * cursor back a format free of picture properties. compact builds its palette through a small
 * open-addressing hash table, and compactOnce reuses the last result when the same image comes
 * again. picture and displaySize read a format back through the document's resources.
 */
#include "platform/richtext/DocumentPictures.h"

#include <QAtomicInt>
#include <QColorSpace>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <memory>

namespace DocumentPictures {

namespace {

QString newName()
{
    static QAtomicInt counter;
    // The atomic counter gives concurrent callers different numbers; the first name ends in 1.
    return QStringLiteral("tessivo-picture-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

// The colours met so far and their indexes, for at most 256 colours.
class ColourTable
{
public:
    // The colour's index, or -1 when it would be the 257th.
    int indexOf(QRgb colour)
    {
        // The colour is multiplied and its top 10 bits pick the slot, with linear probing that
        // wraps at 1024; at most 256 of the 1024 slots are ever used, so a free slot is always
        // reached.
        unsigned slot = (colour * 2654435761u) >> (32 - kSlotBits);
        while (m_slots[slot].used) {
            if (m_slots[slot].colour == colour)
                return m_slots[slot].index;
            slot = (slot + 1) & (kSlots - 1);
        }
        // The 257th colour is refused before any slot is taken, so the table stays as it was.
        if (m_colours.size() == 256)
            return -1;
        m_slots[slot] = {colour, int(m_colours.size()), true};
        m_colours.append(colour);
        return m_slots[slot].index;
    }

    const QList<QRgb>& colours() const { return m_colours; }

private:
    static constexpr int kSlotBits = 10; // room to spare for 256 colours
    static constexpr unsigned kSlots = 1u << kSlotBits;
    struct Slot
    {
        QRgb colour = 0;
        int index = 0;
        bool used = false;
    };
    Slot m_slots[kSlots];
    QList<QRgb> m_colours;
};

// One picture pasted many times (a blank handwriting strip for every word) is compacted once.
QImage compactOnce(const QImage& picture)
{
    static qint64 lastKey = 0;
    static QImage lastCompact;
    // QImage::cacheKey is shared by copies of one image. Only the last picture is remembered, so
    // alternating two pictures compacts each of them every time.
    if (picture.cacheKey() != lastKey) {
        lastCompact = compact(picture);
        lastKey = picture.cacheKey();
    }
    return lastCompact;
}

} // namespace

QImage compact(const QImage& picture)
{
    const QImage::Format format = picture.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        return picture;
    // In RGB32 the top byte carries no alpha, so it is set to 0xff below.
    const bool opaqueFormat = format == QImage::Format_RGB32;
    auto table = std::make_unique<ColourTable>();
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* to = indexed.scanLine(y);
        QRgb previous = 0;
        // Starting at -1 forces a lookup for the first pixel of each row, even when that pixel
        // equals the initial previous of 0.
        int index = -1;
        for (int x = 0; x < picture.width(); ++x) {
            // Colours come in runs: most pixels are their neighbour's colour.
            if (from[x] != previous || index < 0) {
                previous = from[x];
                const QRgb colour = opaqueFormat ? (previous | 0xff000000u) : previous;
                // Any translucent pixel keeps the picture as it is, since the palette here holds
                // only opaque colours.
                if (qAlpha(colour) != 255)
                    return picture;
                index = table->indexOf(colour);
                if (index < 0)
                    return picture;
            }
            to[x] = uchar(index);
        }
    }
    indexed.setColorTable(table->colours());
    // Resolution and colour space are carried over so the indexed copy shows at the same physical
    // size and in the same colours.
    indexed.setDotsPerMeterX(picture.dotsPerMeterX());
    indexed.setDotsPerMeterY(picture.dotsPerMeterY());
    indexed.setColorSpace(picture.colorSpace());
    return indexed;
}

void insert(QTextCursor& cursor, const QImage& picture, const QSizeF& size)
{
    if (picture.isNull())
        return;
    QTextDocument* document = cursor.document();
    const QString name = newName();
    // The document stores the compacted form under the new name; the image format only refers to
    // it by that name.
    document->addResource(QTextDocument::ImageResource, QUrl(name), compactOnce(picture));
    // The surrounding text format, without picture properties, is merged into the image format so
    // the picture carries the text's character format.
    const QTextCharFormat insertion = textFormat(cursor.charFormat());
    QTextImageFormat format;
    format.merge(insertion);
    format.setObjectType(QTextFormat::ImageObject);
    format.setName(name);
    // An empty size falls back to the picture's size in pixels, for example 120 by 40.
    const QSizeF shown = size.isEmpty() ? QSizeF(picture.size()) : size;
    format.setWidth(shown.width());
    format.setHeight(shown.height());
    cursor.insertImage(format);
    // Gives the cursor back the plain text format, so text typed next does not inherit the image
    // properties.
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
    // A name with no image resource yields a null image.
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(format.name()));
    if (resource.canConvert<QImage>())
        return resource.value<QImage>();
    return {};
}

QSizeF displaySize(const QTextDocument& document, const QTextImageFormat& format)
{
    QSizeF size(format.width(), format.height());
    // A zero or negative width or height in the format falls back to the picture's own size.
    if (size.width() <= 0 || size.height() <= 0)
        size = picture(document, format).size();
    return size;
}

} // namespace DocumentPictures
