#include "generation/BlackOutLine.h"
#include "generation/BlackOutWorksheet.h"
#include "generation/ClozePattern.h"
#include "generation/ClozeWorksheet.h"

#include "DocumentParagraphs.h"
#include "platform/Random.h"
#include "state/SharedState.h"

#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <set>

namespace {

struct Entry
{
    const char* word;
    const char* definition;
};

const Entry Entries[] = {
    {"cat", "a small furry animal"},
    {"volcano", "a mountain that erupts"},
    {"ice age", "a long cold period"},
    {"a", "the first letter"},
    {"encyclopedia", "a book of knowledge"},
};

} // namespace

// A worksheet box as the frame hands it over: heading text, caret at the end, 14-pt Times New Roman.
class WorksheetItems : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetSharedState();
        Random::reset();
        SharedState& state = shared();
        state.WordCount = int16_t(std::size(Entries));
        for (int k = 1; k <= state.WordCount; ++k) {
            state.Words[k] = QLatin1String(Entries[k - 1].word);
            state.Definitions[k] = QLatin1String(Entries[k - 1].definition);
        }
        box.document()->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
        box.setText(QStringLiteral("Heading\n"));
        box.moveToEnd();
        box.setSelFontSize(14);
        box.setSelFontName(QStringLiteral("Times New Roman"));
        headingParagraphs = int(paragraphTexts(*box.document()).size()) - 1;
    }

    // The paragraphs after the heading.
    QList<Paragraph> items() const { return paragraphsOf(*box.document()).mid(headingParagraphs); }

    QString definitionOf(const QString& word) const
    {
        for (const Entry& e : Entries)
            if (word == QLatin1String(e.word))
                return QLatin1String(e.definition);
        return QString();
    }

    // The words of the answer key in item order, checking its numbering and spacing.
    QStringList keyWords(const QString& key, const QString& spacing, const QString& lineEnd) const
    {
        QStringList words;
        const QStringList lines = key.split(lineEnd);
        EXPECT_TRUE(lines.back().isEmpty());
        for (int i = 0; i + 1 < lines.size(); ++i) {
            const QString prefix = QString::number(i + 1) + QLatin1Char(')') + spacing;
            EXPECT_TRUE(lines[i].startsWith(prefix)) << lines[i].toStdString();
            words.append(lines[i].mid(prefix.size()));
        }
        return words;
    }

    RichTextBox box;
    int headingParagraphs = 0;
};

TEST_F(WorksheetItems, ClozeWithDefinitions)
{
    SharedState& state = shared();
    state.GiveDefinitions = true;
    state.LetterPattern = 0;
    state.ClozeEveryLetters = 1;
    state.ClozeBlanksAtATime = 1;
    QString key;
    WriteClozeWorksheet(box, key);

    const QStringList words = keyWords(key, QStringLiteral("    "), QStringLiteral("\n"));
    ASSERT_EQ(words.size(), 5);
    EXPECT_EQ(std::set<QString>(words.begin(), words.end()).size(), 5u);

    const QList<Paragraph> paragraphs = items();
    ASSERT_EQ(paragraphs.size(), 3 * 5 + 1);
    const ClozeOptions options{0, 1, 1};
    for (int i = 0; i < 5; ++i) {
        const Paragraph& item = paragraphs[3 * i];
        EXPECT_EQ(item.text, QString::number(i + 1) + QLatin1String(")     ") + ClozeWorksheetPattern(words[i], options));
        ASSERT_EQ(item.runs.size(), 1);
        EXPECT_EQ(item.runs[0].size, 14);
        EXPECT_TRUE(item.runs[0].bold);
        EXPECT_EQ(item.alignment, RichTextBox::Alignment::Left);

        const Paragraph& definition = paragraphs[3 * i + 1];
        EXPECT_EQ(definition.text, QLatin1String("        (Definition: ") + definitionOf(words[i]) + QLatin1Char(')'));
        EXPECT_EQ(definition.runs[0].size, 12);
        EXPECT_FALSE(definition.runs[0].bold);
        EXPECT_EQ(definition.runs[0].font, QStringLiteral("Times New Roman"));
        EXPECT_TRUE(paragraphs[3 * i + 2].text.isEmpty());
    }
    for (int k = 0; k <= SharedState::MaxWords; ++k)
        EXPECT_FALSE(state.WordFlags[k]) << k;
}

TEST_F(WorksheetItems, ClozeWithoutDefinitionsAndForAWordsOnlyList)
{
    struct Case { bool giveDefinitions; bool wordsOnly; };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SetUp();
        SharedState& state = shared();
        state.GiveDefinitions = c.giveDefinitions;
        state.WordsOnlyList = c.wordsOnly;
        state.LetterPattern = 2;
        QString key;
        WriteClozeWorksheet(box, key);

        const QStringList words = keyWords(key, QStringLiteral("    "), QStringLiteral("\n"));
        const QList<Paragraph> paragraphs = items();
        ASSERT_EQ(paragraphs.size(), 2 * 5 + 1);
        for (int i = 0; i < 5; ++i) {
            const Paragraph& item = paragraphs[2 * i];
            EXPECT_EQ(item.text, QString::number(i + 1) + QLatin1String(")     ")
                                     + ClozeWorksheetPattern(words[i], {2, 1, 1}));
            EXPECT_EQ(item.runs[0].size, 14);
            EXPECT_FALSE(item.runs[0].bold);
            EXPECT_TRUE(paragraphs[2 * i + 1].text.isEmpty());
        }
        EXPECT_FALSE(box.Text().contains(QLatin1String("Definition")));
    }
}

TEST_F(WorksheetItems, BlackOutWithDefinitions)
{
    shared().GiveDefinitions = true;
    QString key;
    WriteBlackOutWorksheet(box, key);

    const QStringList words = keyWords(key, QStringLiteral("     "), QStringLiteral("\n\n"));
    ASSERT_EQ(words.size(), 5);
    EXPECT_EQ(std::set<QString>(words.begin(), words.end()).size(), 5u);

    const QList<Paragraph> paragraphs = items();
    ASSERT_EQ(paragraphs.size(), 3 * 5 + 1);
    for (int i = 0; i < 5; ++i) {
        const Paragraph& item = paragraphs[3 * i];
        const QString prefix = QString::number(i + 1) + QLatin1String(")     ");
        ASSERT_TRUE(item.text.startsWith(prefix));
        const QString line = item.text.mid(prefix.size());
        EXPECT_EQ(line.size(), BlackOutLineLength);
        EXPECT_EQ(line.back(), words[i].toUpper().back());
        EXPECT_EQ(item.runs[0].size, 14);
        EXPECT_TRUE(item.runs[0].bold);

        const Paragraph& definition = paragraphs[3 * i + 1];
        EXPECT_EQ(definition.text, QLatin1String("        (Definition: ") + definitionOf(words[i]) + QLatin1Char(')'));
        EXPECT_EQ(definition.runs[0].size, 12);
        EXPECT_FALSE(definition.runs[0].bold);
        EXPECT_TRUE(paragraphs[3 * i + 2].text.isEmpty());
    }
}

TEST_F(WorksheetItems, BlackOutWithoutDefinitionsAndALongWord)
{
    SharedState& state = shared();
    state.GiveDefinitions = false;
    state.Words[2] = QStringLiteral("electroencephalographs");
    QString key;
    WriteBlackOutWorksheet(box, key);

    const QStringList words = keyWords(key, QStringLiteral("     "), QStringLiteral("\n\n"));
    ASSERT_EQ(words.size(), 5);
    const QList<Paragraph> paragraphs = items();
    ASSERT_EQ(paragraphs.size(), 3 * 5 + 1);
    for (int i = 0; i < 5; ++i) {
        const QString line = paragraphs[3 * i].text.section(QLatin1String(")     "), 1);
        if (words[i] == QLatin1String("electroencephalographs")) {
            EXPECT_EQ(line, QStringLiteral("ELECTROENCEPHALOGRAPHS"));
        } else {
            EXPECT_EQ(line.size(), BlackOutLineLength);
        }
        EXPECT_TRUE(paragraphs[3 * i + 1].text.isEmpty());
        EXPECT_TRUE(paragraphs[3 * i + 2].text.isEmpty());
    }
    EXPECT_FALSE(box.Text().contains(QLatin1String("Definition")));
}

TEST_F(WorksheetItems, OneWordGivesTheSingleItemOne)
{
    shared().WordCount = 1;
    QString clozeKey;
    WriteClozeWorksheet(box, clozeKey);
    EXPECT_EQ(clozeKey, QStringLiteral("1)    cat\n"));
    QString blackOutKey;
    WriteBlackOutWorksheet(box, blackOutKey);
    EXPECT_EQ(blackOutKey, QStringLiteral("1)     cat\n\n"));
}
