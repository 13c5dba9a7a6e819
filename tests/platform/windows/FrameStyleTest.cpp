#include "platform/windows/FrameStyle.h"

#include "platform/windows/WizardLook.h"
#include "support/GuiKit.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>

#include <gtest/gtest.h>

// The test program runs with the program's style, as the program does.
TEST(FrameStyle, AFrameShowsExactlyTheColourItIsGiven)
{
    ASSERT_NE(dynamic_cast<FrameStyle*>(QApplication::style()), nullptr);
    const QColor colours[] = {Qt::white, QColor(255, 255, 192), QColor(192, 192, 255), QColor(0xC0, 0xFF, 0xC0)};
    for (const QColor& colour : colours) {
        for (const QString& title : {QString(), QStringLiteral("Format Your Flash Cards Below")}) {
            QGroupBox frame(title);
            frame.setFont(WizardLook::timesBold(12));
            frame.resize(400, 200);
            WizardLook::setFaceColours(&frame, colour, Qt::black);
            const QImage shot = Gui::shot(&frame);
            const QRect inside = frame.contentsRect().adjusted(4, 4, -4, -4);
            EXPECT_EQ(Gui::commonestColour(shot, inside), colour) << colour.name().toStdString();
            EXPECT_EQ(Gui::commonestColour(shot, frame.rect()), colour) << colour.name().toStdString();
            // The frame still draws its line.
            EXPECT_NE(shot.pixelColor(frame.width() / 2, frame.height() - 2), colour) << colour.name().toStdString();
        }
    }
}

namespace {

bool isInk(const QImage& shot, int x, int y)
{
    return qGray(shot.pixel(x, y)) < 128;
}

} // namespace

// The caption stands on the frame's top line a few pixels in from its left edge, the line broken
// behind it; an underlined caption keeps its underline off the letters' feet, so that the
// descenders ("g", "p") cross it instead of vanishing under it.
TEST(FrameStyle, ACaptionStandsOnTheTopLineAndItsUnderlineLeavesTheDescenders)
{
    const struct {
        double points;
        bool underlined;
    } fonts[] = {{9.75, true}, {12, false}, {15.75, true}, {20.25, true}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.points);
        QGroupBox frame(QStringLiteral("Printing Options"));
        frame.setFont(WizardLook::timesBold(f.points, f.underlined));
        frame.resize(500, 200);
        const QColor ground(192, 192, 255);
        WizardLook::setFaceColours(&frame, ground, Qt::black);
        const QImage shot = Gui::shot(&frame);
        const QRect caption = Gui::frameCaptionRect(&frame);

        // The top line: the first row that is not the ground at the frame's middle.
        int line = 0;
        while (line < shot.height() && shot.pixelColor(frame.width() / 2, line) == ground)
            ++line;
        EXPECT_GT(line, caption.top()) << "the line runs above the caption";
        EXPECT_LT(line, caption.bottom()) << "the line runs below the caption";
        EXPECT_GE(caption.left(), 4);
        EXPECT_LE(caption.left(), 12);
        EXPECT_NE(shot.pixelColor(caption.left() - 3, line), ground) << "the line reaches the caption";
        EXPECT_EQ(shot.pixelColor(caption.left() - 1, line), ground) << "the line is not broken before the caption";
        EXPECT_EQ(shot.pixelColor(caption.right() + 1, line), ground) << "the line is not broken after the caption";
        EXPECT_NE(shot.pixelColor(caption.right() + 4, line), ground) << "the line goes on after the caption";
        if (!f.underlined)
            continue;

        // The underline: the lowest rows that ink crosses from one end of the caption to the other.
        const int width = caption.width();
        const auto inkIn = [&](int y) {
            int ink = 0;
            for (int x = caption.left(); x <= caption.right(); ++x)
                ink += isInk(shot, x, y);
            return ink;
        };
        const auto crossed = [&](int y) { return inkIn(y) >= width * 9 / 10; };
        int bottom = caption.bottom();
        while (bottom > caption.top() && !crossed(bottom))
            --bottom;
        int top = bottom;
        while (top > caption.top() && crossed(top - 1))
            --top;
        ASSERT_GT(top, caption.top()) << "no underline";
        EXPECT_LT(inkIn(top - 1), width / 5) << "the underline lies on the letters' feet";
        EXPECT_GT(inkIn(bottom + 1), 0) << "no descender shows below the underline";
    }
}
