#pragma once

#include <QList>
#include <QString>

#include <optional>

// One language of the language code file: its code and the captions of its two ways of playing.
struct LanguageRecord
{
    QString code;     // one character
    QString captionA; // the language as stored (English words, translations as definitions)
    QString captionB; // begins with the language's name
};

// The two captions that follow a code line.
struct LanguageCaptions
{
    QString first;
    QString second;
};

// The read-only language code file `flcodelist.dat` of the program folder: three-line records
// of code, caption A and caption B.
namespace LanguageCodes {

constexpr int MaxRecords = 101;

// ProgramFolder::file("flcodelist.dat")
QString filePath();

// Every whole record in file order, at most MaxRecords; a missing or unreadable file gives none,
// and a record cut off by the end of the file is left out.
QList<LanguageRecord> readRecords(const QString& path = filePath());

// The two lines after the first line that equals `code` exactly; nullopt when no line does
// (or the file cannot be read). A line short of the end of the file reads as empty.
std::optional<LanguageCaptions> findCaptions(const QString& code, const QString& path = filePath());

// The language's name from caption B: the text before its first blank or hyphen, blanks removed.
QString languageName(const QString& captionB);

} // namespace LanguageCodes
