#include "cards/CardLabels.h"

#include "support/FileFaults.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <optional>

namespace {

class CardLabelsTest : public ProgramFolderTest
{
};

// Two blocks: English, whose card section stands at its end, and Spanish, whose block lacks one
// and takes the French captions further down.
const QStringList Blanks = {
    "e", "Name", "Date", "Class", "Period", "03 CLOZE", "Fill in the blanks.", "00 cards", "-", "Term", "-",
    "Meaning",
    "S", "Nombre", "Fecha", "Clase", "Hora", "03 CLOZE", "Llena los espacios.",
    "F", "Nom", "Date", "Classe", "Heure", "00 cartes", "-", "Mot", "-", "Définition",
};

} // namespace

// Only a file that cannot be read or breaks its format is unusable; a sound file that lacks the
// language or leaves a caption line empty gives "Word" and "Definition" without a word.
TEST_F(CardLabelsTest, CaptionsFromTheLanguageBlanksFile)
{
    struct Case
    {
        const char* name;
        std::optional<QStringList> lines; // nullopt: no file
        const char* code;
        const char* word;
        const char* definition;
        bool unusable;
    };
    const Case cases[] = {
        {"code stored in lower case", Blanks, "E", "Term", "Meaning", false},
        {"block without a card section", Blanks, "S", "Mot", "Définition", false},
        {"language missing", Blanks, "G", "Word", "Definition", false},
        {"empty captions", QStringList{"E", "00", "-", "", "-", ""}, "E", "Word", "Definition", false},
        {"empty word caption", QStringList{"E", "00", "-", "", "-", "Meaning"}, "E", "Word", "Meaning", false},
        {"file missing", std::nullopt, "E", "Word", "Definition", true},
        {"empty file", QStringList{}, "E", "Word", "Definition", true},
        {"not a language blanks file", QStringList{"Spring words", "cat", "a small animal"}, "E", "Word",
         "Definition", true},
        {"another language first", Blanks.mid(19), "E", "Word", "Definition", true},
        {"another language first holds the captions", Blanks.mid(19), "F", "Mot", "Définition", false},
        {"no card section below", Blanks.mid(0, 19), "S", "Word", "Definition", true},
        {"file ends after the word caption", Blanks.mid(0, 10), "E", "Term", "Definition", true},
        {"file ends before the definition caption", Blanks.mid(0, 11), "E", "Term", "Definition", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file("kez-langblanks.dat"));
        if (c.lines)
            writeLines("kez-langblanks.dat", *c.lines);
        const CardLabels::StartingCaptions starting = CardLabels::startingCaptions(QString::fromUtf8(c.code));
        EXPECT_EQ(starting.captions.word, QString::fromUtf8(c.word));
        EXPECT_EQ(starting.captions.definition, QString::fromUtf8(c.definition));
        EXPECT_EQ(starting.fileUnusable, c.unusable);
    }
}

// A sound file in a place that cannot be read is as good as none.
TEST_F(CardLabelsTest, AFileThatCannotBeReadIsUnusable)
{
    const QString path = file("kez-langblanks.dat");
    struct Case
    {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"no permission to read",
         [&] { ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner)); }},
        {"a folder in its place",
         [&] {
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QDir(folder()).mkdir("kez-langblanks.dat"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(path).removeRecursively();
        QFile::remove(path);
        writeLines("kez-langblanks.dat", Blanks);
        c.spoil();
        const PermissionsBindRoot asAnyUser;
        const CardLabels::StartingCaptions starting = CardLabels::startingCaptions(QStringLiteral("E"));
        EXPECT_EQ(starting.captions.word, "Word");
        EXPECT_EQ(starting.captions.definition, "Definition");
        EXPECT_TRUE(starting.fileUnusable);
    }
}
