#pragma once

#include "platform/Form.h"

class QuizForm final : public Form
{
    Q_OBJECT

public:
    explicit QuizForm(QWidget* parent = nullptr);
};
