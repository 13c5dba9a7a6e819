/*
 * Checks a typed value against what the vocabulary list file can store, giving the first problem's
 * message or nullopt. The checks run in a fixed order: line breaks, characters TextFile cannot
 * store, the list separator, and then, for list names only, a leading language-prefix shape. A
 * value with several problems reports only the first.
 */
#include "lists/TypedText.h"

#include "lists/ListFormat.h"
#include "platform/files/TextFile.h"

namespace {

bool shapedLikeLanguagePrefix(const QString& name)
{
    const QString trimmed = ListFormat::withoutBlanks(name);
    // "[F]Pets" has '[' at index 0 and ']' at index 2 and is refused; "[]x" has ']' at index 1 and
    // passes. The size test keeps at(2) in range.
    return trimmed.size() >= 3 && trimmed.at(0) == u'[' && trimmed.at(2) == u']';
}

} // namespace

namespace TypedText {

std::optional<QString> refusal(const QString& text, Kind kind)
{
    // Both characters are tested, so a Windows line break is refused, and so is either character
    // alone.
    if (text.contains(u'\r') || text.contains(u'\n'))
        return QStringLiteral("The text must stand on one line. Please type it without a line break.");
    if (const auto character = TextFile::firstUnstorableCharacter(text))
        return TextFile::unstorableCharacterMessage(*character);
    if (ListFormat::isSeparator(text))
        return QStringLiteral("\"%1\" cannot be a word, a definition or a list name: the program uses it to mark "
                              "where a new list begins. Please type something else.")
            .arg(ListFormat::ListSeparator);
    if (kind == Kind::ListName && shapedLikeLanguagePrefix(text))
        return QStringLiteral("A list name cannot begin with a letter in square brackets, such as \"[F]\": the "
                              "program would take it for the mark of a foreign language list. Please choose "
                              "another name.");
    return std::nullopt;
}

} // namespace TypedText
