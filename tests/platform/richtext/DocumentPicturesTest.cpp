/*
 * Tests DocumentPictures. compact turns a picture into a smaller 8-bit form only when every pixel
 * survives, and otherwise returns it unchanged. insert puts pictures into a QTextDocument, so that
 * the same image inserted again shares one stored copy. picture builds test images with a chosen
 * number of colours, and picturesOf reads the images of the first block back through
 * DocumentPictures::picture.
 */
#include "platform/richtext/DocumentPictures.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

#include <gtest/gtest.h>

namespace {

// A picture of the format with `colours` different colours (at least 1), all of the given alpha.
QImage picture(QImage::Format format, int colours, int alpha = 255)
{
    // 40 × 30 gives 1200 pixels. Pixel k goes to (k % 40, k / 40) with red k % 256 and green k /
    // 256, so for 257 colours k = 256 gives (0, 1, 90): distinct from every other pixel and from
    // the white fill.
    QImage image(40, 30, format);
    image.fill(QColor(255, 255, 255, alpha));
    for (int k = 1; k < colours; ++k)
        image.setPixelColor(k % 40, k / 40, QColor(k % 256, k / 256, 90, alpha));
    return image;
}

QList<QImage> picturesOf(const QTextDocument& document)
{
    QList<QImage> pictures;
    // document.begin() is only the first block, which is where every insert in this file lands.
    for (auto it = document.begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            pictures << DocumentPictures::picture(document, it.fragment().charFormat().toImageFormat());
    return pictures;
}

} // namespace

TEST(DocumentPicturesCompact, KeepsEveryPixelInWhateverForm)
{
    struct Case
    {
        const char* what;
        QImage picture;
        bool madeSmaller;
    };
    // Opaque pictures with at most 256 colours must shrink. With 257 colours, partial alpha,
    // 24-bit or already-indexed pictures, the result must equal the input.
    const Case cases[] = {
        {"a few colours", picture(QImage::Format_RGB32, 5), true},
        {"256 colours", picture(QImage::Format_RGB32, 256), true},
        {"257 colours", picture(QImage::Format_RGB32, 257), false},
        {"opaque with an alpha channel", picture(QImage::Format_ARGB32, 12), true},
        {"opaque, premultiplied", picture(QImage::Format_ARGB32_Premultiplied, 12), true},
        {"see-through", picture(QImage::Format_ARGB32, 12, 128), false},
        {"24-bit", picture(QImage::Format_RGB888, 5), false},
        {"already 8-bit", picture(QImage::Format_RGB32, 5).convertToFormat(QImage::Format_Indexed8), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage compacted = DocumentPictures::compact(c.picture);
        ASSERT_EQ(compacted.size(), c.picture.size());
        if (c.madeSmaller)
            EXPECT_LT(compacted.sizeInBytes(), c.picture.sizeInBytes());
        else
            EXPECT_EQ(compacted, c.picture);
        // pixel() returns ARGB whatever the format, so indexed and 32-bit results compare pixel by
        // pixel.
        for (int y = 0; y < c.picture.height(); ++y)
            for (int x = 0; x < c.picture.width(); ++x)
                ASSERT_EQ(compacted.pixel(x, y), c.picture.pixel(x, y)) << x << "," << y;
    }
}

TEST(DocumentPicturesInsert, OnePictureInsertedAgainSharesItsCopy)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    const QImage strip = picture(QImage::Format_RGB32, 3);
    const QImage other = picture(QImage::Format_RGB32, 4);
    DocumentPictures::insert(cursor, strip);
    DocumentPictures::insert(cursor, strip);
    DocumentPictures::insert(cursor, other);
    DocumentPictures::insert(cursor, strip);

    const QList<QImage> pictures = picturesOf(document);
    ASSERT_EQ(pictures.size(), 4);
    // Equal constBits means the first two fragments share one pixel buffer. The other pictures are
    // converted back to RGB32 because they are stored in the 8-bit form.
    EXPECT_EQ(pictures[0].constBits(), pictures[1].constBits());
    EXPECT_EQ(pictures[2].convertToFormat(QImage::Format_RGB32), other);
    EXPECT_EQ(pictures[3].convertToFormat(QImage::Format_RGB32), strip);
    EXPECT_EQ(pictures[0].depth(), 8) << "kept in the smaller form";
}
