#pragma once

#include <functional>

class RichTextBox;

// Runs `write` on a box of its own that starts with the caret format, paragraph alignment and
// default font of `box`, then inserts everything written at the caret of `box` in one insertion;
// the caret ends behind it in the format the writing ended with. A view shows thousands of
// inserts far slower than one, as it lays the text out again after each. Pictures do not carry
// over, so `write` must insert none.
void writeInOneInsert(RichTextBox& box, const std::function<void(RichTextBox&)>& write);
