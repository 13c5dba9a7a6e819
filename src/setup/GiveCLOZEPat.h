#pragma once

#include "platform/FullScreenForm.h"

class GiveCLOZEPat final : public FullScreenForm
{
    Q_OBJECT

public:
    explicit GiveCLOZEPat(QWidget* parent = nullptr);
};
