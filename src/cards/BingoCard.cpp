/*
 * Builds the 25 texts of one bingo card from the shared word list. FillBingoCard picks between two
 * fill methods by the list's size. Both fill column by column, top row first, so the random draws
 * are taken in that order.
 */
#include "cards/BingoCard.h"

#include "generation/WordDraw.h"
#include "platform/Random.h"
#include "state/SharedState.h"

#include <QSet>

namespace {

BingoCard fillFromLargeList(SharedState& state)
{
    const int count = state.WordCount;
    BingoCard card;
    // Flag is called once per card before any Next; the centre takes no Next call, so each card
    // uses 24 draws.
    WordDraw::Flag(state, count);
    for (int column = 1; column <= BingoCard::Size; ++column)
        for (int row = 1; row <= BingoCard::Size; ++row)
            card.text(column, row) = column == BingoCard::Centre && row == BingoCard::Centre
                                         ? FreeSpace
                                         : state.Words[WordDraw::Next(state, count)];
    return card;
}

BingoCard fillFromSmallList(const SharedState& state)
{
    const int count = state.WordCount;
    QSet<QString> listTexts;
    // Duplicate list entries count once here. For a list of cat, cat, dog the set holds 2 texts,
    // so from the third row on a column may repeat one.
    for (int k = 1; k <= count; ++k)
        listTexts.insert(state.Words[k]);

    BingoCard card;
    for (int column = 1; column <= BingoCard::Size; ++column) {
        QSet<QString> above;
        for (int row = 1; row <= BingoCard::Size; ++row) {
            // Once the column holds every text of the list, a repeat is the only choice left.
            const bool mustDiffer = above.size() < listTexts.size();
            QString& cell = card.text(column, row);
            do
                cell = state.Words[Random::Index(count)];
            while (mustDiffer && above.contains(cell));
            above.insert(cell);
        }
    }
    // The centre's draw has already kept rows 4 and 5 of its column apart from it.
    card.text(BingoCard::Centre, BingoCard::Centre) = FreeSpace;
    return card;
}

} // namespace

BingoCard FillBingoCard(SharedState& state)
{
    return isLargeBingoList(state.WordCount) ? fillFromLargeList(state) : fillFromSmallList(state);
}
