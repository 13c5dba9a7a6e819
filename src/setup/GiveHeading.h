#pragma once

#include "platform/FullScreenForm.h"

class GiveHeading final : public FullScreenForm
{
    Q_OBJECT

public:
    explicit GiveHeading(QWidget* parent = nullptr);
};
