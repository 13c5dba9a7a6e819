#include "platform/Fonts.h"

#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {
struct Substitution
{
    const char* asked;
    const char* shown;
};

class FontsResolve : public ::testing::TestWithParam<Substitution>
{
};
}

TEST_P(FontsResolve, ToAnInstalledFace)
{
    Fonts::install();
    QFont font(QString::fromUtf8(GetParam().asked));
    font.setPointSizeF(20.25);
    EXPECT_EQ(QFontInfo(font).family().toStdString(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Faces, FontsResolve,
                         ::testing::Values(Substitution{"Primer Print", "Andika"},
                                           Substitution{"Times New Roman", "Liberation Serif"},
                                           Substitution{"Courier New", "Liberation Mono"},
                                           Substitution{"Arial", "Liberation Sans"}));

TEST(Fonts, ScreenFontsAreSortedAndNameTheWindowsFaces)
{
    const QStringList fonts = Fonts::screenFonts();
    EXPECT_TRUE(fonts.contains("Times New Roman"));
    EXPECT_TRUE(fonts.contains("Courier New"));
    EXPECT_TRUE(fonts.contains("Liberation Serif"));
    QStringList sorted = fonts;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(fonts, sorted);
    QStringList unique = fonts;
    unique.removeDuplicates();
    EXPECT_EQ(fonts.size(), unique.size());
    for (const QString& f : fonts)
        EXPECT_FALSE(f.startsWith(QLatin1Char('.'))) << f.toStdString();
}
