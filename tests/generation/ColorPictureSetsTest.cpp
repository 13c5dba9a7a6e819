/*
 * Tests ColorPictureSets, which finds the colour-in picture sets in a folder. A set is named by
 * its region file, name.cs, which sits beside its drawing name.jpg and its coloured picture
 * nameC.jpg. names lists the sets. The file functions build each path and, when the files exist,
 * use the case the folder holds. unusableSetMessage tells whether a set's files can be read. The
 * helpers fill temporary folders with raw bytes or a small white JPEG.
 */
#include "generation/ColorPictureSets.h"

#include "support/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An ASSERT in a void helper ends only the helper, so on failure the test goes on with the
    // file missing.
    file.write(bytes);
}

void writeDrawing(const QString& path)
{
    // Writes a real, decodable JPEG, unlike the bytes that writeFile leaves under a .jpg name.
    QImage drawing(10, 10, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    ASSERT_TRUE(drawing.save(path, "JPG"));
}

} // namespace

TEST(ColorPictureSets, ListsEveryRegionFileByItsNameAlphabetically)
{
    QTemporaryDir dir;
    for (const char* file : {"rocket.cs", "Butterfly.cs", "apple.cs", "fish.jpg", "fishC.jpg", "notes.txt", "two words.cs",
                             "Boat.CS", "._fish.cs", ".cs"})
        writeFile(dir.filePath(QLatin1String(file)), "1\r\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.cs")));
    // No hidden file is a set: "._fish.cs" is what another computer leaves on a memory stick.
    EXPECT_EQ(ColorPictureSets::names(dir.path()), QStringList({"apple", "Boat", "Butterfly", "rocket", "two words"}));

    // A missing folder and an empty one both give an empty list.
    EXPECT_TRUE(ColorPictureSets::names(dir.filePath(QStringLiteral("missing"))).isEmpty());
    QTemporaryDir empty;
    EXPECT_TRUE(ColorPictureSets::names(empty.path()).isEmpty());
}

// Only the regular files of the folder itself: not a link among them, nor the files of a folder
// that another account's link leads to.
TEST(ColorPictureSets, ListsNoSetThroughALink)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("apple.cs")), "1\r\n");
    // A link to a set's own region file is still left out, because only regular files count.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("apple.cs")), dir.filePath(QStringLiteral("linked.cs"))));
    EXPECT_EQ(ColorPictureSets::names(dir.path()), QStringList{"apple"});

    QTemporaryDir other;
    // The folder reached through another account's link lists nothing, even though it holds
    // apple.cs.
    makeLinkAs(TeacherB, dir.path(), other.filePath(QStringLiteral("cs")));
    EXPECT_EQ(ColorPictureSets::names(other.filePath(QStringLiteral("cs"))), QStringList());
}

TEST(ColorPictureSets, TheFilesOfASet)
{
    // No such folder exists, so these paths are built from the name alone. The region file keeps
    // the name's blanks, while picturePath trims them.
    EXPECT_EQ(ColorPictureSets::drawingFile("/p/cs", "fish"), "/p/cs/fish.jpg");
    EXPECT_EQ(ColorPictureSets::colouredFile("/p/cs", "fish"), "/p/cs/fishC.jpg");
    EXPECT_EQ(ColorPictureSets::regionFile("/p/cs", " fish "), "/p/cs/ fish .cs");
    EXPECT_EQ(ColorPictureSets::picturePath("/p/cs", " fish "), "/p/cs/fish.jpg");
}

// A set named in capitals, or in any case, finds its files as the folder names them, its own
// name's case first.
TEST(ColorPictureSets, TheFilesOfASetInTheCaseTheFolderHolds)
{
    QTemporaryDir dir;
    for (const char* file : {"Boat.CS", "Boat.JPG", "BoatC.JPG", "kite.cs", "KITE.JPG", "kite.jpg", "Kitec.jpg"})
        writeFile(dir.filePath(QLatin1String(file)), "1\r\n");
    const QString cs = dir.path() + QLatin1Char('/');
    EXPECT_EQ(ColorPictureSets::regionFile(dir.path(), "Boat"), cs + "Boat.CS");
    EXPECT_EQ(ColorPictureSets::drawingFile(dir.path(), "Boat"), cs + "Boat.JPG");
    EXPECT_EQ(ColorPictureSets::colouredFile(dir.path(), "Boat"), cs + "BoatC.JPG");
    EXPECT_EQ(ColorPictureSets::picturePath(dir.path(), "Boat"), cs + "Boat.JPG");
    // Both KITE.JPG and kite.jpg exist, and the name's own case wins. Kitec.jpg matches only when
    // case is ignored, and it is still found.
    EXPECT_EQ(ColorPictureSets::drawingFile(dir.path(), "kite"), cs + "kite.jpg");
    EXPECT_EQ(ColorPictureSets::colouredFile(dir.path(), "kite"), cs + "Kitec.jpg");
}

TEST(ColorPictureSets, ASetIsUsableWhenItsDrawingAndRegionFileCanBeRead)
{
    QTemporaryDir dir;
    writeDrawing(dir.filePath(QStringLiteral("good.jpg")));
    writeFile(dir.filePath(QStringLiteral("good.cs")), "600\r\n900\r\n3\r\n14\r\n");
    writeFile(dir.filePath(QStringLiteral("nodrawing.cs")), "600\r\n900\r\n3\r\n14\r\n");
    writeFile(dir.filePath(QStringLiteral("broken.jpg")), "not a picture");
    writeFile(dir.filePath(QStringLiteral("broken.cs")), "600\r\n900\r\n3\r\n14\r\n");
    writeDrawing(dir.filePath(QStringLiteral("noregions.jpg")));
    writeDrawing(dir.filePath(QStringLiteral("Boat.JPG")));
    writeFile(dir.filePath(QStringLiteral("Boat.CS")), "600\r\n900\r\n3\r\n14\r\n");

    const struct
    {
        const char* name;
        QString message;
    } cases[] = {
        {"good", QString()},
        {"Boat", QString()},
        {"nodrawing", "The picture \"nodrawing\" cannot be used: the file nodrawing.jpg cannot be read. Please choose "
                      "another picture."},
        {"broken", "The picture \"broken\" cannot be used: the file broken.jpg cannot be read. Please choose another "
                   "picture."},
        {"noregions", "The picture \"noregions\" cannot be used: the file noregions.cs cannot be read. Please choose "
                      "another picture."},
    };
    // A usable set gives an empty message. Otherwise the message names the file that cannot be
    // read, whether it is missing like nodrawing.jpg or is not a picture like broken.jpg.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColorPictureSets::unusableSetMessage(dir.path(), QLatin1String(c.name)), c.message);
    }
}
