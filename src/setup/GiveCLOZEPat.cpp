#include "setup/GiveCLOZEPat.h"

GiveCLOZEPat::GiveCLOZEPat(QWidget* parent)
    : FullScreenForm("kezback1.jpg", parent)
{
}
