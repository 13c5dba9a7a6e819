/*
 * Turns a CardRun into card rows and draws them on the printer sheet by sheet, ending each sheet
 * with EndDoc so that every sheet is its own print job. cardsOf builds the rows: one per flash
 * card, or two per word for Concentration. CardSheetPainter places row i at position i mod 4 using
 * CardSheetGeometry. CardSheets::print joins the two and compares the sheets that reached the
 * printer with the count that sheetCount expects.
 */
#include "cards/CardSheets.h"

#include "cards/CardSheetGeometry.h"
#include "cards/DefinitionLines.h"
#include "platform/printing/Printer.h"
#include "state/SharedState.h"

#include <QList>

namespace {

constexpr double CaptionPoints = 16;
constexpr int CardLineWidth = 5;

// One row of a sheet: the text on the left half, and on the right half either a definition or
// the grid.
struct Card
{
    enum class Face { Word, Definition };

    Face left = Face::Word;
    QString leftText;
    bool rightGrid = true;
    QString rightDefinition;
};

QList<Card> cardsOf(CardGame game, const CardRun& run)
{
    QList<Card> cards;
    for (qsizetype i = 0; i < run.words.size(); ++i) {
        // value() yields an empty definition when the definitions list is shorter than the words
        // list, instead of reading past its end.
        const QString definition = run.definitions.value(i);
        if (game == CardGame::FlashCards) {
            // A flash card shows the grid on its right half only for a words-only list; otherwise
            // the right half carries the definition.
            cards.append({Card::Face::Word, run.words.at(i), run.wordsOnlyList, definition});
        } else {
            // Concentration gives each word two rows, both with a grid on the right, so two words
            // fill one four-row sheet, matching sheetCount's 2 words per sheet.
            cards.append({Card::Face::Word, run.words.at(i), true, QString()});
            cards.append({Card::Face::Definition, definition, true, QString()});
        }
    }
    return cards;
}

// Draws the sheets of a run on the printer, one print job per sheet.
class CardSheetPainter
{
public:
    CardSheetPainter(Printer& printer, const CardRun& run)
        : m_printer(printer)
        , m_run(run)
        , m_lineWidth(DefinitionLines::lineWidth(run.definitionSize))
        , m_sheet(preparedSheet(printer))
    {
    }

    // Prints the cards, four to a sheet; the number of sheets that reached the printer.
    int print(const QList<Card>& cards)
    {
        int printed = 0;
        // The first sheet's frame is drawn before the loop. Later frames are drawn only after an
        // EndDoc that leaves cards still to print, so no empty sheet is begun after the last card.
        sheetFrame();
        m_printer.setFontBold(true);
        for (qsizetype i = 0; i < cards.size(); ++i) {
            // Example: i = 5 gives row 2 of the second sheet; i = 3 gives row 4 and ends the first
            // sheet.
            const int row = int(i % CardSheetGeometry::RowsPerSheet) + 1;
            card(row, cards.at(i));
            const bool sheetFull = row == CardSheetGeometry::RowsPerSheet;
            const bool last = i + 1 == cards.size();
            if (sheetFull || last) {
                // A failed EndDoc stops the run and returns only the sheets finished before it;
                // the cards after it are never drawn.
                if (!m_printer.EndDoc())
                    return printed;
                ++printed;
                if (!last)
                    sheetFrame();
            }
        }
        return printed;
    }

private:
    // The settings that hold for every sheet of the run, and the sheet they give.
    static CardSheetGeometry preparedSheet(Printer& printer)
    {
        printer.setScaleMode(PrintScaleMode::Pixels);
        printer.setOrientation(PrintOrientation::Portrait);
        printer.setDrawWidth(CardLineWidth);
        return CardSheetGeometry(printer.ScaleWidth(), printer.ScaleHeight());
    }

    void line(const QLineF& l) { m_printer.Line(l.x1(), l.y1(), l.x2(), l.y2()); }

    void printAt(double x, double y, const QString& text)
    {
        m_printer.setCurrentX(x);
        m_printer.setCurrentY(y);
        m_printer.Print(text);
    }

    void sheetFrame()
    {
        m_printer.setDrawStyle(PrintDrawStyle::Solid);
        line(m_sheet.centreLine());
        m_printer.setDrawStyle(PrintDrawStyle::Dash);
        line(m_sheet.topLine());
    }

    void card(int row, const Card& c)
    {
        // The font name and solid style are set again for every card, because captions and grids
        // change printer state between cards.
        m_printer.setFontName(m_run.fontName);
        m_printer.setDrawStyle(PrintDrawStyle::Solid);
        for (const QRectF& outline : m_sheet.cardFrame(row))
            m_printer.Box(outline.left(), outline.top(), outline.right(), outline.bottom());
        if (c.left == Card::Face::Word)
            wordFace(row, c.leftText);
        else
            definitionFace(row, false, c.leftText);
        if (c.rightGrid)
            grid(row);
        else
            definitionFace(row, true, c.rightDefinition);
        // Each card ends with a dashed cutting line below its row; together with the dashed top
        // line these mark where the sheet is cut.
        m_printer.setDrawStyle(PrintDrawStyle::Dash);
        line(m_sheet.rowLine(row));
    }

    void caption(int row, bool rightHalf, const QString& text)
    {
        // Captions are always 16 pt and underlined. Underline is switched off afterwards so that
        // the face's text is plain, and each caller then sets that text's own size.
        m_printer.setFontSize(CaptionPoints);
        m_printer.setFontUnderline(true);
        const QPointF at = m_sheet.caption(row, rightHalf);
        printAt(at.x(), at.y(), text);
        m_printer.setFontUnderline(false);
    }

    void wordFace(int row, const QString& word)
    {
        caption(row, false, m_run.wordLabel);
        m_printer.setFontSize(m_run.wordSize);
        printAt(m_sheet.centredLeft(false, m_run.wordSize, int(word.size())), m_sheet.wordTop(row, m_run.wordSize),
                word);
    }

    // Three lines, empty ones included, each on the text line below the one before.
    void definitionFace(int row, bool rightHalf, const QString& definition)
    {
        caption(row, rightHalf, m_run.definitionLabel);
        m_printer.setFontSize(m_run.definitionSize);
        // CurrentY is set once for the first line; CurrentX is reset for each line because each
        // line is centred on its own character count.
        m_printer.setCurrentY(m_sheet.definitionTop(row));
        for (const QString& text : DefinitionLines::split(definition, m_lineWidth)) {
            m_printer.setCurrentX(m_sheet.centredLeft(rightHalf, m_run.definitionSize, int(text.size())));
            m_printer.Print(text);
        }
    }

    void grid(int row)
    {
        m_printer.setDrawStyle(PrintDrawStyle::Solid);
        for (const QLineF& l : m_sheet.grid(row))
            line(l);
    }

    Printer& m_printer;
    const CardRun& m_run;
    const int m_lineWidth;
    const CardSheetGeometry m_sheet;
};

} // namespace

// Words and definitions are copied from index 1 to WordCount inclusive, so list position i holds
// shared-state entry i + 1.
CardRun CardRun::fromSharedState()
{
    const SharedState& s = shared();
    CardRun run;
    for (int i = 1; i <= s.WordCount; ++i) {
        run.words.append(s.Words[i]);
        run.definitions.append(s.Definitions[i]);
    }
    run.wordsOnlyList = s.WordsOnlyList;
    run.fontName = s.WordFontName;
    run.wordSize = s.CardWordSize;
    run.definitionSize = s.CardDefinitionSize;
    run.wordLabel = s.CardWordLabel;
    run.definitionLabel = s.CardDefinitionLabel;
    return run;
}

namespace CardSheets {

int sheetCount(CardGame game, int wordCount)
{
    const int wordsPerSheet = game == CardGame::FlashCards ? 4 : 2;
    // Ceiling division: 9 words give (9 + 3) / 4 = 3 sheets of flash cards, or (9 + 1) / 2 = 5
    // sheets for Concentration; 0 words give 0.
    return (wordCount + wordsPerSheet - 1) / wordsPerSheet;
}

QString printQuestion(CardGame game, int wordCount)
{
    return QStringLiteral("You will need %1 sheet(s) of paper to print these cards. Are you ready to send these %2 %3 "
                          "to the printer?")
        .arg(sheetCount(game, wordCount))
        .arg(wordCount)
        .arg(game == CardGame::FlashCards ? QStringLiteral("flash cards") : QStringLiteral("game cards"));
}

CardPrintResult print(CardGame game, Printer& printer, const CardRun& run)
{
    CardPrintResult result;
    result.sheets = sheetCount(game, int(run.words.size()));
    // With no sheets the printer is never set up, sheetsPrinted stays 0, and complete() holds.
    if (result.sheets > 0)
        result.sheetsPrinted = CardSheetPainter(printer, run).print(cardsOf(game, run));
    return result;
}

} // namespace CardSheets
