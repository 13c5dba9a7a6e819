#pragma once

// The program's help page, kez-help/kezindex.htm of the program folder, opened with the desktop's
// program for it; when none can open it, an untitled message says so.
void openHelpPage(bool maximised);
