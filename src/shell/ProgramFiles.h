#pragma once

#include <QString>

// The program folder's own files, put in order at every load of the title screen. Each function
// works in the folder as FilePlace's walk finds it, never by path.
namespace ProgramFiles {

// kezdata, thelists and kez-langblanks: a shipped ".new" that is a regular file takes the ".dat"
// name when nothing at all stands there (FileReplacement::renameAsNew). Whatever stands at the
// ".dat" name, a link that leads nowhere included, is never replaced, written or copied.
void supplyShippedDefaults(const QString& folder);

// The shipped settings file is there but has not taken the ".dat" name: the folder cannot be
// written (an installation that belongs to another user).
bool SettingsCannotBeSupplied(const QString& folder);

// The worksheets folder is created when nothing stands at its name.
void EnsureWorksheetsFolder(const QString& folder);

// The temporary files that a kill left beside the files the program writes: its settings, list
// file, backup and language file and its word-processor files in the folder, and the list file the
// settings name, wherever it is (FileReplacement::removeUnfinished: only the program's own, a
// minute old, that no write holds). No other file is touched.
void RemoveUnfinishedWrites(const QString& folder, const QString& listFile);

// The word-processor files of the folder, regular files named "temp", 1 to 4 digits and ".rtf" in
// any case, are deleted; one that cannot be deleted stays for the next time. A teacher's own
// "temp" file ("Temperature Words.rtf", "template.rtf"), and a link, a folder or a pipe under such
// a name, is left alone.
void DeleteTempWorksheets(const QString& folder);

} // namespace ProgramFiles
