#include "cards/CardLabels.h"

namespace CardLabels {

CardCaptions startingCaptions(const QString& languageCode)
{
    CardCaptions captions =
        LanguageBlanks::findCardCaptions(LanguageBlanks::readLines(), languageCode).value_or(CardCaptions{});
    if (captions.word.isEmpty())
        captions.word = QStringLiteral("Word");
    if (captions.definition.isEmpty())
        captions.definition = QStringLiteral("Definition");
    return captions;
}

} // namespace CardLabels
