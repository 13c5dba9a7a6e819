/*
 * Checks two SignFormat mappings: the content code that follows from which preview labels are
 * visible, and the conversion between a QColor and a packed number.
 */
#include "setup/SignFormat.h"

#include <gtest/gtest.h>

TEST(SignFormat, ContentFollowsTheVisiblePreviewLabels)
{
    // Both labels visible gives 1, only the first gives 2, only the second gives 3, and neither
    // gives no code.
    EXPECT_EQ(SignFormat::contentFor(true, true), std::optional<int16_t>(1));
    EXPECT_EQ(SignFormat::contentFor(true, false), std::optional<int16_t>(2));
    EXPECT_EQ(SignFormat::contentFor(false, true), std::optional<int16_t>(3));
    EXPECT_EQ(SignFormat::contentFor(false, false), std::nullopt);
}

TEST(SignFormat, ColourNumbersHoldRedInTheLowByte)
{
    struct Case
    {
        QColor color;
        uint32_t number;
    };
    // Red is in the low byte, green in the next and blue in the third, so QColor(1, 2, 3) packs to
    // 0x030201 and unpacks to the same colour.
    for (const Case& c : {Case{Qt::black, 0}, Case{QColor(255, 0, 0), 0xFF}, Case{QColor(0, 0, 255), 0xFF0000},
                          Case{QColor(0, 255, 0), 0xFF00}, Case{QColor(1, 2, 3), 0x030201}}) {
        EXPECT_EQ(SignFormat::colorNumber(c.color), c.number) << c.color.name().toStdString();
        EXPECT_EQ(SignFormat::colorOfNumber(c.number), c.color) << c.number;
    }
}
