#include "generation/BlackOutLine.h"

#include "platform/Random.h"

QString blackOutLine(const QString& word)
{
    // Character by character, so that the capitals keep the word's length.
    QString line;
    line.reserve(BlackOutLineLength);
    for (const QChar c : word)
        line += c.toUpper();

    while (line.size() < BlackOutLineLength) {
        const QChar letter(64 + int(26 * Random::Rnd()) + 1);
        const int position = int(line.size() * Random::Rnd());
        line.insert(position, letter);
    }
    return line;
}
