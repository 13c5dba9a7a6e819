/*
 * Helpers that make a QLineEdit act as a Windows text box: text set with the caret at the start,
 * and a frameless read-only caption.
 */
#include "platform/windows/TextBox.h"

#include <QLineEdit>

namespace TextBox {

void setText(QLineEdit* box, const QString& text)
{
    box->setText(text);
    box->setCursorPosition(0);
}

QLineEdit* makeCaption(const QString& caption, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFrame(false);
    box->setTextMargins(0, 0, 0, 0);
    setText(box, caption);
    return box;
}

} // namespace TextBox
