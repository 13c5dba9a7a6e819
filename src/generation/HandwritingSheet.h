#pragma once

#include <functional>

class RichTextBox;

// What the handwriting sheet needs from the strip window: show it for the shared CurrentWord
// (empty for a strip without tracing letters), after which the clipboard holds that strip; and
// paste the clipboard's strip at the worksheet box's caret.
struct HandwritingStrips
{
    std::function<void()> showStripWindow;
    std::function<void()> pasteStrip;
};

// For each of the shared Words in order: the word and its definition typed as the options ask,
// then a centred strip of guide lines. Without tracing letters one blank strip, drawn before the
// first word, serves every word; with them each word gets a strip of its own.
void WriteHandwritingSheet(RichTextBox& box, const HandwritingStrips& strips);
