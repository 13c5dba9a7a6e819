#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// The look the wizard's windows share.
namespace WizardLook {

// "Times New Roman" bold in the size given.
QFont timesBold(double pointSize);
// Background and text colour of a label, list or button.
void setColours(QWidget* widget, const QColor& background, const QColor& text = Qt::black);

} // namespace WizardLook
