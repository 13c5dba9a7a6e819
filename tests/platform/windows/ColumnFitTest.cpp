#include "platform/windows/ColumnFit.h"

#include <gtest/gtest.h>

namespace {

TEST(ColumnFit, ShrinksTheGapsAloneAndOnlyWhereTheColumnEndsTooLow)
{
    const struct
    {
        const char* name;
        std::vector<ColumnRow> rows;
        double bottom;
        std::vector<double> tops;
    } cases[] = {
        {"ends above the bottom", {{300, 700}, {1500, 500}}, 2500, {300, 1500}},
        {"ends at the bottom", {{300, 700}, {1500, 500}}, 2000, {300, 1500}},
        // Gaps of 300 and 500 lose half of their 800 to end 400 higher.
        {"ends too low", {{300, 700}, {1500, 500}}, 1600, {150, 1100}},
        // The second row stands 100 into the first by design and stays so; the gaps 1000 and 200
        // lose a fifth.
        {"overlapping rows", {{1000, 500}, {1400, 300}, {1900, 100}}, 1760, {800, 1200, 1660}},
        {"too long even without gaps", {{300, 700}, {1500, 500}}, 1000, {0, 700}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColumnFit::tops(c.rows, c.bottom), c.tops) << c.name;
}

} // namespace
