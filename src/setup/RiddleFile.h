#pragma once

#include <QList>
#include <QString>

// A riddle and its punchline, each one line of the riddle file.
struct RiddlePair
{
    QString riddle;
    QString punchline;
};

// The read-only riddle file `Riddles.dat` of the program folder: riddle line, punchline line,
// pair after pair.
namespace RiddleFile {

// ProgramFolder::file("Riddles.dat")
QString filePath();

// Every pair in file order. A missing or unreadable file gives none; a last riddle without its
// punchline line gets an empty punchline.
QList<RiddlePair> read(const QString& path = filePath());

} // namespace RiddleFile
