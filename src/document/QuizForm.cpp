#include "document/QuizForm.h"

QuizForm::QuizForm(QWidget* parent)
    : Form(parent)
{
}
