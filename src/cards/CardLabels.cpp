#include "cards/CardLabels.h"

namespace CardLabels {

StartingCaptions startingCaptions(const QString& languageCode)
{
    StartingCaptions starting{
        LanguageBlanks::findCardCaptions(LanguageBlanks::readLines(), languageCode).value_or(CardCaptions{})};
    CardCaptions& captions = starting.captions;
    starting.defaulted = captions.word.isEmpty() || captions.definition.isEmpty();
    if (captions.word.isEmpty())
        captions.word = QStringLiteral("Word");
    if (captions.definition.isEmpty())
        captions.definition = QStringLiteral("Definition");
    return starting;
}

} // namespace CardLabels
