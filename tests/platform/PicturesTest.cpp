#include "platform/Pictures.h"

#include "support/FileFaults.h"
#include "support/MetafileWriting.h"
#include "support/ProgramFolderFixture.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace MetafileWriting;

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

// A placeable metafile of 2 x 1 inches with a red rectangle in the middle of its frame.
QByteArray redRectangleMetafile()
{
    return metafile(window({0, 0}, {2880, 1440}) + brush(qRgb(255, 0, 0), 0) + rectangle({288, 144, 2304, 1152}), 1,
                    Placeable{{0, 0, 2880, 1440}, 1440});
}

// A metafile of a million rectangles, 14 MB, as one that takes long to convert and draw.
QByteArray millionRectangles()
{
    QByteArray records = window({0, 0}, {1000, 1000}) + brush(qRgb(255, 0, 0), 0);
    const QByteArray one = record(0x041B, {900, 900, 100, 100});
    records.reserve(records.size() + one.size() * 1000000);
    for (int i = 0; i < 1000000; ++i)
        records += one;
    return metafile(records, 1, Placeable{{0, 0, 1000, 1000}, 1440});
}

// Points that jump to and fro across a square of that side, so that every edge between them crosses
// most of it: a few of them make a polygon that takes long to draw.
QList<QPoint> crossingPoints(int count, int side)
{
    QList<QPoint> points;
    quint32 state = 12345;
    const auto next = [&] {
        state = state * 1103515245u + 12345u;
        return int((state >> 8) % quint32(side));
    };
    for (int i = 0; i < count; ++i)
        points.append(QPoint(next(), next()));
    return points;
}

// A metafile of 20 x 20 inches of one polygon of 20000 such points: small, and long to draw.
QByteArray crossingPolygonMetafile()
{
    const QList<QPoint> points = crossingPoints(20000, 28800);
    QByteArray polygon;
    put32(polygon, quint32(3 + 1 + 2 * points.size()));
    put16(polygon, 0x0324);
    put16(polygon, int(points.size()));
    for (const QPoint& p : points) {
        put16(polygon, p.x());
        put16(polygon, p.y());
    }
    return metafile(window({0, 0}, {28800, 28800}) + brush(qRgb(255, 0, 0), 0) + polygon, 1,
                    Placeable{{0, 0, 28800, 28800}, 1440});
}

QByteArray svgOf(const QByteArray& elements, QSize size)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + QByteArray::number(size.width()) + "\" height=\""
        + QByteArray::number(size.height()) + "\">\n" + elements + "</svg>\n";
}

// An SVG of 45 MB, of rectangles as the converter writes them.
QByteArray hugeSvg()
{
    const QByteArray one = "<rect x=\"25.6\" y=\"51.2\" width=\"460.8\" height=\"409.6\" style=\"fill-opacity:1.0; "
                           "fill-rule:evenodd; fill:red; stroke-width:76.8; stroke-linecap:round; stroke-linejoin:round; "
                           "stroke-dasharray:none; stroke:black\" />\n";
    QByteArray elements;
    elements.reserve(46 * 1000 * 1000);
    while (elements.size() < 45 * 1000 * 1000)
        elements += one;
    return svgOf(elements, {512, 512});
}

QByteArray crossingPolygonSvg()
{
    QByteArray points;
    for (const QPoint& p : crossingPoints(20000, 2000))
        points += QByteArray::number(p.x()) + ',' + QByteArray::number(p.y()) + ' ';
    return svgOf("<polygon style=\"fill:red; stroke:black; stroke-width:3\" points=\"" + points + "\"/>\n", {2000, 2000});
}

// Clip art as drawing programs write it: 400 hexagons and an ellipse in each, in eight colours, over
// a frame of 3 x 3 inches.
QByteArray clipArtMetafile()
{
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 160, 0), qRgb(255, 200, 0),
                            qRgb(128, 0, 128), qRgb(0, 200, 200), qRgb(120, 70, 20), qRgb(0, 0, 0)};
    QByteArray records = window({0, 0}, {4320, 4320});
    for (int i = 0; i < 8; ++i)
        records += record(0x02FC, {0, int(qRed(colours[i]) | qGreen(colours[i]) << 8), qBlue(colours[i]), 0});
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 20; ++column) {
            const int x = column * 216;
            const int y = row * 216;
            records += record(0x012D, {(row + column) % 8});
            records += record(0x0324, {6, x + 54, y, x + 162, y, x + 216, y + 108, x + 162, y + 216, x + 54, y + 216, x, y + 108});
            records += record(0x012D, {(row + column + 1) % 8});
            records += record(0x0418, {y + 162, x + 162, y + 54, x + 54});
        }
    return metafile(records, 8, Placeable{{0, 0, 4320, 4320}, 1440});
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

// A metafile comes in at the size its header gives, its drawing where it stands in its frame: a red
// rectangle in the left upper part of the frame, nothing right and below it.
TEST_F(PicturesTest, AMetafileComesInAtItsOwnSize)
{
    const QByteArray red = brush(qRgb(255, 0, 0), 0);
    const struct
    {
        const char* label;
        QByteArray bytes;
        QSize size;
        int dotsPerMetre;
    } cases[] = {
        {"2 x 1 inches at 1440 units an inch",
         metafile(window({0, 0}, {2880, 1440}) + red + rectangle({288, 144, 1152, 432}), 1,
                  Placeable{{0, 0, 2880, 1440}, 1440}),
         {192, 96}, 3780},
        {"2 x 1 inches at 576 units an inch, its frame away from the origin",
         metafile(window({100, 200}, {1152, 576}) + red + rectangle({215, 257, 461, 173}), 1,
                  Placeable{{100, 200, 1152, 576}, 576}),
         {192, 96}, 3780},
        {"no placeable header: its window, a unit a pixel",
         metafile(window({0, 0}, {300, 150}) + red + rectangle({30, 15, 120, 45}), 1), {300, 150}, 3780},
        {"no placeable header, the window's axes upside down",
         metafile(window({0, 150}, {300, -150}) + red + rectangle({30, 75, 120, 60}), 1), {300, 150}, 3780},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QImage image = Pictures::load(write("clip.wmf", c.bytes));
        ASSERT_EQ(image.size(), c.size);
        EXPECT_EQ(image.dotsPerMeterX(), c.dotsPerMetre);
        EXPECT_EQ(image.dotsPerMeterY(), c.dotsPerMetre);
        const auto at = [&](double x, double y) { return image.pixelColor(int(x * c.size.width()), int(y * c.size.height())); };
        EXPECT_TRUE(near(at(0.25, 0.2), Qt::red));
        EXPECT_EQ(at(0.75, 0.2).alpha(), 0) << "the drawing was stretched over the frame";
        EXPECT_EQ(at(0.25, 0.8).alpha(), 0) << "the drawing was stretched over the frame";
    }
}

// One larger than a picture is held comes in smaller, at fewer dots per metre, so that it still
// measures what its header gives.
TEST_F(PicturesTest, AMetafileTooLargeToHoldComesInSmallerAtItsSize)
{
    const QByteArray poster = metafile(window({0, 0}, {10000, 10000}) + brush(qRgb(255, 0, 0), 0)
                                           + rectangle({1000, 1000, 8000, 8000}),
                                       1, Placeable{{0, 0, 10000, 10000}, 100});
    const QImage image = Pictures::load(write("poster.wmf", poster));
    ASSERT_EQ(image.size(), QSize(2048, 2048));
    EXPECT_EQ(image.dotsPerMeterX(), 806);
    EXPECT_EQ(image.dotsPerMeterY(), 806);
    EXPECT_TRUE(near(image.pixelColor(1024, 1024), Qt::red));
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

// Shapes in the hundreds, as clip art has them, still draw at once, from a metafile or an SVG file,
// and so does a metafile's bitmap, also once the program has scaled a window's background.
TEST_F(PicturesTest, ClipArtStillDraws)
{
    QImage background(1600, 1000, QImage::Format_RGB32);
    background.fill(Qt::white);
    ASSERT_FALSE(background.scaled(1024, 768, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).isNull());

    const QImage art = Pictures::load(write("clipart.wmf", clipArtMetafile()));
    ASSERT_EQ(art.size(), QSize(288, 288));
    // The hexagon of the top left corner is red, the ellipse in it blue; the next hexagon blue.
    EXPECT_TRUE(near(art.pixelColor(2, 7), Qt::red));
    EXPECT_TRUE(near(art.pixelColor(7, 7), Qt::blue));
    EXPECT_TRUE(near(art.pixelColor(17, 7), Qt::blue));

    const QImage svg = Pictures::load(
        write("drawn.jpg", svgOf("<rect x=\"0\" y=\"0\" width=\"30\" height=\"20\" fill=\"red\"/>", {60, 40})));
    ASSERT_EQ(svg.size(), QSize(60, 40));
    EXPECT_TRUE(near(svg.pixelColor(10, 10), Qt::red));
    EXPECT_EQ(svg.pixelColor(45, 30).alpha(), 0);

    // A photo, red above and blue below, stretched over a square inch.
    QImage photo(400, 400, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QPainter(&photo).fillRect(0, 0, 400, 200, Qt::red);
    const QImage stretched = Pictures::load(write(
        "photo.wmf", metafile(window({0, 0}, {1440, 1440}) + bitmap({0, 0, 1440, 1440}, photo), 0,
                              Placeable{{0, 0, 1440, 1440}, 1440})));
    ASSERT_EQ(stretched.size(), QSize(96, 96));
    EXPECT_TRUE(near(stretched.pixelColor(48, 24), Qt::red));
    EXPECT_TRUE(near(stretched.pixelColor(48, 72), Qt::blue));
}

// A picture that would take long or much memory to draw gives no picture within a few seconds, and
// the program grows by little: the load runs in a child, which a freeze ends with SIGALRM, and which
// says how much it grew.
TEST_F(PicturesTest, APictureTooCostlyToDrawGivesNoPictureAtOnce)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"million.wmf", millionRectangles()},
        {"crossing.wmf", crossingPolygonMetafile()},
        {"huge-svg.jpg", hugeSvg()},
        {"crossing-svg.gif", crossingPolygonSvg()},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const QString path = write(f.name, f.bytes);
        ChildProcess loading([&] {
            alarm(20);
            rusage before{};
            getrusage(RUSAGE_SELF, &before);
            const bool none = Pictures::load(path).isNull();
            rusage after{};
            getrusage(RUSAGE_SELF, &after);
            const long grownMiB = (after.ru_maxrss - before.ru_maxrss) / 1024;
            return !none ? 1 : grownMiB < 150 ? 0 : 2;
        });
        EXPECT_EQ(loading.result(), 0) << "1: a picture; 2: it took 150 MiB or more; minus SIGALRM: it froze";
        QFile::remove(path);
    }
}

// The converter reads a file by name: it is handed a copy of the bytes read, in a folder of this
// account's alone, never the picture's own name, at which another account may have put another
// file since. A converter of the test's own says what it was handed.
TEST_F(PicturesTest, TheConverterIsHandedACopyNeverThePicturesName)
{
    const QString picture = write("clip.wmf", redRectangleMetafile());
    const QString converters = file("converters");
    ASSERT_TRUE(QDir().mkdir(converters));
    const QString handed = file("handed");
    const QString converter = write("converters/wmf2svg",
                                    "#!/bin/sh\n"
                                    "for last; do :; done\n"
                                    "stat -c '%a %u' \"$(dirname \"$last\")\" > '" + QFile::encodeName(handed) + "'\n"
                                    "printf '%s\\n' \"$last\" >> '" + QFile::encodeName(handed) + "'\n"
                                    "cat \"$last\" > '" + QFile::encodeName(handed) + ".copy'\n"
                                    "printf '<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"4\">"
                                    "<rect width=\"8\" height=\"4\" fill=\"red\"/></svg>'\n");
    ASSERT_EQ(chmod(QFile::encodeName(converter).constData(), 0755), 0);
    ChildProcess loading([&] {
        const QByteArray path = QFile::encodeName(converters) + ':' + qgetenv("PATH");
        setenv("PATH", path.constData(), 1);
        const QImage image = Pictures::load(picture);
        return image.size() == QSize(192, 96) && near(image.pixelColor(96, 48), Qt::red) ? 0 : 1;
    });
    ASSERT_EQ(loading.result(), 0) << "the converter of the test was not the one that drew";
    const QList<QByteArray> lines = readBytes("handed").split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], "700 " + QByteArray::number(getuid()));
    const QString copy = QFile::decodeName(lines[1]);
    EXPECT_NE(QFileInfo(copy).canonicalFilePath(), QFileInfo(picture).canonicalFilePath());
    EXPECT_FALSE(copy.startsWith(folder())) << copy.toStdString();
    EXPECT_TRUE(readBytes("handed.copy").startsWith(redRectangleMetafile().left(28)));
}

// A file larger than any picture is not read: a picture followed by nothing up to a size past
// 256 MiB (a sparse file, which takes no room) gives none, though its picture comes first.
TEST_F(PicturesTest, AFileLargerThanAnyPictureIsNotRead)
{
    const QString path = write("huge.bmp", encoded(redAndBlue(), "BMP"));
    ASSERT_TRUE(QFile::resize(path, 1024 * 1024));
    EXPECT_EQ(Pictures::load(path).size(), QSize(16, 12)) << "what follows a picture is no harm to it";
    ASSERT_TRUE(QFile::resize(path, qint64(256) * 1024 * 1024 + 1));
    EXPECT_TRUE(Pictures::load(path).isNull());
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
