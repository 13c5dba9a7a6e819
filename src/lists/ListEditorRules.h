#pragma once

#include "lists/ListFormat.h"

#include <QString>

#include <optional>

// The list editor's rules over the rows it shows, and its rename.
namespace ListEditorRules {

// "Total Words In This List:  12" (a blank of its own before the count).
QString totalLabel(int wordCount);

// Why the row at `row` may not become `edited`, or nullopt: another row holds the word (case
// aside), or, unless the list is words-only, the definition.
std::optional<QString> editRefusal(const ListFormat::WordEntries& rows, int row, const ListFormat::WordEntry& edited,
                                   bool wordsOnly);

// The row selected once row `deleted` is gone and `remaining` rows are left: the one now at that
// place, or the one before it when the last was deleted; -1 when none is left.
int rowAfterDelete(int deleted, int remaining);

// The name the rename offers for the editor's caption: without its language prefix.
QString offeredName(const QString& caption);

struct RenameOutcome
{
    enum class Kind {
        Unchanged, // the message ends the rename
        AskAgain,  // the message, then the question again
        Renamed,   // the caption is the new name line
    } kind;
    QString message;
    QString caption;
    QString offer; // with AskAgain: what the question offers next (a refused answer, to mend)
};

// What an answer to the rename's question does: checked as typed text, then against the list file.
// A foreign list's new name keeps the caption's prefix; the file changes only when the list is saved.
RenameOutcome rename(const QString& caption, const std::optional<QString>& answer, const QString& listFilePath);

} // namespace ListEditorRules
