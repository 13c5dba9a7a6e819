#pragma once

#include "platform/Form.h"

class AboutForm final : public Form
{
    Q_OBJECT

public:
    explicit AboutForm(QWidget* parent = nullptr);
};
