#include "platform/Clipboard.h"

#include <gtest/gtest.h>

namespace {
QImage redPicture()
{
    QImage image(8, 5, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}
}

TEST(Clipboard, HoldsTextThenAPictureThenNothing)
{
    Clipboard::setText(QStringLiteral("the cat"));
    EXPECT_TRUE(Clipboard::hasText());
    EXPECT_FALSE(Clipboard::hasPicture());
    EXPECT_EQ(Clipboard::text(), QStringLiteral("the cat"));

    Clipboard::setPicture(redPicture());
    EXPECT_TRUE(Clipboard::hasPicture());
    EXPECT_FALSE(Clipboard::hasText()) << "a picture replaces the text";
    const QImage back = Clipboard::picture();
    ASSERT_EQ(back.size(), QSize(8, 5));
    EXPECT_EQ(back.pixelColor(3, 2), QColor(Qt::red));

    Clipboard::clear();
    EXPECT_FALSE(Clipboard::hasText());
    EXPECT_FALSE(Clipboard::hasPicture());
    EXPECT_TRUE(Clipboard::picture().isNull());
    EXPECT_TRUE(Clipboard::text().isEmpty());
}

TEST(Clipboard, EmptyTextIsNoText)
{
    Clipboard::setText(QString());
    EXPECT_FALSE(Clipboard::hasText());
    Clipboard::setPicture(QImage());
    EXPECT_FALSE(Clipboard::hasPicture());
}
