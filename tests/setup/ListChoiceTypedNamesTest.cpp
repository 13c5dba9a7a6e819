#include "lists/ListFile.h"
#include "lists/ListFormat.h"
#include "lists/TypedText.h"
#include "platform/files/TextFile.h"
#include "setup/ListChoice.h"
#include "support/ProgramFolderFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Typed
{
    const char* name; // UTF-8, as typed into the create-list dialog
    const char* languageCode;
    bool accepted;
};

struct TypedNamesCase
{
    const char* label;
    std::vector<Typed> lists;
};

class ListChoiceTypedNames : public ProgramFolderTest
{
protected:
    // The create-list dialog's checks of the name, then the new-list window's save of one pair.
    bool create(const Typed& typed, const ListFormat::WordEntry& pair) const
    {
        const QString name = QString::fromUtf8(typed.name);
        if (ListFormat::isBlank(name) || TypedText::refusal(name, TypedText::Kind::ListName)
            || ListFile::ListNameExists(file("thelists.dat"), name))
            return false;
        EXPECT_EQ(ListFile::AddNewList(file("thelists.dat"), name, typed.languageCode, {pair}).status,
                  ListFile::Status::Ok);
        return true;
    }
};

// Every list made through the dialogs' checks comes back through the list choice under its name
// with its own words; a name the list choice could not tell from another list's is refused.
TEST_F(ListChoiceTypedNames, EveryListComesBackUnderItsNameWithItsWords)
{
    const TypedNamesCase cases[] = {
        {"a taken name after a tab", {{"Pets", "", true}, {"\tPets", "", false}}},
        {"a taken name before a non-breaking space", {{"Pets", "", true}, {"Pets\u00a0", "", false}}},
        {"a foreign list's name after a tab", {{"Chat", "F", true}, {"\tchat", "", false}}},
        {"a second one-letter list in one language", {{"Old", "", true}, {"x", "F", true}, {"x", "F", false}}},
        {"a one-letter foreign name with a blank", {{"Old", "", true}, {"x ", "F", true}, {"x", "", false}}},
        {"names that differ inside", {{"Pet shop", "", true}, {"Pet\tshop", "", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        writeLines("thelists.dat", {"No Lists"});
        QStringList names;
        ListFormat::WordEntries pairs;
        for (const Typed& typed : c.lists) {
            const ListFormat::WordEntry pair{QStringLiteral("word %1").arg(pairs.size()),
                                             QStringLiteral("definition %1").arg(pairs.size())};
            const bool made = create(typed, pair);
            EXPECT_EQ(made, typed.accepted) << typed.name;
            if (!made)
                continue;
            const QString name = QString::fromUtf8(typed.name);
            const QString code = QString::fromUtf8(typed.languageCode);
            // Shown without the prefix, unless the name is one letter: so short a line carries
            // no prefix, and the whole of it is the name.
            const QString nameLine = code.isEmpty() ? name : QLatin1Char('[') + code + QLatin1Char(']') + name;
            names += ListFormat::withoutLanguagePrefix(nameLine);
            pairs += pair;
        }

        const QStringList lines = TextFile::readLines(file("thelists.dat")).value_or(QStringList());
        const ListNames shown = ListChoice::loadListNames(lines);
        ASSERT_EQ(shown.entries.size(), names.size());
        for (qsizetype i = 0; i < names.size(); ++i) {
            EXPECT_EQ(shown.entries.at(i), names.at(i) + QStringLiteral(" (1 words)"));
            const QString chosen = ListChoice::listNameOfEntry(shown.entries.at(i));
            const auto foreign = ListChoice::findForeignList(shown.foreignLists, chosen);
            const ChosenList loaded =
                ListChoice::loadChosenList(lines, foreign ? ListChoice::foreignNameLine(*foreign) : chosen, false);
            EXPECT_EQ(loaded.words, QStringList{pairs.at(i).word}) << names.at(i).toStdString();
            EXPECT_EQ(loaded.definitions, QStringList{pairs.at(i).definition});
        }
    }
}

} // namespace
