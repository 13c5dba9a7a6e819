#include "platform/windows/ColumnFit.h"

#include <algorithm>

namespace ColumnFit {

std::vector<double> tops(const std::vector<ColumnRow>& rows, double bottom)
{
    std::vector<double> fitted;
    if (rows.empty())
        return fitted;
    // The gap above each row: from the screen's top, then from the bottom of the row before.
    std::vector<double> gaps;
    double above = 0;
    double gapTotal = 0;
    for (const ColumnRow& row : rows) {
        gaps.push_back(row.top - above);
        gapTotal += std::max(0.0, gaps.back());
        above = row.top + row.height;
    }
    const double excess = rows.back().top + rows.back().height - bottom;
    const double factor = excess <= 0 || gapTotal <= 0 ? 1.0 : std::max(0.0, 1.0 - excess / gapTotal);

    above = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        fitted.push_back(above + (gaps[i] > 0 ? gaps[i] * factor : gaps[i]));
        above = fitted.back() + rows[i].height;
    }
    return fitted;
}

} // namespace ColumnFit
