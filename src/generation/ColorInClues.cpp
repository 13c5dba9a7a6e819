/*
 * Turns the region words of the shared state into the clue list printed under a colour-in picture.
 * colorInClues removes repeated words, keeping region order. WriteColorInClues then either writes
 * each clue straight into a grid of cells, three to a row, or collects definition entries. Those
 * entries go to WriteColorInDefinitionColumns, which numbers them, splits them into two wrapped
 * columns through definitionRows and wrapDefinitionClue, and picks the font size from the number
 * of rows.
 */
#include "generation/ColorInClues.h"

#include "platform/Random.h"
#include "platform/richtext/RichTextBox.h"
#include "state/ColorClue.h"
#include "state/SharedState.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

constexpr int kCellWidth = 31;
constexpr int kCellsPerRow = 3;
constexpr int kClueLineWidth = 40;
constexpr int kLeftColumnWidth = 50;
constexpr int kLargeRowLimit = 15;
const QLatin1String kClueFont("Courier New");

// Cells whose n is a multiple of 3 end the row with a newline after the colour; the others pad the
// colour so text and colour fill kCellWidth. Example: "1) cat" is 6 characters, so " (Blue)" is
// padded to 25, giving 31. leftJustified never truncates, so a longer cell gets no padding.
void writeClueCell(RichTextBox& box, int n, const QString& cellText, const QString& color)
{
    box.setSelFontName(kClueFont);
    box.setSelFontSize(10);
    box.setSelText(cellText);
    // Italic is switched on only after the cell text, so only the colour is italic.
    box.setSelItalic(true);
    if (n % kCellsPerRow == 0)
        box.setSelText(color + QLatin1Char('\n'));
    else
        box.setSelText(color.leftJustified(kCellWidth - int(cellText.size())));
    box.setSelItalic(false);
}

} // namespace

QString colorName(int color)
{
    static const char* const names[] = {" (Blue)",   " (Red)",        " (Green)", " (Brown)",
                                        " (Yellow)", " (Light Blue)", " (Black)", " (Purple)"};
    // Values outside 1 to 8, including ColorInClue's default of 0, give the empty string.
    if (color < 1 || color > 8)
        return QString();
    return QLatin1String(names[color - 1]);
}

QList<ColorInClue> colorInClues(const SharedState& state)
{
    QList<ColorInClue> clues;
    QSet<QString> listed;
    // The clamp keeps the loop from reading beyond index MaxRegionColors, or running at all for a
    // negative count; regions are read from index 1.
    const int regions = std::clamp<int>(state.RegionCount, 0, SharedState::MaxRegionColors);
    for (int r = 1; r <= regions; ++r) {
        const QString& word = state.RegionWords[r];
        // The QSet compares case-sensitively, so "Cat" and "cat" give two clues; only the first
        // region that holds a word supplies its definition and colour.
        if (word.isEmpty() || listed.contains(word))
            continue;
        listed.insert(word);
        clues.append({word, state.RegionDefinitions[r], state.RegionColors[r]});
    }
    return clues;
}

QString scrambleWord(const QString& word)
{
    Random::Randomize();
    const int length = int(word.size());
    // The code treats Random::Index(length) as giving 1 to length: taken has length + 1 slots and
    // the character read is word[p - 1].
    std::vector<bool> taken(size_t(length) + 1, false);
    QString scramble;
    scramble.reserve(length);
    // Draws repeat until every position has been appended; a position already taken is drawn again
    // and skipped. An empty word returns at once.
    while (scramble.size() < length) {
        const int p = Random::Index(length);
        if (!taken[size_t(p)]) {
            taken[size_t(p)] = true;
            scramble.append(word[p - 1]);
        }
    }
    return scramble;
}

QStringList wrapDefinitionClue(const QString& text, int clueNumber)
{
    const QString indent(clueNumber < 10 ? 4 : 5, QLatin1Char(' '));
    QStringList lines;
    QString rest = text;
    qsizetype kept = 0; // the indent a continuation must not be broken in
    while (rest.size() > kClueLineWidth) {
        // lastIndexOf searches backward from index 39, so a blank at index i breaks after i + 1
        // characters. With no blank it returns -1, which becomes 0.
        qsizetype breakAfter = rest.lastIndexOf(QLatin1Char(' '), kClueLineWidth - 1) + 1;
        // A break at or inside the indent would not shorten rest and the loop would never end, so
        // the line is cut hard at 40 characters. Example: a 50-character text whose last early
        // blank is at index 34 gives a 35-character line, then the indent plus the other 15.
        if (breakAfter <= kept)
            breakAfter = kClueLineWidth;
        lines.append(rest.left(breakAfter));
        rest = indent + rest.mid(breakAfter);
        kept = indent.size();
    }
    // The final piece is always appended, so an empty text gives one empty line.
    lines.append(rest);
    return lines;
}

QStringList definitionRows(const QStringList& clueTexts)
{
    QStringList left;
    QStringList right;
    // k counts from 1, so clue 1 goes left and clue 2 right. A long clue's extra lines push later
    // clues down in its own column only, so the two columns do not keep their rows matched by
    // clue.
    for (int k = 1; k <= clueTexts.size(); ++k)
        (k % 2 == 1 ? left : right).append(wrapDefinitionClue(clueTexts[k - 1], k));
    QStringList rows;
    // value(i) gives an empty string past the end of the shorter column, so the other column's
    // lines still get their rows.
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i)
        rows.append(left.value(i).leftJustified(kLeftColumnWidth) + right.value(i));
    return rows;
}

double definitionRowsPointSize(int rows)
{
    return rows <= kLargeRowLimit ? 10 : 8;
}

void WriteColorInDefinitionColumns(RichTextBox& box, const QStringList& clueEntries)
{
    QStringList texts;
    // The "k) " number is added before wrapping, so it counts toward the 40-character line width.
    for (int k = 1; k <= clueEntries.size(); ++k)
        texts.append(QString::number(k) + QLatin1String(") ") + clueEntries[k - 1]);
    const QStringList rows = definitionRows(texts);
    // The newline goes in before the font is set, so it takes the font already at the caret.
    box.setSelText(QStringLiteral("\n"));
    box.setSelFontName(kClueFont);
    box.setSelFontSize(definitionRowsPointSize(int(rows.size())));
    for (const QString& row : rows)
        box.setSelText(row + QLatin1Char('\n'));
}

void WriteColorInClues(RichTextBox& box, const SharedState& state)
{
    box.setSelAlignment(RichTextBox::Alignment::Left);
    box.setSelFontName(QStringLiteral("Times New Roman"));
    box.setSelItalic(false);
    const QList<ColorInClue> clues = colorInClues(state);
    QStringList definitionEntries;
    for (int n = 1; n <= clues.size(); ++n) {
        const ColorInClue& clue = clues[n - 1];
        const QString number = QString::number(n) + QLatin1String(") ");
        switch (state.ColorClueType) {
        case ColorClue::Word:
            writeClueCell(box, n, number + clue.word, colorName(clue.color));
            break;
        case ColorClue::ScrambledWord:
            writeClueCell(box, n, number + scrambleWord(clue.word), colorName(clue.color));
            break;
        case ColorClue::Definition:
            // Definition entries are only collected here and written after the loop in two
            // columns; the Word and ScrambledWord cases write their cell at once, and any other
            // clue type writes nothing.
            definitionEntries.append(colorName(clue.color) + QLatin1String("- ") + clue.definition);
            break;
        default:
            break;
        }
    }
    if (state.ColorClueType == ColorClue::Definition)
        WriteColorInDefinitionColumns(box, definitionEntries);
}
