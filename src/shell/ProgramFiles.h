#pragma once

#include <QString>

// The program folder's own files, put in order at every load of the title screen.
namespace ProgramFiles {

// kezdata, thelists and kez-langblanks: a shipped ".new" takes the ".dat" name when no ".dat"
// exists. An existing ".dat" is never touched.
void supplyShippedDefaults(const QString& folder);

// The shipped settings file is there but has not taken the ".dat" name: the folder cannot be
// written (an installation that belongs to another user).
bool SettingsCannotBeSupplied(const QString& folder);

// The worksheets folder is created when missing.
void EnsureWorksheetsFolder(const QString& folder);

// The temporary files that a kill left beside the files the program writes: its settings, list
// file, backup and language file and its word-processor files in the folder, and the list file the
// settings name, wherever it is (FileReplacement::removeUnfinished: only the program's own, a
// minute old, that no write holds). No other file is touched.
void RemoveUnfinishedWrites(const QString& folder, const QString& listFile);

// The word-processor files of the folder, "temp", 1 to 4 digits and ".rtf" in any case, are
// deleted; one that cannot be deleted stays for the next time. A teacher's own "temp" file
// ("Temperature Words.rtf", "template.rtf") is left alone.
void DeleteTempWorksheets(const QString& folder);

} // namespace ProgramFiles
