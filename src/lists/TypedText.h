#pragma once

#include <QString>

#include <optional>

// The one check of what a teacher types for the vocabulary list file: a list's name, a word or a
// definition, wherever it is typed (the create-list dialog, the new-list window, the list editor,
// the word dialogs, the merge and the build). The file holds one value per line in Windows-1252
// and separates its lists by "<New List>" lines, so some text would be lost on saving or would
// come back as something else:
//  - a line break, or a character that Windows-1252 lacks (TextFile::firstUnstorableCharacter);
//  - a value that is exactly "<New List>": it would split the list in two;
//  - for a list's name, "[" first and "]" third: it reads back as a language prefix, so "[F]Pets"
//    would come back as a French list named "Pets", beside the list already named "Pets".
// Blank text (ListFormat::isBlank) is refused before this check, by each dialog with its own
// message for an empty value: the list choice drops a blank line, so such a name or pair is lost.
//
//     if (ListFormat::isBlank(NewName->text())) {
//         MsgBox(QStringLiteral("Type a name for your list before you continue..."));
//         return;
//     }
//     if (const auto refused = TypedText::refusal(NewName->text(), TypedText::Kind::ListName)) {
//         MsgBox(*refused); // untitled; the typed text stays for the teacher to mend
//         return;
//     }
namespace TypedText {

enum class Kind { ListName, WordOrDefinition };

// The message to show where the text was typed, or nullopt when the file can hold it as typed.
std::optional<QString> refusal(const QString& text, Kind kind);

} // namespace TypedText
