#pragma once

#include <QString>
#include <QStringList>

class Printer;

enum class CardGame { FlashCards, Concentration };

// What a card run prints: the marked words in list order and the choices of the card screen.
struct CardRun
{
    QStringList words;
    QStringList definitions; // one per word
    bool wordsOnlyList = false;
    QString fontName;
    double wordSize = 0;
    int definitionSize = 0;
    QString wordLabel;
    QString definitionLabel;

    // Words 1 to WordCount with their definitions, and the card choices, from the shared state.
    static CardRun fromSharedState();
};

// How far a run got: every sheet goes to the printer as a job of its own, and a job that fails
// stops the run there.
struct CardPrintResult
{
    int sheets = 0;
    int sheetsPrinted = 0;

    bool complete() const { return sheetsPrinted == sheets; }
};

// Sheets of fold-over cards, four to a sheet. A flash card is one word: the word on the left half,
// its definition (or, for a words-only list, a grid) on the right. Concentration gives every word
// a word card and a definition card, the text on the left half and a grid on every right half, so
// that all cards look alike face down.
namespace CardSheets {

// Four words to a sheet for flash cards, two for Concentration; the last sheet takes the rest.
int sheetCount(CardGame game, int wordCount);
// The question asked before printing, with the sheets and words it takes.
QString printQuestion(CardGame game, int wordCount);

CardPrintResult print(CardGame game, Printer& printer, const CardRun& run);

} // namespace CardSheets
