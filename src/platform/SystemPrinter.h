#pragma once

// Chooses the program's printer: the system's default printer when one is installed, otherwise
// PDF files in the program folder's printouts folder.
namespace SystemPrinter {

void install();

} // namespace SystemPrinter
