#pragma once

#include <QString>

// The program folder's own files, put in order at every load of the title screen.
namespace ProgramFiles {

// kezdata, thelists and kez-langblanks: a shipped ".new" takes the ".dat" name when no ".dat"
// exists. An existing ".dat" is never touched.
void supplyShippedDefaults(const QString& folder);

// The worksheets folder is created when missing.
void EnsureWorksheetsFolder(const QString& folder);

// Every "temp*.rtf" of the folder is deleted; one that cannot be deleted stays for the next time.
void DeleteTempWorksheets(const QString& folder);

} // namespace ProgramFiles
