#pragma once

#include <QString>

// What a screen shows when a language file gives it nothing.
enum class ShownInstead { Captions, CaptionsAndDirections };

// What a screen says, once, when a language file (the language blanks or the language code file)
// could not be read (a link on the way that was not followed is named) or lacks what the screen
// looks up in it. The screen then goes on with the defaults it shows without the file.
QString languageFileNotice(const QString& path, ShownInstead shown);
