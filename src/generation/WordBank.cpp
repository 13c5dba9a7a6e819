/*
 * Writes the word-bank rows at the box's selection. The font is set again before every entry, so
 * each piece carries its own formatting.
 */
#include "generation/WordBank.h"

#include "platform/richtext/RichTextBox.h"

namespace {

constexpr int kColumnWidth = 21;
constexpr int kWordsPerRow = 4;

} // namespace

void writeWordRows(RichTextBox& box, const QStringList& words)
{
    for (int i = 0; i < words.size(); ++i) {
        box.setSelFontName(QStringLiteral("Courier New"));
        box.setSelFontSize(12);
        const QString& word = words[i];
        // Example: with six words, rows end after the 4th word and after the 6th.
        const bool endsRow = (i + 1) % kWordsPerRow == 0 || i + 1 == words.size();
        if (endsRow)
            box.setSelText(word + QLatin1Char('\n'));
        else if (word.size() >= kColumnWidth)
            box.setSelText(word + QLatin1Char(' '));
        else
            box.setSelText(word.leftJustified(kColumnWidth));
    }
}

void writeNumberedDefinitions(RichTextBox& box, const QStringList& definitions, double pointSize)
{
    for (int k = 1; k <= definitions.size(); ++k) {
        box.setSelFontSize(pointSize);
        box.setSelFontName(QStringLiteral("Times New Roman"));
        // Items are numbered from 1 in the list's order.
        box.setSelText(QLatin1Char(' ') + QString::number(k) + QLatin1String(")  ") + definitions[k - 1]
                       + QLatin1Char('\n'));
    }
}
