#include "cards/CardLabels.h"

namespace CardLabels {

StartingCaptions startingCaptions(const QString& languageCode)
{
    using Outcome = CardCaptionsLookup::Outcome;
    const QStringList lines = LanguageBlanks::readLines();
    const CardCaptionsLookup found = LanguageBlanks::findCardCaptions(lines, languageCode);
    StartingCaptions starting{found.captions};
    // A language missing from a sound file is no fault of the file; one missing from a file that
    // does not open with the English block (an unreadable file gives no lines) is.
    starting.fileUnusable = found.outcome == Outcome::FileEndsEarly
                            || (found.outcome == Outcome::NoLanguage && !LanguageBlanks::opensWithEnglishBlock(lines));
    CardCaptions& captions = starting.captions;
    if (captions.word.isEmpty())
        captions.word = QStringLiteral("Word");
    if (captions.definition.isEmpty())
        captions.definition = QStringLiteral("Definition");
    return starting;
}

} // namespace CardLabels
