#pragma once

#include "platform/FullScreenForm.h"

class WhatIsIt final : public FullScreenForm
{
    Q_OBJECT

public:
    explicit WhatIsIt(QWidget* parent = nullptr);
};
