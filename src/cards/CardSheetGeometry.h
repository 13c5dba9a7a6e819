#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>

#include <array>

// Where everything of a card sheet lies, in printer pixels from the top left corner of the
// printable area: four rows inside a margin of 3 % of the page, each row a fold-over card of two
// framed halves with the fold at the middle of the page.
class CardSheetGeometry
{
public:
    static constexpr double Margin = 0.03;
    static constexpr int RowsPerSheet = 4;

    CardSheetGeometry(double printableWidth, double printableHeight);

    double width() const { return m_width; }
    double height() const { return m_height; }
    // The width of one half of a card: (1 - 2 x margin) x width / 2, not rounded.
    double halfCard() const { return m_halfCard; }
    // (1 - 2 x margin) x height / 4, rounded to the nearest integer, halves to the even one.
    int rowHeight() const { return m_rowHeight; }

    // Top and bottom of a row, 1 to RowsPerSheet.
    double top(int row) const;
    double bottom(int row) const;

    // The fold between the halves, over the sheet's full height whatever its number of cards.
    QLineF centreLine() const;
    // The cutting lines above the first row and below each row.
    QLineF topLine() const;
    QLineF rowLine(int row) const;

    // Outer and inner outline of the left half, then of the right half.
    std::array<QRectF, 4> cardFrame(int row) const;
    // Lines 30 pixels apart over the right half, for the back of a card.
    QList<QLineF> grid(int row) const;

    // Left edge of a face's text area: the left half's, or the right half's.
    double faceLeft(bool rightHalf) const;
    // The position of a face's caption.
    QPointF caption(int row, bool rightHalf) const;
    // The left of a text of `characters` characters centred on the face by an estimate of 2.8
    // pixels per point per character; the text itself is never measured, so a wide one starts
    // further left, at a negative position on the left half.
    double centredLeft(bool rightHalf, double points, int characters) const;
    // The top of the word: the row's middle less the point size taken as pixels.
    double wordTop(int row, double points) const;
    // The top of the first definition line.
    double definitionTop(int row) const;

private:
    double m_width;
    double m_height;
    double m_halfCard;
    int m_rowHeight;
};
