#include "lists/ListEditorLayout.h"

#include <algorithm>

namespace ListEditorLayout {

namespace {

constexpr double Margin = 1200;
constexpr double WordListWidth = 4800;
constexpr double WordListHeight = 6000;
constexpr double MeaningWidth = 7200;
constexpr double MeaningHeight = 2400;

} // namespace

Places places(double screenWidth, double screenHeight)
{
    const QRectF wordList(Margin, (screenHeight - WordListHeight) / 2, WordListWidth, WordListHeight);
    const double width = std::min(MeaningWidth, screenWidth - Margin - MeaningGap - wordList.right());
    const QRectF meaning(screenWidth - Margin - width, (screenHeight - MeaningHeight) / 2, width, MeaningHeight);
    return {wordList, meaning};
}

} // namespace ListEditorLayout
