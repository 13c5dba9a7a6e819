/*
 * Tests FillBingoCard on the shared word list set by useBingoWords. Random is reset and given no
 * clock, so draws come from its own sequence or from queued values. The tests cover two cases:
 * with 24 texts, each entry is placed once around the free space; with fewer, a text is never
 * repeated within a column. They also check that the clock has no effect on the result.
 */
#include "cards/BingoCard.h"

#include "BingoTestWords.h"
#include "platform/Random.h"
#include "state/SharedState.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

class BingoCardFill : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetSharedState();
        Random::reset();
        // With no clock set, any clock-based seeding would have nothing to read;
        // NeverSeedsFromTheClock sets its own clocks instead.
        Random::setClock(nullptr);
    }
    void TearDown() override { Random::reset(); }

    static QStringList column(const BingoCard& card, int c)
    {
        QStringList texts;
        for (int r = 1; r <= BingoCard::Size; ++r)
            texts << card.text(c, r);
        return texts;
    }
    // Returns the 24 texts around the centre, column by column.
    static QStringList allButCentre(const BingoCard& card)
    {
        QStringList texts;
        for (int c = 1; c <= BingoCard::Size; ++c)
            for (int r = 1; r <= BingoCard::Size; ++r)
                if (c != BingoCard::Centre || r != BingoCard::Centre)
                    texts << card.text(c, r);
        return texts;
    }
};

TEST_F(BingoCardFill, ALargeListPutsEachOfTwentyFourWordsOnceAroundTheFreeSpace)
{
    const QStringList words = numberedWords(24);
    useBingoWords(words);
    QSet<QString> differentCards;
    for (int card = 0; card < 40; ++card) {
        const BingoCard filled = FillBingoCard(shared());
        EXPECT_EQ(filled.text(3, 3), FreeSpace);
        QStringList texts = allButCentre(filled);
        differentCards.insert(texts.join(','));
        texts.sort();
        QStringList expected = words;
        expected.sort();
        // Sorted, the 24 placed texts must equal the 24 words: each placed exactly once.
        ASSERT_EQ(texts, expected) << "card " << card;
    }
    // Every card continues the sequence rather than starting it again.
    EXPECT_GT(differentCards.size(), 35);
}

TEST_F(BingoCardFill, ALargeListTakesDifferentEntriesEvenWhenTextsRepeat)
{
    QStringList words = numberedWords(23);
    words << QStringLiteral("w1");
    useBingoWords(words);
    const QStringList texts = allButCentre(FillBingoCard(shared()));
    // Two entries with the same text are each placed, so "w1" appears twice among 23 distinct
    // texts.
    EXPECT_EQ(texts.count(QStringLiteral("w1")), 2);
    EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), 23);
}

TEST_F(BingoCardFill, ASmallListNeverRepeatsAWordInAColumnButMayAcrossColumns)
{
    useBingoWords(numberedWords(23));
    bool repeatedAcrossColumns = false;
    for (int card = 0; card < 40; ++card) {
        const BingoCard filled = FillBingoCard(shared());
        EXPECT_EQ(filled.text(3, 3), FreeSpace);
        for (int c = 1; c <= BingoCard::Size; ++c) {
            const QStringList texts = column(filled, c);
            ASSERT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), BingoCard::Size) << "card " << card;
        }
        const QStringList texts = allButCentre(filled);
        // Records whether any card uses a text in more than one column, which the small-list rule
        // allows.
        repeatedAcrossColumns |= QSet<QString>(texts.begin(), texts.end()).size() < texts.size();
    }
    EXPECT_TRUE(repeatedAcrossColumns);
}

TEST_F(BingoCardFill, ASmallListsCentreIsOverwrittenAfterItsDrawHasKeptRowsFourAndFiveApart)
{
    useBingoWords({"a", "b", "c", "d", "e"});
    // Each draw d picks word int(5 d) + 1: columns 1 and 2 take a to e in order.
    Random::queueDraws({0.0, 0.2, 0.4, 0.6, 0.8, 0.0, 0.2, 0.4, 0.6, 0.8,
                        // Column 3: the centre draws c, so row 4 draws c again and then d.
                        0.0, 0.2, 0.4, 0.4, 0.6, 0.8,
                        0.0, 0.2, 0.4, 0.6, 0.8, 0.0, 0.2, 0.4, 0.6, 0.8});
    const BingoCard filled = FillBingoCard(shared());
    EXPECT_EQ(column(filled, 1), QStringList({"a", "b", "c", "d", "e"}));
    // Row 3 of column 3 drew c, but the centre is then replaced by FreeSpace while rows 4 and 5
    // keep d and e.
    EXPECT_EQ(column(filled, 3), QStringList({"a", "b", FreeSpace, "d", "e"}));
    EXPECT_EQ(column(filled, 5), QStringList({"a", "b", "c", "d", "e"}));
}

TEST_F(BingoCardFill, ASmallListOfFewerThanFiveTextsRepeatsOnlyOnceTheColumnHoldsThemAll)
{
    // Five entries but only three distinct texts, so each column's first three cells must be a, b
    // and c in some order before any repeat.
    useBingoWords({"a", "b", "c", "a", "b"});
    for (int card = 0; card < 40; ++card) {
        const BingoCard filled = FillBingoCard(shared());
        for (int c = 1; c <= BingoCard::Size; ++c) {
            const QStringList top = column(filled, c).mid(0, 3);
            EXPECT_EQ(QSet<QString>(top.begin(), top.end()).size(), 3) << "card " << card << " column " << c;
        }
    }
}

TEST_F(BingoCardFill, NeverSeedsFromTheClock)
{
    // The same sequence must come out under two different clock values, for both the large and the
    // small list.
    for (const int words : {24, 23}) {
        useBingoWords(numberedWords(words));
        Random::reset();
        Random::setClock([] { return int64_t(1000); });
        const BingoCard first = FillBingoCard(shared());
        Random::reset();
        Random::setClock([] { return int64_t(987654321); });
        const BingoCard second = FillBingoCard(shared());
        EXPECT_EQ(first.cells, second.cells) << words << " words";
    }
}

} // namespace
