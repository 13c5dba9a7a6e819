/*
 * Decides what the list editor's row edits, deletions and rename come to, without touching the
 * screen or the file. An edit is tested with DuplicateWords against a copy of the other rows. A
 * rename answer goes through four checks in order: it is trimmed and compared with the offered
 * name, checked as typed text, then checked against the names already in the list file; only then
 * does it yield a new caption.
 */
#include "lists/ListEditorRules.h"

#include "lists/DuplicateWords.h"
#include "lists/ListFile.h"
#include "lists/ListFormat.h"
#include "lists/TypedText.h"

using ListFormat::WordEntries;
using ListFormat::WordEntry;

namespace ListEditorRules {

QString totalLabel(int wordCount)
{
    return QStringLiteral("Total Words In This List:  %1").arg(wordCount);
}

std::optional<QString> editRefusal(const WordEntries& rows, int row, const WordEntry& edited, bool wordsOnly)
{
    // The edited row is left out of the copy, so a row kept under its own word is not refused as
    // its own duplicate; a row index outside the range leaves every row in.
    WordEntries others = rows;
    if (row >= 0 && row < others.size())
        others.removeAt(row);
    if (const auto duplicate = DuplicateWords::find(others, edited, wordsOnly))
        return DuplicateWords::message(*duplicate, others);
    return std::nullopt;
}

int rowAfterDelete(int deleted, int remaining)
{
    if (remaining <= 0)
        return -1;
    // Example: deleting row 4 when 4 rows remain selects row 3; deleting row 1 when 4 remain
    // selects row 1.
    return deleted < remaining ? deleted : remaining - 1;
}

QString offeredName(const QString& caption)
{
    return ListFormat::withoutLanguagePrefix(caption);
}

RenameOutcome rename(const QString& caption, const std::optional<QString>& answer, const QString& listFilePath)
{
    const QString typed = ListFormat::withoutBlanks(answer.value_or(QString()));
    // A stored name may keep blanks around it; the answer never does.
    if (typed.isEmpty() || typed == ListFormat::withoutBlanks(offeredName(caption)))
        return {RenameOutcome::Kind::Unchanged, QStringLiteral("You did not change the list name."), caption, {}};
    if (const auto refused = TypedText::refusal(typed, TypedText::Kind::ListName))
        return {RenameOutcome::Kind::AskAgain, *refused, caption, typed};
    // The file is read as it is now, so a name that another copy added meanwhile is refused too;
    // the question then offers the old name again, not the typed one.
    if (ListFile::ListNameExists(listFilePath, typed))
        return {RenameOutcome::Kind::AskAgain,
                QStringLiteral("The list name you typed already exists. This list was not renamed."), caption,
                offeredName(caption)};
    // Example: caption "[F]Old" renamed to "New" becomes "[F]New"; a caption without a recognised
    // prefix becomes "New".
    const QString prefix = ListFormat::hasLanguagePrefix(caption) ? caption.left(3) : QString();
    return {RenameOutcome::Kind::Renamed, QString(), prefix + typed, {}};
}

} // namespace ListEditorRules
