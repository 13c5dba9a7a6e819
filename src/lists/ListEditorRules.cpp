#include "lists/ListEditorRules.h"

#include "lists/ListFile.h"
#include "platform/TextFile.h"

using ListFormat::WordEntries;
using ListFormat::WordEntry;

namespace ListEditorRules {

QString totalLabel(int wordCount)
{
    return QStringLiteral("Total Words In This List:  %1").arg(wordCount);
}

std::optional<QString> editRefusal(const WordEntries& rows, int row, const WordEntry& edited, bool wordsOnly)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (i == row)
            continue;
        const WordEntry& other = rows.at(i);
        if (other.word.compare(edited.word, Qt::CaseInsensitive) == 0)
            return QStringLiteral("This word already exists on the list!");
        if (!wordsOnly && other.definition.compare(edited.definition, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Another word with the same definition appears on this list. This could cause "
                                  "confusion with some activities. Please re-word the definition so it is not the "
                                  "same as the definition for \"")
                + other.word + QStringLiteral("\".");
    }
    return std::nullopt;
}

int rowAfterDelete(int deleted, int remaining)
{
    if (remaining <= 0)
        return -1;
    return deleted < remaining ? deleted : remaining - 1;
}

QString offeredName(const QString& caption)
{
    return ListFormat::withoutLanguagePrefix(caption);
}

RenameOutcome rename(const QString& caption, const std::optional<QString>& answer, const QString& listFilePath)
{
    const QString typed = TextFile::trimBlanks(answer.value_or(QString()));
    // A stored name may keep blanks around it; the answer never does.
    if (typed.isEmpty() || typed == TextFile::trimBlanks(offeredName(caption)))
        return {RenameOutcome::Kind::Unchanged, QStringLiteral("You did not change the list name."), caption};
    if (ListFile::ListNameExists(listFilePath, typed))
        return {RenameOutcome::Kind::AskAgain,
                QStringLiteral("The list name you typed already exists. This list was not renamed."), caption};
    const QString prefix = ListFormat::hasLanguagePrefix(caption) ? caption.left(3) : QString();
    return {RenameOutcome::Kind::Renamed, QString(), prefix + typed};
}

} // namespace ListEditorRules
