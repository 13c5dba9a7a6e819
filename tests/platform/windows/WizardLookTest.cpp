/*
 * Checks the WizardLook helpers that give wizard screens their fonts, colours and named controls.
 * The font tests compare family, size and each style flag with what was asked for. The colouring
 * tests take a widget's palette before and after each colouring and compare exactly which roles
 * changed. The rendering tests capture controls on screen and measure the darkest pixel of each
 * caption to check enabled and disabled text. Each case builds fresh widgets and shares only the
 * two fixed colours, so the tests need no call order.
 */
#include "platform/windows/WizardLook.h"

#include "support/GuiKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// These are the colours each colouring case expects in the roles it changes; setBackground uses
// only Background.
const QColor Background(12, 34, 56);
const QColor Ink(200, 100, 50);

} // namespace

TEST(WizardLook, FontsCarryOnlyTheStylesAskedFor)
{
    // Each case pairs a bitwise OR of WizardLook style flags with the three flags the font must
    // report; for example, Italic | Underline must give italic and underline but not bold.
    struct Case { int styles; bool bold; bool italic; bool underline; };
    const Case cases[] = {
        {WizardLook::Plain, false, false, false},
        {WizardLook::Bold, true, false, false},
        {WizardLook::Bold | WizardLook::Italic, true, true, false},
        {WizardLook::Italic | WizardLook::Underline, false, true, true},
    };
    for (const Case& c : cases) {
        // The fractional size 27.75 checks that pointSizeF keeps the value as given.
        const QFont font = WizardLook::font(QStringLiteral("Courier New"), 27.75, c.styles);
        EXPECT_EQ(font.family(), QStringLiteral("Courier New"));
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 27.75);
        // Streaming c.styles labels a failure with the flag value of the case that failed.
        EXPECT_EQ(font.bold(), c.bold) << c.styles;
        EXPECT_EQ(font.italic(), c.italic) << c.styles;
        EXPECT_EQ(font.underline(), c.underline) << c.styles;
    }
    // A style left out is not fixed: the font still takes it from where it is used.
    EXPECT_FALSE(WizardLook::font(QStringLiteral("Arial"), 10).resolveMask() & QFont::StyleResolved);
}

TEST(WizardLook, TimesBoldIsUnderlinedOnlyOnRequest)
{
    const QFont plain = WizardLook::timesBold(14.25);
    EXPECT_EQ(plain.family(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(plain.pointSizeF(), 14.25);
    EXPECT_TRUE(plain.bold());
    EXPECT_FALSE(plain.underline());
    // Passing true as the second argument is what adds the underline; without it the font is not
    // underlined.
    EXPECT_TRUE(WizardLook::timesBold(18, true).underline());
}

namespace {

using Roles = QList<QPalette::ColorRole>;

// The roles, of those the colourings may touch, whose colour differs between the palettes, in enum order.
Roles changedRoles(const QPalette& before, const QPalette& after)
{
    Roles changed;
    // Only the five roles the colourings are expected to touch are compared.
    for (QPalette::ColorRole role :
         {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button}) {
        if (before.color(role) != after.color(role))
            changed.append(role);
    }
    // The loop visits Window first, but Window has the largest enum value of these roles, so
    // sorting puts the result in enum order to match the sorted expectation.
    std::sort(changed.begin(), changed.end());
    return changed;
}

} // namespace

TEST(WizardLook, EachColouringColoursItsOwnParts)
{
    using Colouring = std::function<void(QWidget*)>;
    // Each case names a colouring, the roles that must take Background and the roles that must
    // take Ink; together these are every role the case allows to change.
    struct Case { const char* name; Colouring colour; Roles background; Roles text; };
    const Case cases[] = {
        {"setColours", [](QWidget* w) { WizardLook::setColours(w, Background, Ink); },
         {QPalette::Window, QPalette::Base, QPalette::Button}, {QPalette::WindowText, QPalette::Text}},
        {"setFaceAndButtonColours", [](QWidget* w) { WizardLook::setFaceAndButtonColours(w, Background, Ink); },
         {QPalette::Window, QPalette::Button}, {QPalette::WindowText}},
        {"setFaceColours", [](QWidget* w) { WizardLook::setFaceColours(w, Background, Ink); },
         {QPalette::Window}, {QPalette::WindowText}},
        {"setBackground", [](QWidget* w) { WizardLook::setBackground(w, Background); }, {QPalette::Window}, {}},
    };
    for (const Case& c : cases) {
        QWidget widget;
        QPalette inked = widget.palette();
        inked.setColor(QPalette::WindowText, Qt::green); // setBackground must leave it
        widget.setPalette(inked);
        // The baseline is read after WindowText is set to green. setBackground leaving WindowText
        // alone then shows as no change, while the other colourings show it changing to Ink.
        const QPalette before = widget.palette();
        c.colour(&widget);
        const QPalette after = widget.palette();
        // Every colouring must turn on autoFillBackground; without it Qt does not paint the Window
        // colour behind the widget.
        EXPECT_TRUE(widget.autoFillBackground()) << c.name;
        // QList operator+ joins the two lists. For setFaceAndButtonColours, Window, Button and
        // WindowText sort to WindowText, Button, Window.
        Roles expected = c.background + c.text;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(changedRoles(before, after), expected) << c.name;
        for (QPalette::ColorRole role : c.background)
            EXPECT_EQ(after.color(role), Background) << c.name << " " << int(role);
        for (QPalette::ColorRole role : c.text)
            EXPECT_EQ(after.color(role), Ink) << c.name << " " << int(role);
    }
}

TEST(WizardLook, DefaultTextColourIsBlack)
{
    QWidget widget;
    // Called without a text colour, setColours must put black in both text roles.
    WizardLook::setColours(&widget, Background);
    EXPECT_EQ(widget.palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(widget.palette().color(QPalette::Text), QColor(Qt::black));
}

TEST(WizardLook, NamedControlsTakeTheirNameParentAndConstructorArguments)
{
    QWidget parent;
    // named forwards any extra arguments to the control's constructor, here the label's text. It
    // accepts a QString name as well as a C string and also builds a non-widget QObject such as
    // QTimer.
    auto* label = WizardLook::named<QLabel>("Label1", &parent, QStringLiteral("Choose"));
    auto* box = WizardLook::named<QCheckBox>(QStringLiteral("Check%1").arg(3), &parent);
    auto* timer = WizardLook::named<QTimer>("Timer1", &parent);
    EXPECT_EQ(label->parent(), &parent);
    EXPECT_EQ(label->objectName(), QStringLiteral("Label1"));
    EXPECT_EQ(label->text(), QStringLiteral("Choose"));
    EXPECT_EQ(box->objectName(), QStringLiteral("Check3"));
    EXPECT_EQ(timer->parent(), &parent);
    // findChild by the given name proves that the name was set on the exact object returned.
    EXPECT_EQ(parent.findChild<QTimer*>(QStringLiteral("Timer1")), timer);
}

TEST(WizardLook, LabelsAndButtonsTakeTheirNameCaptionAndFont)
{
    QWidget parent;
    // The label takes whatever font it is given, so the underlined timesBold font shows through.
    // The button takes only a point size and gets a bold font of that size in the timesBold
    // family.
    QLabel* label = WizardLook::makeLabel("Label3", QStringLiteral("Language:"), WizardLook::timesBold(18, true), &parent);
    EXPECT_EQ(label->parent(), &parent);
    EXPECT_EQ(label->objectName(), QStringLiteral("Label3"));
    EXPECT_EQ(label->text(), QStringLiteral("Language:"));
    EXPECT_TRUE(label->font().underline());

    QPushButton* button = WizardLook::makeButton("Command4", QStringLiteral("Go"), 18, &parent);
    EXPECT_EQ(button->parent(), &parent);
    EXPECT_EQ(button->objectName(), QStringLiteral("Command4"));
    EXPECT_EQ(button->text(), QStringLiteral("Go"));
    EXPECT_EQ(button->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 18);
    EXPECT_TRUE(button->font().bold());
}

TEST(WizardLook, ADisabledControlShowsGreyTextUnderEveryColouring)
{
    const QColor Background(255, 255, 192); // light, as the screens' options lie on
    using Colouring = std::function<void(QWidget* frame, QWidget* control)>;
    // Five colourings, applied either to the enclosing frame or to the control itself, must each
    // still let a disabled caption render in the platform's grey.
    const struct
    {
        const char* name;
        Colouring colour;
    } colourings[] = {
        {"frame's face", [&](QWidget* frame, QWidget*) { WizardLook::setFaceColours(frame, Background, Qt::black); }},
        {"frame's face and buttons",
         [&](QWidget* frame, QWidget*) { WizardLook::setFaceAndButtonColours(frame, Background, Qt::black); }},
        {"frame in every role", [&](QWidget* frame, QWidget*) { WizardLook::setColours(frame, Background); }},
        {"the control's own", [&](QWidget*, QWidget* control) { WizardLook::setColours(control, Background); }},
        {"the control's face and button",
         [&](QWidget*, QWidget* control) { WizardLook::setFaceAndButtonColours(control, Background, Qt::black); }},
    };
    // The platform's disabled text lightness is the yardstick. If it is 64 or darker, grey cannot
    // be told from black, so the test stops.
    const int disabledGrey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText).lightness();
    ASSERT_GT(disabledGrey, 64) << "the platform's disabled text is grey";
    for (const auto& c : colourings) {
        // A fresh frame is built for each enabled state so that no palette from an earlier run
        // carries over.
        for (const bool enabled : {true, false}) {
            QFrame frame;
            frame.resize(600, 120);
            auto* option = new QRadioButton(QStringLiteral("Definition (Recommended)"), &frame);
            auto* box = new QCheckBox(QStringLiteral("Show Typed Definition"), &frame);
            box->move(0, 60);
            for (QAbstractButton* control : std::initializer_list<QAbstractButton*>{option, box}) {
                control->setFont(WizardLook::timesBold(20.25));
                control->adjustSize();
                c.colour(&frame, control);
                // setEnabled comes after the colouring, so the shot shows the colour the disabled
                // state takes under that palette.
                control->setEnabled(enabled);
                // The darkest pixel inside the caption rectangle stands for the text colour.
                // Enabled text must be below 40 lightness; disabled text must be no more than 8
                // darker than the platform grey, so a grey of 128 accepts 120 or lighter.
                const QColor darkest = Gui::darkestColour(Gui::shot(control), Gui::captionRect(control));
                if (enabled)
                    EXPECT_LT(darkest.lightness(), 40) << c.name << ": " << control->text().toStdString();
                else
                    EXPECT_GE(darkest.lightness(), disabledGrey - 8) << c.name << ": " << control->text().toStdString();
            }
        }
    }
}

TEST(WizardLook, ABoxWithoutAFontOfItsOwnTakesTheWindowsControlFont)
{
    QFrame panel;
    // Without usePlatformFont, the box would inherit the panel's bold font.
    panel.setFont(WizardLook::timesBold(12));
    auto* box = new QComboBox(&panel);
    box->addItem(QStringLiteral("Times New Roman"));
    // After this call the box must show the fixed Windows control family at 8.25 points, whatever
    // its parent's font.
    WizardLook::usePlatformFont(box);
    EXPECT_EQ(box->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 8.25);
    EXPECT_FALSE(box->font().bold()) << "nothing of the panel's font";
    // Set later, the panel's font still does not reach it.
    panel.setFont(WizardLook::font(QStringLiteral("Courier New"), 20, WizardLook::Italic));
    EXPECT_EQ(box->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_FALSE(box->font().italic());
}
