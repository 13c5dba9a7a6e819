/*
 * Checks that onLabelClick runs its action once for a left press and release over the label, but
 * not for the right button or for a release past the label's 200-pixel width.
 */
#include "platform/windows/LabelClick.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

TEST(LabelClick, ALeftClickOverTheLabelActsOnce)
{
    QLabel label(QStringLiteral("Common List Tasks"));
    label.resize(200, 30);
    int clicks = 0;
    onLabelClick(&label, [&] { ++clicks; });

    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(clicks, 0) << "the right button";
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(250, 10));
    EXPECT_EQ(clicks, 0) << "released beside the label";
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}
