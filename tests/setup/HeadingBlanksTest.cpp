#include "setup/HeadingBlanks.h"

#include <gtest/gtest.h>

TEST(HeadingBlanks, LinesByTheNumberOfTickedBlanks)
{
    const QString u28(28, QLatin1Char('_'));
    const QString u30(30, QLatin1Char('_'));
    const QString u32(32, QLatin1Char('_'));
    const QString b20(20, QLatin1Char(' '));
    const QString b16(16, QLatin1Char(' '));
    struct Case { QStringList ticked; QString line1; QString line2; };
    const Case cases[] = {
        {{}, "", ""},
        {{"Class:"}, "Class:" + u28, ""},
        {{"Name:", "Date:"}, "Name:" + u28 + b20 + "Date:" + u30, ""},
        {{"Name:", "Date:", "Class:"}, "Name:" + u28 + b20 + "Date:" + u30, "Class:" + u30},
        {{"Nom:", "Date:", "Classe:", "Heure:"}, "Nom:" + u28 + b20 + "Date:" + u30, "Classe:" + u30 + b16 + "Heure:" + u32},
    };
    for (const Case& c : cases) {
        const HeadingBlanksLines lines = BuildHeadingBlanks(c.ticked);
        EXPECT_EQ(lines.line1, c.line1) << c.ticked.join(',').toStdString();
        EXPECT_EQ(lines.line2, c.line2) << c.ticked.join(',').toStdString();
    }
}
