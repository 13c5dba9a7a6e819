/*
 * Checks TypedText::refusal against a table of texts, each given as a word or definition or as a
 * list name. The function returns nullopt when the text is accepted, or else the refusal message.
 * The table covers characters the list file cannot store, a whole line equal to the separator, a
 * bracketed-letter prefix on list names after any leading whitespace, and line breaks.
 */
#include "lists/TypedText.h"

#include "platform/files/TextFile.h"

#include <gtest/gtest.h>

using TypedText::Kind;

namespace {

const QString Separator = QStringLiteral("\"<New List>\" cannot be a word, a definition or a list name: the program "
                                         "uses it to mark where a new list begins. Please type something else.");
const QString Prefix = QStringLiteral("A list name cannot begin with a letter in square brackets, such as \"[F]\": "
                                      "the program would take it for the mark of a foreign language list. Please "
                                      "choose another name.");
const QString LineBreak = QStringLiteral("The text must stand on one line. Please type it without a line break.");

// A single row of the table: the text, the kind of field it was typed into, and the expected
// refusal.
struct Case
{
    const char* text; // UTF-8
    Kind kind;
    QString refusal;  // empty: accepted
};

TEST(TypedText, RefusesWhatTheListFileCannotHoldAsTyped)
{
    const Case cases[] = {
        {"Pets", Kind::ListName, {}},
        {"  Pets  ", Kind::ListName, {}},
        {"Größe, café, “quoted” – €", Kind::WordOrDefinition, {}},
        {"No Lists", Kind::WordOrDefinition, {}}, // only a first line of the file means an empty store
        {"łódź", Kind::WordOrDefinition, TextFile::unstorableCharacterMessage(QStringLiteral("ł"))},
        {"cat 😀", Kind::ListName, TextFile::unstorableCharacterMessage(QString::fromUtf8("😀"))},
        {"<New List>", Kind::WordOrDefinition, Separator},
        {"<New List>", Kind::ListName, Separator},
        {" <New List>", Kind::WordOrDefinition, {}}, // not a separator line
        {"<new list>", Kind::WordOrDefinition, {}},
        {"[F]Pets", Kind::ListName, Prefix},
        {"  [F]Pets", Kind::ListName, Prefix},
        // The list choice takes whitespace of any kind off a name before it looks for its list.
        {"\t[F]Pets", Kind::ListName, Prefix},
        {"\u00a0 [F]Pets", Kind::ListName, Prefix},
        {"[F]", Kind::ListName, Prefix},
        {"[F]Pets", Kind::WordOrDefinition, {}}, // only a name line can carry a prefix
        {"[Pets]", Kind::ListName, {}},
        {"Pets [F]", Kind::ListName, {}},
        {"two\nlines", Kind::WordOrDefinition, LineBreak},
        {"two\rlines", Kind::ListName, LineBreak},
    };
    for (const Case& c : cases) {
        const auto refused = TypedText::refusal(QString::fromUtf8(c.text), c.kind);
        // An empty expected refusal means the text must be accepted, so the result must be
        // nullopt.
        if (c.refusal.isEmpty())
            EXPECT_EQ(refused, std::nullopt) << c.text;
        else
            EXPECT_EQ(refused, c.refusal) << c.text;
    }
}

} // namespace
