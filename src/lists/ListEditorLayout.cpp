#include "lists/ListEditorLayout.h"

#include <algorithm>

namespace ListEditorLayout {

namespace {

constexpr double Margin = 1200;
constexpr double WordListWidth = 4800;
constexpr double WordListHeight = 6000;
constexpr double MeaningWidth = 7200;
constexpr double MeaningHeight = 2400;
// What a line of the meaning loses at its end on average: half a long word in the box's font.
constexpr double LineEndLoss = 600;

} // namespace

Places places(double screenWidth, double screenHeight)
{
    const QRectF wordList(Margin, (screenHeight - WordListHeight) / 2, WordListWidth, WordListHeight);
    const double width = std::min(MeaningWidth, screenWidth - Margin - MeaningGap - wordList.right());
    // A narrower box grows taller, up to the list's height, to hold as many letters: its lines are
    // shorter, and each loses about as much at its end to a word that no longer fits.
    const double height =
        std::min(WordListHeight, MeaningHeight * (MeaningWidth - LineEndLoss) / (width - LineEndLoss));
    const QRectF meaning(screenWidth - Margin - width, (screenHeight - height) / 2, width, height);
    return {wordList, meaning};
}

} // namespace ListEditorLayout
