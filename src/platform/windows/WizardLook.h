#pragma once

#include <QAnyStringView>
#include <QColor>
#include <QFont>

#include <utility>

class QLabel;
class QPushButton;
class QString;
class QWidget;

// The look the program's windows share: the one place fonts are made, the colourings of a
// control, and controls made with their object name.
//
// A control that a handler or a test refers to gets its object name where it is made, from the
// one string that also names its member, so tests find it with findChild:
//
//     Label1 = WizardLook::named<QLabel>("Label1", this, QStringLiteral("Choose the word list"));
//     TheLists = WizardLook::named<QListWidget>("TheLists", this);
//     Command3 = WizardLook::makeButton("Command3", QStringLiteral("Change Language"), 14.25, this);
//
// named() passes the arguments after the parent to the control's constructor, before the parent
// (QLabel(text, parent), QCheckBox(text, parent), QListWidget(parent), QTimer(parent), ...).
// A control array names its elements with the index: "CLOp(3)", "Command1(0)". placeTwips()
// puts a control where the design has it, in twips (a full-screen window also has placeInset()
// and placeCentred()). A window's .cpp may say `using namespace WizardLook;`.
namespace WizardLook {

// Font styles, combined with |.
enum Style { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

// The family at the point size, in the styles given.
QFont font(const QString& family, double pointSize, int styles = Plain);
// "Times New Roman" bold at the point size, underlined on request: the wizard's face.
QFont timesBold(double pointSize, bool underline = false);
// Gives a control that the design gives no font of its own the ordinary font of a Windows
// control, "MS Sans Serif" 8.25 pt, instead of the font of the frame or window it lies in.
void usePlatformFont(QWidget* control);

// The colourings below give the text colour to enabled controls only: a disabled control shows
// the platform's grey text, as a disabled Windows control does.
//
// A label, list, edit or check box: background and text in every role (Window, Base, Button;
// WindowText, Text).
void setColours(QWidget* widget, const QColor& background, const QColor& text = Qt::black);
// A window or frame whose own face and captions take the colours while its buttons, lists and
// edit boxes keep the standard look (Window and WindowText only).
void setFaceColours(QWidget* widget, const QColor& background, const QColor& text);
// As setFaceColours, and every button inside takes the background too (Window, Button and
// WindowText).
void setFaceAndButtonColours(QWidget* widget, const QColor& background, const QColor& text);
// Fills the widget's background with the colour and leaves every other role alone.
void setBackground(QWidget* widget, const QColor& background);
// A menu bar or toolbar: the desktop's own colours in every role, whatever colour its window has,
// as a Windows menu bar or toolbar never takes its window's back colour.
void useDesktopColours(QWidget* bar);

// Puts a child window at the place given in twips.
void placeTwips(QWidget* widget, double left, double top, double width, double height);

// A control of `parent` named `name`: new Control(args..., parent).
template <class Control, class Parent, class... Args>
Control* named(QAnyStringView name, Parent* parent, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    return control;
}

// A label named `name` showing `caption` in the font.
QLabel* makeLabel(QAnyStringView name, const QString& caption, const QFont& font, QWidget* parent);
// A push button named `name` showing `caption` in timesBold(pointSize).
QPushButton* makeButton(QAnyStringView name, const QString& caption, double pointSize, QWidget* parent);

} // namespace WizardLook
