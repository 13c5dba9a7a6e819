#pragma once

#include <functional>

class QLabel;

// Labels that act when clicked (a tab label, a web address, a cell of the character palette):
// onClick runs when the left button is released over the label, as a button's click does.
void onLabelClick(QLabel* label, std::function<void()> onClick);
