/*
 * Writes the maze's clue bank at the end of the worksheet box and rebuilds the answer key. Unless
 * the clue type is NoClues, a bold underlined heading, the words or numbered definitions, and a
 * closing row of underscores follow. The lists come in path order, MazeWordOrder, or in list
 * order.
 */
#include "generation/MazeClueBank.h"

#include "generation/WordBank.h"
#include "platform/richtext/RichTextBox.h"
#include "state/MazeClueType.h"
#include "state/SharedState.h"

namespace {

constexpr double kDefinitionPoints = 10;

// Entries 1 to WordCount of `entries`, taken in path order or in list order.
QStringList inOrder(const SharedState& state, const std::array<QString, SharedState::MaxWords + 1>& entries,
                    bool pathOrder)
{
    QStringList taken;
    // Entry 0 is unused; in path order, an order of 3, 1, 2 yields entries 3, 1 and then 2.
    for (int k = 1; k <= state.WordCount; ++k)
        taken.append(entries[pathOrder ? state.MazeWordOrder[k] : k]);
    return taken;
}

} // namespace

void WriteMazeClueBank(RichTextBox& box, const SharedState& state, QString& answerKey)
{
    const int type = state.MazeClueType;
    if (type != MazeClue::NoClues) {
        box.moveToEnd();
        box.setSelAlignment(RichTextBox::Alignment::Left);
        box.setSelUnderline(true);
        box.setSelFontSize(14);
        box.setSelBold(true);
        box.setSelText(QLatin1String("\nClue Bank:") + QString(36, QLatin1Char('_')) + QLatin1Char('\n'));
        // Only the heading line is bold and underlined; the rows keep the 14-pt size.
        box.setSelUnderline(false);
        box.setSelBold(false);
        switch (type) {
        case MazeClue::WordsInPathOrder:
        case MazeClue::WordsInListOrder:
            writeWordRows(box, inOrder(state, state.Words, type == MazeClue::WordsInPathOrder));
            break;
        case MazeClue::DefinitionsInPathOrder:
        case MazeClue::DefinitionsInListOrder:
            writeNumberedDefinitions(box, inOrder(state, state.Definitions, type == MazeClue::DefinitionsInPathOrder),
                                     kDefinitionPoints);
            break;
        default:
            break;
        }
        box.setSelText(QString(90, QLatin1Char('_')));
    }

    // Assigned, not appended, so any earlier text is dropped; each line then reads like "1)
    // WORD".
    answerKey = QStringLiteral("Here are the vocabulary words in the order they appear in the maze:\n\n");
    for (int k = 1; k <= state.WordCount; ++k)
        answerKey += QString::number(k) + QLatin1String(")  ") + state.Words[state.MazeWordOrder[k]] + QLatin1Char('\n');
}
