#pragma once

#include <QString>
#include <QStringList>

// The colour-in picture sets of the cs folder: for a set N the region file N.cs, the line
// drawing N.jpg and the coloured-in picture NC.jpg, each named in any case.
namespace ColorPictureSets {

// The folder of the sets in the program folder.
QString folder();

// Every "*.cs" file of the folder (in any case) less its ".cs", in alphabetical order; hidden
// files, whose names begin with a dot (what another computer leaves on a memory stick), and
// links are none. None when the folder is missing, empty or cannot be listed whole.
QStringList names(const QString& folder);

// The set's files as the folder holds them, in whatever case; named in the case above where the
// folder holds none.
QString drawingFile(const QString& folder, const QString& name);
QString colouredFile(const QString& folder, const QString& name);
QString regionFile(const QString& folder, const QString& name);

// What ColorPicturePath holds for a name: the drawing, named without leading and trailing blanks.
QString picturePath(const QString& folder, const QString& name);

// Empty when the drawing the sheet is printed on and the region file can both be read;
// otherwise a message for the teacher that names the set and the file.
QString unusableSetMessage(const QString& folder, const QString& name);

} // namespace ColorPictureSets
