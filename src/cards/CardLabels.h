#pragma once

#include "setup/LanguageBlanks.h"

namespace CardLabels {

struct StartingCaptions
{
    CardCaptions captions;
    // The language blanks file could not be read or is damaged: the screen says so.
    bool fileUnusable = false;
};

// The captions the card screen starts with: the language's card captions from the language
// blanks file, and "Word" and "Definition" for each one the file does not give. The file is
// unusable when it ends before the language's card section is whole, or lacks the language and
// cannot be read or does not open with the English block; a sound file without the language,
// or with empty caption lines, gives the defaults without a word.
StartingCaptions startingCaptions(const QString& languageCode);

} // namespace CardLabels
