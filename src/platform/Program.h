#pragma once

#include <functional>

// The program as a whole: ending it, and going back to the title screen from any module.
namespace Program {

// Closes every window and leaves the event loop.
void End();
// Whether End() was called (tests look at it instead of a finished event loop).
bool hasEnded();
void resetEnded();

// The shell registers how a fresh title screen is shown; every other window calls ShowTitle().
void setTitleScreen(std::function<void()> show);
void ShowTitle();

} // namespace Program
