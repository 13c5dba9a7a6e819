#pragma once

// Tells Program and WizardRoute how each window that another module opens is made. main() calls
// it once; the tests call it before every case, so a window a test stood in for is real again.
void registerProgramWindows();
