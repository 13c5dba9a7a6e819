/*
 * Checks the look helpers: the bold font helper with its optional underline, setColours for each
 * role choice and for its default, setBackground, and makeButton. The colour tests read the
 * palette before and after each call and compare the two through changedRoles. A role that should
 * have stayed but was set, among the five it watches, shows up as an extra entry.
 */
#include "setup/WizardLook.h"

#include <QList>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Two distinct colours, so a role given the ink instead of the background, or the reverse, is
// caught.
const QColor Background(12, 34, 56);
const QColor Ink(200, 100, 50);

} // namespace

TEST(WizardLook, TimesBoldIsUnderlinedOnlyOnRequest)
{
    // A fractional size, so a size rounded to whole points would fail.
    const QFont plain = WizardLook::timesBold(14.25);
    EXPECT_EQ(plain.family(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(plain.pointSizeF(), 14.25);
    EXPECT_TRUE(plain.bold());
    EXPECT_FALSE(plain.underline());
    EXPECT_TRUE(WizardLook::timesBold(18, true).underline());
}

namespace {

using Roles = QList<QPalette::ColorRole>;

// The roles, of those setColours may touch, whose colour differs between the palettes, in enum order.
Roles changedRoles(const QPalette& before, const QPalette& after)
{
    // Only these five roles are compared; ButtonText, for one, could change without being seen
    // here.
    Roles changed;
    for (QPalette::ColorRole role :
         {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button}) {
        if (before.color(role) != after.color(role))
            changed.append(role);
    }
    // Sorted so the result matches an expected list however that list was built.
    std::sort(changed.begin(), changed.end());
    return changed;
}

} // namespace

TEST(WizardLook, EachRoleChoiceColoursItsOwnParts)
{
    struct Case { WizardLook::Roles roles; Roles background; Roles text; };
    // All sets the window, base and button backgrounds and both text roles. WindowAndButton leaves
    // Base and Text alone, and WindowOnly sets just Window and WindowText.
    const Case cases[] = {
        {WizardLook::Roles::All, {QPalette::Window, QPalette::Base, QPalette::Button},
         {QPalette::WindowText, QPalette::Text}},
        {WizardLook::Roles::WindowAndButton, {QPalette::Window, QPalette::Button}, {QPalette::WindowText}},
        {WizardLook::Roles::WindowOnly, {QPalette::Window}, {QPalette::WindowText}},
    };
    for (const Case& c : cases) {
        QWidget widget;
        const QPalette before = widget.palette();
        WizardLook::setColours(&widget, Background, Ink, c.roles);
        const QPalette after = widget.palette();
        // Every choice turns on background filling, without which a child widget does not paint
        // its Window colour.
        EXPECT_TRUE(widget.autoFillBackground());
        // Background and text roles are merged and sorted the way changedRoles sorts its result.
        Roles expected = c.background + c.text;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(changedRoles(before, after), expected) << int(c.roles);
        for (QPalette::ColorRole role : c.background)
            EXPECT_EQ(after.color(role), Background) << int(c.roles) << " " << int(role);
        for (QPalette::ColorRole role : c.text)
            EXPECT_EQ(after.color(role), Ink) << int(c.roles) << " " << int(role);
    }
}

// Passing no role choice must give the same palette as passing All.
TEST(WizardLook, AllRolesIsTheChoiceLeftOut)
{
    QWidget plain;
    QWidget all;
    WizardLook::setColours(&plain, Background, Ink);
    WizardLook::setColours(&all, Background, Ink, WizardLook::Roles::All);
    EXPECT_EQ(plain.palette(), all.palette());
}

TEST(WizardLook, BackgroundTouchesTheWindowColourOnly)
{
    QWidget widget;
    // The text colour is set first, so any change setBackground makes to WindowText would show as
    // a changed role.
    QPalette inked = widget.palette();
    inked.setColor(QPalette::WindowText, Ink);
    widget.setPalette(inked);
    const QPalette before = widget.palette();
    WizardLook::setBackground(&widget, Background);
    EXPECT_TRUE(widget.autoFillBackground());
    EXPECT_EQ(changedRoles(before, widget.palette()), Roles{QPalette::Window});
    EXPECT_EQ(widget.palette().color(QPalette::Window), Background);
}

TEST(WizardLook, ButtonTakesItsNameCaptionAndFont)
{
    QWidget parent;
    QPushButton* button = WizardLook::makeButton(QStringLiteral("Command4"), QStringLiteral("Go"), 18, &parent);
    // With the parent set, Qt's parent widget owns the button and frees it.
    EXPECT_EQ(button->parent(), &parent);
    EXPECT_EQ(button->objectName(), QStringLiteral("Command4"));
    EXPECT_EQ(button->text(), QStringLiteral("Go"));
    EXPECT_EQ(button->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 18);
    EXPECT_TRUE(button->font().bold());
}
