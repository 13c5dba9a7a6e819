#include "setup/GiveHeading.h"

GiveHeading::GiveHeading(QWidget* parent)
    : FullScreenForm("kezback1.jpg", parent)
{
}
