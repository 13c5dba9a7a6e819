#include "ShippedFiles.h"

#include "platform/Pictures.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

struct Picture
{
    const char* name;
    QSize size; // empty when the screen stretches it
};

const Picture Named[] = {
    {"keztitle.jpg", {}},
    {"mgrback.jpg", {}},
    {"kezback1.jpg", {}},
    {"kezback2.jpg", {}},
    {"zlsplash.jpg", {512, 332}}, // 7680 x 4980 twips, shown unstretched
    {"flashdirections.jpg", {}},
    {"condirections.jpg", {}},
    {"hwpreview.jpg", {}},
    {"pencil.jpg", {}},
};

const char* const ToolbarButtons[] = {
    "open-worksheet", "vocabulary-lists", "program-info", "help", "quit", "return-to-main",
    "add-word", "delete-word", "edit-word", "foreign", "rename-list", "save-and-quit", "cancel",
    "clipart", "quickword", "answers", "worksheet",
};

} // namespace

TEST(ShippedPictures, LoadAsJpegAtTheirSize)
{
    for (const Picture& p : Named) {
        SCOPED_TRACE(p.name);
        QFile file(ShippedFiles::path(QStringLiteral("images/") + QLatin1String(p.name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.read(2) == QByteArray("\xff\xd8")) << "not a JPEG file";
        const QImage image = Pictures::load(file.fileName());
        ASSERT_FALSE(image.isNull());
        if (!p.size.isEmpty()) {
            EXPECT_EQ(image.size(), p.size);
        }
    }
}

TEST(ShippedPictures, IncludeAnIconForEveryToolbarButton)
{
    for (const char* button : ToolbarButtons) {
        SCOPED_TRACE(button);
        const QImage icon(ShippedFiles::path(QStringLiteral("images/toolbar/") + QLatin1String(button) + QStringLiteral(".png")));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(32, 32));
    }
}

// The clip-art picker lists the images folder with the picture filter; the screens' own pictures
// stand there too.
TEST(ShippedPictures, IncludeADozenClipArtPictures)
{
    QSet<QString> screens;
    for (const Picture& p : Named)
        screens.insert(QLatin1String(p.name));
    screens.remove(QStringLiteral("pencil.jpg"));
    int clipArt = 0;
    const QDir images(ShippedFiles::path(QStringLiteral("images")));
    for (const QString& file : images.entryList({QStringLiteral("*.jpg")}, QDir::Files)) {
        if (screens.contains(file))
            continue;
        SCOPED_TRACE(file.toStdString());
        EXPECT_FALSE(Pictures::load(images.filePath(file)).isNull());
        ++clipArt;
    }
    EXPECT_GE(clipArt, 12);
}

TEST(ShippedHelp, IsPlainHtmlWhoseLinksAllResolve)
{
    const QString folder = ShippedFiles::path(QStringLiteral("kez-help"));
    QFile file(folder + QStringLiteral("/kezindex.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromLatin1(file.readAll());
    EXPECT_FALSE(page.contains(QLatin1String("<script"), Qt::CaseInsensitive));
    EXPECT_FALSE(page.contains(QLatin1String("http:"), Qt::CaseInsensitive));
    EXPECT_FALSE(page.contains(QLatin1String("https:"), Qt::CaseInsensitive));

    QSet<QString> ids;
    const QRegularExpression id(QStringLiteral("id=\"([^\"]+)\""));
    for (auto it = id.globalMatch(page); it.hasNext();)
        ids.insert(it.next().captured(1));
    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
    int links = 0;
    for (auto it = link.globalMatch(page); it.hasNext();) {
        const QString target = it.next().captured(1);
        SCOPED_TRACE(target.toStdString());
        ++links;
        if (target.startsWith(QLatin1Char('#'))) {
            EXPECT_TRUE(ids.contains(target.mid(1)));
        } else {
            EXPECT_TRUE(QFile::exists(folder + QLatin1Char('/') + target.section(QLatin1Char('#'), 0, 0)));
        }
    }
    EXPECT_GT(links, 0);
    for (const char* section : {"start", "lists", "activities", "worksheet", "saving"})
        EXPECT_TRUE(ids.contains(QLatin1String(section))) << section;
}
