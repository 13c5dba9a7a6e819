#include "shell/AboutForm.h"

AboutForm::AboutForm(QWidget* parent)
    : Form(parent)
{
}
