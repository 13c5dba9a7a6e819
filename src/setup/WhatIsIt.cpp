#include "setup/WhatIsIt.h"

WhatIsIt::WhatIsIt(QWidget* parent)
    : FullScreenForm("kezback1.jpg", parent)
{
}
