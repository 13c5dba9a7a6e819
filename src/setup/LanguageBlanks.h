#pragma once

#include "platform/files/TextFile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What one language's block gives a worksheet: the four heading-blank captions and the default
// directions of one activity (and variant), with the index of the directions line.
struct LanguageDirections
{
    std::array<QString, 4> captions; // Name, Date, Class, Period
    // Index of the directions line in the lines searched; -1 when the section or its variant
    // marker is missing (the search then ran to the last line and no directions were found).
    int directionsLine = -1;
    QString directions;

    bool hasDirectionsLine() const { return directionsLine >= 0; }
};

// The two captions printed on flash and Concentration cards.
struct CardCaptions
{
    QString word;
    QString definition;
};

// What the card screen's reading of the file met.
struct CardCaptionsLookup
{
    enum class Outcome {
        Found,         // the card section and its four lines
        NoLanguage,    // no line is the language's code: the file has no block for it
        FileEndsEarly, // the code line is there, but the file ends before the card section's fourth line
    };
    Outcome outcome = Outcome::NoLanguage;
    // The caption lines that were there; a line past the end reads empty.
    CardCaptions captions;
};

// The language blanks file `kez-langblanks.dat` of the program folder: per language a code line,
// four blank captions, then sections headed by a two-digit activity number.
namespace LanguageBlanks {

// ProgramFolder::file("kez-langblanks.dat")
QString filePath();

// Every line of the file, blank ones included; an empty list when it cannot be read.
QStringList readLines(const QString& path = filePath());

// The marker of the directions variant for the activity ("A", "B", ...), or empty for an
// activity whose section has a single directions line.
QString directionsMarker(int activityCode, bool giveDefinitions, int colorClueType, int mazeClueType);

// The number a line's first two characters read as; a line not beginning with a digit reads as 0.
int sectionNumber(const QString& line);

// Finds the block whose code line equals `languageCode` exactly, then from its fourth caption on
// the first line numbered `activityCode` (running on past the block), then, for a marker, the
// first line equal to it from that header on. nullopt when no line equals the code.
std::optional<LanguageDirections> findDirections(const QStringList& lines, const QString& languageCode,
                                                 int activityCode, const QString& marker);

// The card captions: the second and fourth line after the first "00" header that follows the
// first line equal to the code without regard to case (an empty code matches before the first
// line).
CardCaptionsLookup findCardCaptions(const QStringList& lines, const QString& languageCode);

// Whether the lines open with the English block's code line, as every language blanks file does:
// an empty file, or one that holds something else, does not.
bool opensWithEnglishBlock(const QStringList& lines);

// Directions as they can be stored in one line: line breaks become single blanks, leading and
// trailing blanks are removed.
QString oneLineDirections(const QString& directions);

// False for directions the lookups would take for a section header (beginning with a digit) or
// for a code or marker line (a single character); such a line would misdirect later searches.
bool canStoreDirections(const QString& directions);

// Where an activity's directions stand in a language's block: the lookup of findDirections().
struct DirectionsPlace
{
    QString languageCode;
    int activityCode = 0;
    QString marker;
};

// Replaces the directions line found at `place` in the file as it is now by the stored form of
// the directions, and writes the file back with its other lines as they are (another copy of the
// program may have changed them since the window read them). Anything but Written leaves the file
// untouched: Unchanged when the file has no such line any more or the directions cannot be stored.
TextFile::Changed saveDirections(const QString& path, const DirectionsPlace& place, const QString& directions);

} // namespace LanguageBlanks
