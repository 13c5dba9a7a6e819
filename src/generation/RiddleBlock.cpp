/*
 * Builds the block in three steps. One position is drawn per word, build walks the punchline
 * keeping the visible characters and inserting each word after its position, and text capitalises
 * the result and breaks it into lines. The noBreak marks that build sets are what let text keep
 * each inserted word whole.
 */
#include "generation/RiddleBlock.h"

#include "platform/Random.h"

namespace {

// What the student never sees of the punchline: the blanks between its words and its stops.
bool leftOut(QChar c)
{
    switch (c.unicode()) {
    case ' ':
    case '.':
    case '!':
    case ',':
    case '?':
    case '\n':
    case '\r':
        return true;
    default:
        return false;
    }
}

} // namespace

namespace RiddleBlocks {

QList<int> drawInsertionPositions(int punchlineLength, int wordCount)
{
    Random::Randomize();
    QList<int> positions;
    positions.reserve(wordCount);
    for (int w = 0; w < wordCount; ++w)
        positions.append(Random::Index(punchlineLength));
    return positions;
}

RiddleBlock build(const QString& punchline, const QStringList& words, const QList<int>& positions)
{
    RiddleBlock block;
    for (int p = 1; p <= punchline.size(); ++p) {
        const QChar c = punchline.at(p - 1);
        if (!leftOut(c)) {
            block.letters += c;
            block.noBreak.append(false);
        }
        for (int w = 0; w < words.size(); ++w) {
            // value() gives 0 for a word without a position, and 0 matches no p, so such a word is
            // left out; an empty word adds no letters and no marks.
            if (positions.value(w) != p || words[w].isEmpty())
                continue;
            block.letters += words[w];
            for (int i = 0; i < words[w].size(); ++i)
                block.noBreak.append(i + 1 < words[w].size());
        }
    }
    return block;
}

QString text(const RiddleBlock& block)
{
    QString lines;
    // Room for the letters plus one line break per 25 letters.
    lines.reserve(block.letters.size() + block.letters.size() / LineLetters + 1);
    bool breakPending = false;
    for (int p = 1; p <= block.letters.size(); ++p) {
        lines += block.letters.at(p - 1).toUpper();
        if (p % LineLetters == 0)
            breakPending = true;
        // Example: with a five-letter word on letters 23 to 27, the break due at 25 waits until
        // after 27, and the next one is due at 50.
        if (breakPending && !block.noBreak.at(p - 1)) {
            lines += QLatin1Char('\n');
            breakPending = false;
        }
    }
    return lines;
}

} // namespace RiddleBlocks
