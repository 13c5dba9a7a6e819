/*
 * Builds the fonts, palettes and named controls that the program's windows share. Each colouring
 * turns on autoFillBackground so that the Window colour is actually painted. It edits a copy of
 * the widget's palette and then sets it back.
 */
#include "platform/windows/WizardLook.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace WizardLook {

namespace {

// How far colour() goes: Face sets Window and WindowText, FaceAndButton adds Button, and All adds
// Base and Text too.
enum class Roles { Face, FaceAndButton, All };

// The text colour of an enabled control only: a disabled one, and every control inside that
// inherits the colour, keeps the platform's grey text.
void setEnabledText(QPalette& palette, QPalette::ColorRole role, const QColor& text)
{
    // The Disabled group is left untouched so it keeps its grey. Both Active and Inactive are set
    // so the text colour holds whether or not the window has focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, text);
}

void colour(QWidget* widget, const QColor& background, const QColor& text, Roles roles)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    setEnabledText(palette, QPalette::WindowText, text);
    if (roles != Roles::Face)
        palette.setColor(QPalette::Button, background);
    if (roles == Roles::All) {
        palette.setColor(QPalette::Base, background);
        setEnabledText(palette, QPalette::Text, text);
    }
    widget->setPalette(palette);
}

} // namespace

QFont font(const QString& family, double pointSize, int styles)
{
    // QFont(family) starts from default size and styles; the point size then replaces the default.
    QFont made(family);
    made.setPointSizeF(pointSize);
    // Only the styles asked for are set, so the rest still follow where the font is used.
    if (styles & Bold)
        made.setBold(true);
    if (styles & Italic)
        made.setItalic(true);
    if (styles & Underline)
        made.setUnderline(true);
    return made;
}

QFont timesBold(double pointSize, bool underline)
{
    // Example: timesBold(14.25, true) gives Times New Roman at 14.25 pt with styles Bold |
    // Underline, that is 5.
    return font(QStringLiteral("Times New Roman"), pointSize, Bold | (underline ? Underline : Plain));
}

void usePlatformFont(QWidget* control)
{
    QFont platform = font(QStringLiteral("MS Sans Serif"), 8.25);
    // Every property its own, so that nothing of the parent's font reaches it.
    platform.setResolveMask(QFont::AllPropertiesResolved);
    control->setFont(platform);
}

void setColours(QWidget* widget, const QColor& background, const QColor& text)
{
    colour(widget, background, text, Roles::All);
}

void setFaceColours(QWidget* widget, const QColor& background, const QColor& text)
{
    colour(widget, background, text, Roles::Face);
}

void setFaceAndButtonColours(QWidget* widget, const QColor& background, const QColor& text)
{
    colour(widget, background, text, Roles::FaceAndButton);
}

void setBackground(QWidget* widget, const QColor& background)
{
    // Unlike colour(), this leaves the text roles and the other background roles as the widget had
    // them.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
}

void useDesktopColours(QWidget* bar)
{
    bar->setAutoFillBackground(true);
    // Every role set, so that none is taken from the window.
    const QPalette desktop = QApplication::palette();
    QPalette own;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            // NoRole names no colour, so it is skipped while every other group and role is copied.
            if (r != QPalette::NoRole)
                own.setBrush(g, r, desktop.brush(g, r));
        }
    bar->setPalette(own);
}

void placeTwips(QWidget* widget, double left, double top, double width, double height)
{
    // Twips::toPx converts all four values into one pixel rectangle.
    widget->setGeometry(Twips::toPx(left, top, width, height));
}

QLabel* makeLabel(QAnyStringView name, const QString& caption, const QFont& font, QWidget* parent)
{
    // named() builds QLabel(caption, parent) and sets the object name before the font is applied.
    auto* label = named<QLabel>(name, parent, caption);
    label->setFont(font);
    return label;
}

QPushButton* makeButton(QAnyStringView name, const QString& caption, double pointSize, QWidget* parent)
{
    auto* button = named<QPushButton>(name, parent, caption);
    // The button takes timesBold without underline.
    button->setFont(timesBold(pointSize));
    return button;
}

} // namespace WizardLook
