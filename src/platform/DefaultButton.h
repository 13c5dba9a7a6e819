#pragma once

class QPushButton;

// Makes the button its window's default, as on the platform's dialogs: Enter anywhere in the
// window presses it while it shows and is enabled, unless the focus is on another push button,
// which Enter then presses. The button must already stand in its window.
void makeDefaultButton(QPushButton* button);
