#pragma once

#include "setup/LanguageBlanks.h"

namespace CardLabels {

struct StartingCaptions
{
    CardCaptions captions;
    // The file did not give both captions: the screen says so.
    bool defaulted = false;
};

// The captions the card screen starts with: the language's card captions from the language
// blanks file, and "Word" and "Definition" for each one the file does not give (no file, no such
// language, no card section after it, an empty line or a file that ends early).
StartingCaptions startingCaptions(const QString& languageCode);

} // namespace CardLabels
