#include "generation/RegionAssignment.h"

#include "platform/Random.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class RegionAssignment : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Random::reset();
        Random::setClock([] { return int64_t(1234); });
    }
    void TearDown() override { Random::setClock(nullptr); }

    // Words "w1" ... with definitions "d1" ..., and the regions' colours in file order.
    SharedState& prepare(int words, const std::vector<int>& colors)
    {
        m_state = std::make_unique<SharedState>();
        SharedState& s = *m_state;
        s.WordCount = int16_t(words);
        for (int k = 1; k <= words; ++k) {
            s.Words[k] = QStringLiteral("w%1").arg(k);
            s.Definitions[k] = QStringLiteral("d%1").arg(k);
        }
        s.RegionCount = int16_t(colors.size());
        for (size_t r = 0; r < colors.size(); ++r)
            s.RegionColors[r + 1] = int16_t(colors[r]);
        return s;
    }

    QStringList regionWords() const
    {
        QStringList words;
        for (int r = 1; r <= m_state->RegionCount; ++r)
            words.append(m_state->RegionWords[r]);
        return words;
    }

    // Every placed word carries its own definition, and stands in regions of one colour only.
    void expectWordsKeepDefinitionsAndColor() const
    {
        QMap<QString, int> colorOf;
        for (int r = 1; r <= m_state->RegionCount; ++r) {
            const QString& word = m_state->RegionWords[r];
            if (word.isEmpty())
                continue;
            EXPECT_EQ(m_state->RegionDefinitions[r], QStringLiteral("d") + word.mid(1)) << "region " << r;
            const int color = colorOf.value(word, m_state->RegionColors[r]);
            EXPECT_EQ(color, m_state->RegionColors[r]) << word.toStdString() << " in two colours";
            colorOf[word] = color;
        }
    }

    std::unique_ptr<SharedState> m_state;
};

// A draw that makes Random::Index(n) give i.
double drawFor(int i, int n)
{
    return (i - 0.5) / n;
}

// Colours 1 to 8, 1 to 8, ... over `regions` regions.
std::vector<int> eightColoursInTurn(int regions)
{
    std::vector<int> colors;
    for (int r = 0; r < regions; ++r)
        colors.push_back(r % 8 + 1);
    return colors;
}

} // namespace

TEST_F(RegionAssignment, FirstRegionOfEachColourThenFileOrderThenCopiesOfTheSameColour)
{
    // Five colours over twelve regions; ten words drawn in the order w1, w2, ...
    SharedState& s = prepare(10, {2, 2, 1, 3, 1, 4, 5, 2, 3, 4, 1, 5});
    for (int k = 1; k <= 10; ++k)
        Random::queueDraws({drawFor(k, 10)});
    // Region 11 (colour 1) draws region 1 (colour 2), then region 5 (colour 1); region 12
    // (colour 5) draws region 11, then region 7.
    Random::queueDraws({drawFor(1, 12), drawFor(5, 12), drawFor(11, 12), drawFor(7, 12)});

    AssignWordsToRegions(s);

    // Colours 1 to 5 first: regions 3, 1, 4, 6, 7; then the empty regions 2, 5, 8, 9, 10.
    EXPECT_EQ(regionWords(), QStringList({"w2", "w6", "w1", "w3", "w7", "w4", "w5", "w8", "w9", "w10", "w7", "w5"}));
    expectWordsKeepDefinitionsAndColor();
}

TEST_F(RegionAssignment, RegionsAndWordsInEveryProportion)
{
    const struct
    {
        const char* name;
        int words;
        std::vector<int> colors;
        int distinct;     // words on the sheet
        int emptyRegions;
    } cases[] = {
        {"12 regions, 10 words", 10, {2, 2, 1, 3, 1, 4, 5, 2, 3, 4, 1, 5}, 10, 0},
        {"30 regions, 10 words", 10, eightColoursInTurn(30), 10, 0},
        {"6 regions, 10 words", 10, {1, 1, 2, 3, 3, 4}, 6, 0},
        {"12 regions, 1000 words", 1000, {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4}, 12, 0},
        {"as many regions as words", 10, {1, 2, 3, 4, 5, 1, 2, 3, 4, 5}, 10, 0},
        {"no regions", 10, {}, 0, 0},
        {"fewer words than colours", 3, {1, 2, 3, 4, 5, 1, 5}, 3, 3},
        {"no words", 0, {1, 2, 3}, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SharedState& s = prepare(c.words, c.colors);

        AssignWordsToRegions(s);

        const QStringList words = regionWords();
        QSet<QString> distinct(words.begin(), words.end());
        distinct.remove(QString());
        EXPECT_EQ(int(distinct.size()), c.distinct);
        EXPECT_EQ(int(words.count(QString())), c.emptyRegions);
        expectWordsKeepDefinitionsAndColor();
        // A word drawn is no longer flagged; one left out still is.
        for (int k = 1; k <= c.words; ++k)
            EXPECT_EQ(s.WordFlags[k], !distinct.contains(s.Words[k])) << "word " << k;
    }
}

TEST_F(RegionAssignment, TheFirstRegionOfEveryColourGetsAWordOfItsOwn)
{
    SharedState& s = prepare(10, {5, 5, 5, 5, 5, 5, 5, 5, 1, 5, 5, 8, 8, 8});
    AssignWordsToRegions(s);
    // Regions 1, 9 and 12 come first, so their three words all differ.
    const QSet<QString> firsts = {s.RegionWords[1], s.RegionWords[9], s.RegionWords[12]};
    EXPECT_EQ(firsts.size(), 3);
    EXPECT_FALSE(firsts.contains(QString()));
}

TEST_F(RegionAssignment, ALaterAssignmentLeavesNothingOfAnEarlierOne)
{
    SharedState& s = prepare(10, std::vector<int>(20, 1));
    AssignWordsToRegions(s);
    s.RegionCount = 3;
    s.WordCount = 2;
    AssignWordsToRegions(s);
    for (int r = 4; r <= SharedState::MaxRegionColors; ++r) {
        EXPECT_TRUE(s.RegionWords[r].isEmpty()) << "region " << r;
        EXPECT_TRUE(s.RegionDefinitions[r].isEmpty()) << "region " << r;
    }
    EXPECT_EQ(regionWords().count(QString()), 0);
}
