/*
 * Under the program's style, a group box given a face colour must paint exactly that colour, with
 * or without a title, and still draw its frame line. The inside is sampled through a contents rect
 * inset by 4 pixels on each side. The whole rectangle is sampled as well, so the colour has to win
 * even where the frame and title are drawn.
 */
#include "platform/FrameStyle.h"

#include "platform/WizardLook.h"
#include "support/GuiKit.h"

#include <QApplication>
#include <QGroupBox>

#include <gtest/gtest.h>

// The test program runs with the program's style, as the program does.
TEST(FrameStyle, AFrameShowsExactlyTheColourItIsGiven)
{
    // If the application's style were not FrameStyle, the colours checked would come from another
    // style, so the test stops here.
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
