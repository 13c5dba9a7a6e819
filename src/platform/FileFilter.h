#pragma once

#include <QString>
#include <QStringList>

// File dialog filters. The windows write them in either of two forms: "Label|*.a;*.b|Other|*.c"
// (label and pattern list alternating) or Qt's own "Label (*.a *.b);;Other (*.c)".
namespace FileFilter {

// Either form as a Qt name filter string ("Label (*.a *.b);;Other (*.c)").
QString toQt(const QString& filter);
// "*.jpg;*.bmp" or "*.jpg *.bmp" as {"*.jpg", "*.bmp"}.
QStringList patterns(const QString& patternList);

} // namespace FileFilter
