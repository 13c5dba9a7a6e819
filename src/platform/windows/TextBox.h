#pragma once

class QLineEdit;
class QString;
class QWidget;

// What the program relies on of a Windows text box, on a QLineEdit.
namespace TextBox {

// Gives the box its text as a Windows text box takes it: the caret at the start, so that a text
// longer than the box shows its beginning.
void setText(QLineEdit* box, const QString& text);

// A read-only borderless text box, which the windows use as a caption: its text from the start,
// on the ground of a text box unless the window colours it.
QLineEdit* makeCaption(const QString& caption, QWidget* parent);

} // namespace TextBox
