#pragma once

#include <vector>

// A column of controls on a full-screen screen, top to bottom; in twips.
struct ColumnRow
{
    double top;
    double height;
};

namespace ColumnFit {

// The rows' tops in a column that must end at `bottom`: as designed where the last row ends there
// or higher; otherwise every gap (above the first row, from the screen's top, and between the rows)
// shrinks by one factor until it does. The rows keep their heights and their order, and rows that
// overlap by design overlap as much. Where even closing every gap is not enough, the gaps close.
std::vector<double> tops(const std::vector<ColumnRow>& rows, double bottom);

} // namespace ColumnFit
