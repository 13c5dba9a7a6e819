/*
 * Gives the program's windows their fonts, colours and places: fonts set only the styles asked
 * for, the colour setters differ only in how many palette roles take the two colours, positions in
 * twips go through Twips to pixels, and labels and buttons get their caption and font in one call.
 */
#include "platform/WizardLook.h"

#include "platform/Twips.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace WizardLook {

namespace {

enum class Roles { Face, FaceAndButton, All };

// Turns on background filling so the Window colour is painted; Face sets only Window and
// WindowText, FaceAndButton adds Button, and All adds Base and Text so that text-entry fields take
// the colours too.
void colour(QWidget* widget, const QColor& background, const QColor& text, Roles roles)
{
    widget->setAutoFillBackground(true);
    // Starts from the widget's current palette, so every role not set here keeps the value it had.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    if (roles != Roles::Face)
        palette.setColor(QPalette::Button, background);
    if (roles == Roles::All) {
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::Text, text);
    }
    widget->setPalette(palette);
}

} // namespace

QFont font(const QString& family, double pointSize, int styles)
{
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
    // Always bold, with Underline added only when asked for.
    return font(QStringLiteral("Times New Roman"), pointSize, Bold | (underline ? Underline : Plain));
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
    // Without auto-fill the palette's Window colour would not be painted behind the widget.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
}

void placeTwips(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(Twips::toPx(left, top, width, height));
}

QLabel* makeLabel(QAnyStringView name, const QString& caption, const QFont& font, QWidget* parent)
{
    auto* label = named<QLabel>(name, parent, caption);
    label->setFont(font);
    return label;
}

QPushButton* makeButton(QAnyStringView name, const QString& caption, double pointSize, QWidget* parent)
{
    auto* button = named<QPushButton>(name, parent, caption);
    button->setFont(timesBold(pointSize));
    return button;
}

} // namespace WizardLook
