#pragma once

#include <QString>

#include <functional>
#include <span>

class QToolBar;
class QWidget;

// One button of a window's toolbar.
struct ToolbarButton
{
    const char* caption; // as stored: a doubled ampersand ("Lists && Options") shows as one
    const char* tooltip;
    const char* picture; // a file of the images folder, e.g. "toolbar/quit.png"
};

// The toolbar "Toolbar1" across the top of the window, as wide as the window: each button shows
// its picture over its caption, and a click hands the caption as stored to onClick, which
// chooses the command by it. Each button's action is named after its caption, so a test clicks
// it with Gui::click(window, caption).
QToolBar* makeCaptionToolbar(QWidget* window, std::span<const ToolbarButton> buttons,
                             std::function<void(const QString& caption)> onClick);
