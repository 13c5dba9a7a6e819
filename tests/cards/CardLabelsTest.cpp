#include "cards/CardLabels.h"

#include "support/ProgramFolderFixture.h"

#include <QFile>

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

TEST_F(CardLabelsTest, CaptionsFromTheLanguageBlanksFile)
{
    struct Case
    {
        const char* name;
        QStringList lines;
        const char* code;
        const char* word;
        const char* definition;
        bool defaulted;
    };
    const Case cases[] = {
        {"code stored in lower case", Blanks, "E", "Term", "Meaning", false},
        {"block without a card section", Blanks, "S", "Mot", "Définition", false},
        {"language missing", Blanks, "G", "Word", "Definition", true},
        {"no card section below", Blanks.mid(0, 19), "S", "Word", "Definition", true},
        {"file ends after the word caption", Blanks.mid(0, 10), "E", "Term", "Definition", true},
        {"empty captions", {"E", "00", "-", "", "-", ""}, "E", "Word", "Definition", true},
    };
    for (const Case& c : cases) {
        writeLines("kez-langblanks.dat", c.lines);
        const CardLabels::StartingCaptions starting = CardLabels::startingCaptions(QString::fromUtf8(c.code));
        EXPECT_EQ(starting.captions.word, QString::fromUtf8(c.word)) << c.name;
        EXPECT_EQ(starting.captions.definition, QString::fromUtf8(c.definition)) << c.name;
        EXPECT_EQ(starting.defaulted, c.defaulted) << c.name;
    }

    ASSERT_TRUE(QFile::remove(file("kez-langblanks.dat")));
    const CardLabels::StartingCaptions missing = CardLabels::startingCaptions(QStringLiteral("E"));
    EXPECT_EQ(missing.captions.word, "Word");
    EXPECT_EQ(missing.captions.definition, "Definition");
    EXPECT_TRUE(missing.defaulted);
}
