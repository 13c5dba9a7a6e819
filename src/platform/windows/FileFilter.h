#pragma once

#include <QString>
#include <QStringList>

// File dialog filters, and the files a file list shows by one. The windows write them in either of
// two forms: "Label|*.a;*.b|Other|*.c" (label and pattern list alternating) or Qt's own
// "Label (*.a *.b);;Other (*.c)".
namespace FileFilter {

// Either form as a Qt name filter string ("Label (*.a *.b);;Other (*.c)").
QString toQt(const QString& filter);
// "*.jpg;*.bmp" or "*.jpg *.bmp" as {"*.jpg", "*.bmp"}.
QStringList patterns(const QString& patternList);

// The files a file list shows of the folder: its regular files (a link is none, whatever it leads
// to, as FolderEntries lists them), less the hidden ones, whose names begin with a dot, and those
// that match none of the patterns in any case (when there are patterns), in alphabetical order
// in any case. None when the folder cannot be listed whole.
QStringList listedFiles(const QString& folder, const QStringList& patterns);

} // namespace FileFilter
