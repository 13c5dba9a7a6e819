#pragma once

#include <QColor>
#include <QFont>

class QPushButton;
class QString;
class QWidget;

// The look the wizard's windows share.
namespace WizardLook {

// Which palette roles setColours fills in.
enum class Roles {
    // Window, Base and Button take the background; WindowText and Text the text colour.
    All,
    // Window and Button take the background; WindowText the text colour.
    WindowAndButton,
    // Window takes the background; WindowText the text colour.
    WindowOnly,
};

// "Times New Roman" bold in the size given, underlined on request.
QFont timesBold(double pointSize, bool underline = false);
// Background and text colour of a label, list or button.
void setColours(QWidget* widget, const QColor& background, const QColor& text = Qt::black, Roles roles = Roles::All);
// Fills the widget's background with the colour and leaves every other palette role alone.
void setBackground(QWidget* widget, const QColor& background);
// A push button named `name` showing `caption` in timesBold(pointSize).
QPushButton* makeButton(const QString& name, const QString& caption, double pointSize, QWidget* parent);

} // namespace WizardLook
