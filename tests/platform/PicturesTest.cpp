#include "platform/Pictures.h"

#include "support/FileFaults.h"
#include "support/ProgramFolderFixture.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QImage redAndBlue()
{
    // Left half red, right half blue, so a mirrored or shifted read shows.
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < 12; ++y)
        for (int x = 8; x < 16; ++x)
            image.setPixelColor(x, y, Qt::blue);
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

void put16(QByteArray& bytes, int value)
{
    char b[2];
    qToLittleEndian<quint16>(quint16(value), b);
    bytes.append(b, 2);
}

void put32(QByteArray& bytes, quint32 value)
{
    char b[4];
    qToLittleEndian<quint32>(value, b);
    bytes.append(b, 4);
}

// An 8-bit headerless DIB whose palette size is implied (colours used = 0: all 256 entries).
QByteArray indexedDibWithFullPalette()
{
    const int width = 4;
    const int height = 2;
    QByteArray dib;
    put32(dib, 40);
    put32(dib, width);
    put32(dib, height);
    put16(dib, 1);
    put16(dib, 8);
    put32(dib, 0); // BI_RGB
    put32(dib, width * height);
    put32(dib, 2835);
    put32(dib, 2835);
    put32(dib, 0);
    put32(dib, 0);
    for (int i = 0; i < 256; ++i) {
        // blue, green, red, reserved: entry 7 is green, everything else grey
        const char entry[4] = {char(i == 7 ? 0 : 128), char(i == 7 ? 255 : 128), char(i == 7 ? 0 : 128), 0};
        dib.append(entry, 4);
    }
    for (int i = 0; i < width * height; ++i)
        dib.append(char(7));
    return dib;
}

// A DIB with the old 12-byte core header, 24 bits a pixel (rows bottom-up, padded to 4 bytes).
QByteArray coreHeaderDib()
{
    QByteArray dib;
    put32(dib, 12);
    put16(dib, 2);
    put16(dib, 2);
    put16(dib, 1);
    put16(dib, 24);
    for (int row = 0; row < 2; ++row) {
        dib.append("\x00\x00\xff\x00\x00\xff", 6); // two red pixels (blue, green, red)
        dib.append("\x00\x00", 2);
    }
    return dib;
}

// A placeable metafile: a 200 x 100 window with a red rectangle from (10,10) to (190,90).
QByteArray redRectangleMetafile()
{
    auto record = [](int function, std::initializer_list<int> parameters) {
        QByteArray r;
        put32(r, quint32(3 + parameters.size()));
        put16(r, function);
        for (int p : parameters)
            put16(r, p);
        return r;
    };
    QByteArray records;
    records += record(0x020B, {0, 0});                  // window origin
    records += record(0x020C, {100, 200});              // window extent
    records += record(0x02FC, {0, 0x00FF, 0x0000, 0});  // solid red brush
    records += record(0x012D, {0});                     // select it
    records += record(0x041B, {90, 190, 10, 10});       // rectangle
    records += record(0x0000, {});                      // end
    QByteArray placeable;
    put32(placeable, 0x9AC6CDD7u);
    put16(placeable, 0);
    put16(placeable, 0);
    put16(placeable, 0);
    put16(placeable, 200);
    put16(placeable, 100);
    put16(placeable, 1440);
    put32(placeable, 0);
    quint16 checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= qFromLittleEndian<quint16>(placeable.constData() + i);
    put16(placeable, checksum);
    QByteArray header;
    put16(header, 1);
    put16(header, 9);
    put16(header, 0x0300);
    put32(header, quint32(9 + records.size() / 2));
    put16(header, 1);
    put32(header, 7);
    put16(header, 0);
    return placeable + header + records;
}

// A 1 x 1 GIF whose only pixel is red.
const QByteArray redGif = QByteArray::fromHex("47494638396101000100800000ff000000000021f90400000000002c00000000010001000002024401003b");

class PicturesTest : public ProgramFolderTest
{
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile f(file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
};

bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

} // namespace

TEST_F(PicturesTest, ReadsEveryRasterFormatTheWindowsOffer)
{
    const QImage picture = redAndBlue();
    const QByteArray bmp = encoded(picture, "BMP");
    const struct
    {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"clip.jpg", encoded(picture, "JPG")},
        {"clip.bmp", bmp},
        {"clip.ico", encoded(picture, "ICO")},
        {"clip.dib", bmp},
        {"headerless.dib", bmp.mid(14)},
        {"named-wrong.gif", encoded(picture, "PNG")},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const QImage image = Pictures::load(write(f.name, f.bytes));
        ASSERT_EQ(image.size(), QSize(16, 12));
        EXPECT_TRUE(near(image.pixelColor(2, 2), Qt::red));
        EXPECT_TRUE(near(image.pixelColor(13, 9), Qt::blue));
    }
}

TEST_F(PicturesTest, ReadsAGif)
{
    const QImage image = Pictures::load(write("dot.gif", redGif));
    ASSERT_EQ(image.size(), QSize(1, 1));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(PicturesTest, ReadsHeaderlessDibsWithImpliedPaletteAndCoreHeader)
{
    const QImage indexed = Pictures::load(write("indexed.dib", indexedDibWithFullPalette()));
    ASSERT_EQ(indexed.size(), QSize(4, 2));
    EXPECT_EQ(indexed.pixelColor(1, 1), QColor(0, 255, 0));

    const QImage core = Pictures::load(write("core.dib", coreHeaderDib()));
    ASSERT_EQ(core.size(), QSize(2, 2));
    EXPECT_EQ(core.pixelColor(1, 0), QColor(255, 0, 0));
}

TEST_F(PicturesTest, ReadsAMetafile)
{
    const QImage image = Pictures::load(write("clip.wmf", redRectangleMetafile()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(200, 100));
    EXPECT_TRUE(near(image.pixelColor(100, 50), Qt::red));
}

TEST_F(PicturesTest, MissingOrBrokenFilesGiveANullPicture)
{
    const QByteArray jpeg = encoded(redAndBlue(), "JPG");
    QByteArray hugeDib = coreHeaderDib();
    qToLittleEndian<quint16>(quint16(30000), hugeDib.data() + 4);
    qToLittleEndian<quint16>(quint16(30000), hugeDib.data() + 6);
    QByteArray badPaletteDib = indexedDibWithFullPalette().left(40);
    qToLittleEndian<quint32>(quint32(100000), badPaletteDib.data() + 32);
    const struct
    {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"empty.jpg", QByteArray()},
        {"text.jpg", "This is no picture at all.\r\n"},
        {"cut.bmp", QByteArray("BM") + QByteArray(40, '\x7f')},
        {"cut.gif", redGif.left(12)},
        {"huge.dib", hugeDib},
        {"palette.dib", badPaletteDib},
        {"cut.wmf", redRectangleMetafile().left(30)},
        {"garbage.wmf", QByteArray::fromHex("d7cdc69a") + QByteArray(500, '\xee')},
        {"zeros.ico", QByteArray(64, '\0')},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(Pictures::load(write(f.name, f.bytes)).isNull());
    }
    // The decoder shows what it could read of a cut-off photo; it must not be more than was there.
    const QImage cut = Pictures::load(write("cut.jpg", jpeg.left(jpeg.size() / 3)));
    EXPECT_TRUE(cut.isNull() || cut.size() == QSize(16, 12));
    EXPECT_TRUE(Pictures::load(file("missing.jpg")).isNull());
    EXPECT_TRUE(Pictures::load(folder()).isNull());
    EXPECT_TRUE(Pictures::loadImage("no-such-picture.jpg").isNull());
}

// Teacher B links a picture name in a folder both may write to teacher A's private pictures: A's
// program shows none of them (so none goes into a printout that B may read), a metafile included,
// though its converter reads a file by name.
TEST_F(PicturesTest, AnotherAccountsLinkGivesNoPicture)
{
    const QString shared = file("teachers");
    makeSharedFolder(shared);
    ASSERT_TRUE(QDir().mkdir(file("a-private")));
    giveTo(TeacherA, file("a-private"), 0700);
    for (const auto& [name, bytes] : {std::pair{"photo.jpg", encoded(redAndBlue(), "JPG")},
                                      std::pair{"clip.wmf", redRectangleMetafile()}}) {
        SCOPED_TRACE(name);
        const QString picture = write(QStringLiteral("a-private/") + name, bytes);
        giveTo(TeacherA, picture, 0600);
        const QString link = shared + QLatin1Char('/') + name;
        makeLinkAs(TeacherB, picture, link);
        EXPECT_EQ(asAccount(TeacherA, [&] {
                      return Pictures::load(picture).isNull() ? 1 : Pictures::load(link).isNull() ? 0 : 2;
                  }),
                  0)
            << "1: A cannot see her own picture; 2: B's link showed it";
    }
}

// A pipe at a picture's name, such as the title screen's picture, or a device, is no picture, and
// is not waited on: no writer comes.
TEST_F(PicturesTest, APipeOrADeviceGivesNoPictureAtOnce)
{
    const QString pipe = file("keztitle.jpg");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    for (const QString& path : {pipe, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        ChildProcess loading([&] {
            alarm(10);
            return Pictures::load(path).isNull() ? 0 : 1;
        });
        EXPECT_EQ(loading.result(), 0) << "minus SIGALRM: it waited";
    }
}

TEST(PicturesDib, OnlyInfoHeadersCountAsHeaderlessDibs)
{
    EXPECT_TRUE(Pictures::bmpFromHeaderlessDib(QByteArray("BM") + QByteArray(60, '\0')).isEmpty());
    EXPECT_TRUE(Pictures::bmpFromHeaderlessDib(QByteArray::fromHex("00000100")).isEmpty());
    const QByteArray bmp = Pictures::bmpFromHeaderlessDib(coreHeaderDib());
    ASSERT_EQ(bmp.size(), 14 + coreHeaderDib().size());
    EXPECT_TRUE(bmp.startsWith("BM"));
    EXPECT_EQ(qFromLittleEndian<quint32>(bmp.constData() + 10), 14u + 12u);
}
