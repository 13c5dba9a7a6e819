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
    };
    const Case cases[] = {
        {"code stored in lower case", Blanks, "E", "Term", "Meaning"},
        {"block without a card section", Blanks, "S", "Mot", "Définition"},
        {"language missing", Blanks, "G", "Word", "Definition"},
        {"no card section below", Blanks.mid(0, 19), "S", "Word", "Definition"},
        {"file ends after the word caption", Blanks.mid(0, 10), "E", "Term", "Definition"},
        {"empty captions", {"E", "00", "-", "", "-", ""}, "E", "Word", "Definition"},
    };
    for (const Case& c : cases) {
        writeLines("kez-langblanks.dat", c.lines);
        const CardCaptions captions = CardLabels::startingCaptions(QString::fromUtf8(c.code));
        EXPECT_EQ(captions.word, QString::fromUtf8(c.word)) << c.name;
        EXPECT_EQ(captions.definition, QString::fromUtf8(c.definition)) << c.name;
    }

    ASSERT_TRUE(QFile::remove(file("kez-langblanks.dat")));
    const CardCaptions missing = CardLabels::startingCaptions(QStringLiteral("E"));
    EXPECT_EQ(missing.word, "Word");
    EXPECT_EQ(missing.definition, "Definition");
}
