/*
 * Checks the font helpers. Fonts::install must make commonly used family names resolve to
 * installed faces. screenFonts must give a sorted, duplicate-free list without dot-prefixed names
 * or foundry brackets. familyName must strip a bracketed foundry only from a family that is
 * installed.
 */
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
    // Substitutions are only expected to hold after install has run.
    Fonts::install();
    QFont font(QString::fromUtf8(GetParam().asked));
    font.setPointSizeF(20.25);
    EXPECT_EQ(QFontInfo(font).family().toStdString(), GetParam().shown);
}

// Each requested name maps to the installed face that QFontInfo must report.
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
    // Sorting ignores case, so a case-insensitive sort of the list must leave it as it was.
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(fonts, sorted);
    QStringList unique = fonts;
    unique.removeDuplicates();
    EXPECT_EQ(fonts.size(), unique.size());
    // Names starting with a dot are left out of the list.
    for (const QString& f : fonts)
        EXPECT_FALSE(f.startsWith(QLatin1Char('.'))) << f.toStdString();
}

TEST(Fonts, AFamilyMadeByTwoFoundriesIsNamedByItsFamilyAlone)
{
    Fonts::install();
    const struct
    {
        const char* listed;
        const char* family;
    } cases[] = {
        {"C059 [UKWN]", "C059"},
        {"URW Gothic [urw]", "URW Gothic"},
        {"Nimbus Sans [URW ]", "Nimbus Sans"},
        {"Liberation Serif", "Liberation Serif"},
        {"DejaVu Sans", "DejaVu Sans"},
        // Brackets that name no foundry of an installed family belong to the name.
        {"No Such Family [urw]", "No Such Family [urw]"},
        {"[urw]", "[urw]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fonts::familyName(QString::fromUtf8(c.listed)).toStdString(), c.family) << c.listed;
}

TEST(Fonts, ScreenFontsListEachFamilyOnceByANameThatChoosesIt)
{
    Fonts::install();
    const QStringList fonts = Fonts::screenFonts();
    // No family is listed with a foundry suffix, even when two foundries supply it.
    for (const QString& family : fonts)
        EXPECT_FALSE(family.contains(QLatin1String(" ["))) << family.toStdString();
    // The test machine has these faces from two foundries each.
    for (const char* name : {"C059", "URW Gothic", "Nimbus Sans", "D050000L"}) {
        // Each of these families, made by two foundries on the test machine, must appear exactly
        // once.
        const QString family = QString::fromUtf8(name);
        EXPECT_EQ(fonts.count(family), 1) << name;
        // Printing with the name gives that family, from one of its foundries.
        EXPECT_EQ(Fonts::familyName(QFontInfo(QFont(family)).family()), family) << name;
    }
}
