/*
 * Builds the fonts, palettes and push buttons that the wizard's windows share. Both colour helpers
 * switch on background filling so that the Window colour is actually painted. Each then edits a
 * copy of the widget's palette and sets it back, so roles that are not named keep their current
 * colours.
 */
#include "setup/WizardLook.h"

#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace WizardLook {

QFont timesBold(double pointSize, bool underline)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    if (underline)
        font.setUnderline(true);
    return font;
}

void setColours(QWidget* widget, const QColor& background, const QColor& text, Roles roles)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    // WindowAndButton and All also colour the Button role; only All adds Base and Text, which
    // lists paint their item area and item text with.
    if (roles != Roles::WindowOnly)
        palette.setColor(QPalette::Button, background);
    if (roles == Roles::All) {
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::Text, text);
    }
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& background)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
}

QPushButton* makeButton(const QString& name, const QString& caption, double pointSize, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // The font's point size comes from the caller; timesBold is not underlined here.
    button->setFont(timesBold(pointSize));
    return button;
}

} // namespace WizardLook
