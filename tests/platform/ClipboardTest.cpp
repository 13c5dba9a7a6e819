/*
 * Checks that the Clipboard helpers hold one thing at a time, text or a picture, and that a
 * setting replaces the one before it. The checks also cover empty text or a null picture, which
 * count as nothing. Changes made straight through QGuiApplication's clipboard must show up in what
 * the helpers report.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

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
    // Setting a picture must clear the earlier text, not keep both.
    EXPECT_FALSE(Clipboard::hasText()) << "a picture replaces the text";
    const QImage back = Clipboard::picture();
    ASSERT_EQ(back.size(), QSize(8, 5));
    EXPECT_EQ(back.pixelColor(3, 2), QColor(Qt::red));

    Clipboard::clear();
    EXPECT_FALSE(Clipboard::hasText());
    EXPECT_FALSE(Clipboard::hasPicture());
    // Once cleared, the getters give a null picture and empty text rather than failing.
    EXPECT_TRUE(Clipboard::picture().isNull());
    EXPECT_TRUE(Clipboard::text().isEmpty());
}

TEST(Clipboard, EmptyTextIsNoText)
{
    // Setting empty text or a null image must not make the clipboard report content.
    Clipboard::setText(QString());
    EXPECT_FALSE(Clipboard::hasText());
    Clipboard::setPicture(QImage());
    EXPECT_FALSE(Clipboard::hasPicture());
}

// A text box's own copy, or another program, changes the clipboard without these functions.
TEST(Clipboard, SeesAChangeMadeAroundIt)
{
    Clipboard::setText(QStringLiteral("the cat"));
    // The change goes round the helpers, so they must read the system clipboard each time rather
    // than remember their own last setting.
    QGuiApplication::clipboard()->setImage(redPicture());
    EXPECT_FALSE(Clipboard::hasText());
    EXPECT_TRUE(Clipboard::text().isEmpty());
    EXPECT_TRUE(Clipboard::hasPicture());
    EXPECT_EQ(Clipboard::picture().size(), QSize(8, 5));

    Clipboard::setPicture(redPicture());
    QGuiApplication::clipboard()->setText(QStringLiteral("the dog"));
    EXPECT_TRUE(Clipboard::hasText());
    EXPECT_EQ(Clipboard::text(), QStringLiteral("the dog"));
    EXPECT_FALSE(Clipboard::hasPicture());
    EXPECT_TRUE(Clipboard::picture().isNull());

    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(Clipboard::hasText());
    EXPECT_FALSE(Clipboard::hasPicture());
}
