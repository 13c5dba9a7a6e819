#include "generation/Misspelling.h"
#include "generation/SpellingQuiz.h"

#include "platform/Random.h"
#include "state/SharedState.h"
#include "support/DocumentParagraphs.h"

#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <deque>
#include <set>

namespace {

const QString Blanks12(12, QLatin1Char(' '));

struct QuizItem
{
    QString clue;
    std::array<QString, 4> choices;
    // Where " B.", " C." and " D." stand in the choice line.
    std::array<qsizetype, 3> columns{};
};

struct KeyLine
{
    QChar letter;
    QString word;
};

// The choice line back into its four choices; a choice loses the blanks that pad it.
bool parseChoices(const QString& line, QuizItem& item)
{
    if (!line.startsWith(Blanks12 + QLatin1String("A.")))
        return false;
    qsizetype from = 14;
    for (int i = 0; i < 3; ++i) {
        const QString marker = QLatin1Char(' ') + QChar(u'B' + i) + QLatin1Char('.');
        const qsizetype at = line.indexOf(marker, from);
        if (at < 0)
            return false;
        QString choice = line.mid(from, at - from);
        if (choice.size() <= 17)
            while (choice.endsWith(QLatin1Char(' ')))
                choice.chop(1);
        item.choices[i] = choice;
        item.columns[i] = at;
        from = at + 3;
    }
    item.choices[3] = line.mid(from);
    return true;
}

} // namespace

// A worksheet box as the frame hands it over: heading text, caret at the end, 12-pt Courier New.
class SpellingQuiz : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetSharedState();
        Random::reset();
        Random::setClock([] { return int64_t(1000); });
        key.clear();
        box.document()->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
        box.setText(QStringLiteral("Heading\n"));
        box.moveToEnd();
        box.setSelFontSize(12);
        box.setSelFontName(QStringLiteral("Courier New"));
        headingParagraphs = int(paragraphTexts(*box.document()).size()) - 1;
    }
    void TearDown() override
    {
        Random::reset();
        Random::setClock(nullptr);
    }

    void setWords(const QStringList& words, const QStringList& definitions)
    {
        SharedState& state = shared();
        state.WordCount = int16_t(words.size());
        for (int k = 1; k <= state.WordCount; ++k) {
            state.Words[k] = words[k - 1];
            state.Definitions[k] = definitions[k - 1];
        }
    }

    // The quiz with the real misspelling generator, as the please-wait screen wires it.
    void write()
    {
        WriteSpellingQuiz(box, key, startRule, [this] {
            shared().CurrentWord = MisspellWord(shared().CurrentWord, startRule, rule);
        });
    }

    // The items after the heading: a clue line, a choice line and an empty line each.
    std::vector<QuizItem> items() const
    {
        const QList<Paragraph> paragraphs = paragraphsOf(*box.document()).mid(headingParagraphs);
        std::vector<QuizItem> result;
        EXPECT_EQ(paragraphs.size() % 3, 1);
        EXPECT_TRUE(paragraphs.back().text.isEmpty());
        for (int i = 0; i + 2 < paragraphs.size(); i += 3) {
            QuizItem item;
            const QString number = QLatin1String("_____ ") + QString::number(i / 3 + 1) + QLatin1String(")   ");
            EXPECT_TRUE(paragraphs[i].text.startsWith(number)) << paragraphs[i].text.toStdString();
            item.clue = paragraphs[i].text.mid(number.size());
            EXPECT_TRUE(parseChoices(paragraphs[i + 1].text, item)) << paragraphs[i + 1].text.toStdString();
            EXPECT_TRUE(paragraphs[i + 2].text.isEmpty());
            result.push_back(item);
        }
        return result;
    }

    // The answer key's lines, checking their numbering.
    std::vector<KeyLine> keyLines() const
    {
        static const QRegularExpression line(QStringLiteral("^(\\d+)\\)   ([ABCD])  \\((.*)\\)$"));
        std::vector<KeyLine> result;
        EXPECT_TRUE(key.endsWith(QLatin1Char('\n')));
        const QStringList lines = key.split(QLatin1Char('\n'));
        for (int i = 0; i + 1 < lines.size(); ++i) {
            const QRegularExpressionMatch m = line.match(lines[i]);
            EXPECT_TRUE(m.hasMatch()) << lines[i].toStdString();
            EXPECT_EQ(m.captured(1).toInt(), i + 1);
            result.push_back({m.captured(2).at(0), m.captured(3)});
        }
        return result;
    }

    // Every item against its key line: the word once among the choices, at the key's letter, and
    // three different non-empty misspellings beside it.
    void expectItemsMatchTheKey(const QStringList& words, const QStringList& definitions)
    {
        const std::vector<QuizItem> quiz = items();
        const std::vector<KeyLine> lines = keyLines();
        ASSERT_EQ(int(quiz.size()), int(words.size()));
        ASSERT_EQ(lines.size(), quiz.size());
        std::multiset<QString> asked;
        for (size_t i = 0; i < quiz.size(); ++i) {
            const QuizItem& item = quiz[i];
            const KeyLine& answer = lines[i];
            const int at = int(words.indexOf(answer.word));
            ASSERT_GE(at, 0) << answer.word.toStdString();
            EXPECT_EQ(item.clue, definitions[at]);
            const int correct = answer.letter.unicode() - u'A';
            EXPECT_EQ(item.choices[correct], answer.word) << i + 1;
            for (int s = 0; s < 4; ++s) {
                if (s != correct) {
                    EXPECT_FALSE(item.choices[s].isEmpty()) << i + 1;
                }
            }
            const std::set<QString> distinct(item.choices.begin(), item.choices.end());
            EXPECT_EQ(distinct.size(), 4u) << i + 1;
            asked.insert(answer.word);
        }
        EXPECT_EQ(asked, std::multiset<QString>(words.begin(), words.end()));
    }

    RichTextBox box;
    int headingParagraphs = 0;
    QString key;
    int16_t startRule = 0;
    int16_t rule = 0;
};

TEST_F(SpellingQuiz, ChoiceLinesPadEachChoiceToSeventeen)
{
    const QString sixteen = QStringLiteral("abcdefghijklmnop");
    const QString seventeen = QStringLiteral("abcdefghijklmnopq");
    const QString twenty = QStringLiteral("abcdefghijklmnopqrst");
    struct Case
    {
        std::array<QString, 4> choices;
        QString line;
    };
    const Case cases[] = {
        {{"cat", "act", "ca", "cta"},
         Blanks12 + "A.cat" + QString(14, ' ') + " B.act" + QString(14, ' ') + " C.ca" + QString(15, ' ') + " D.cta"},
        {{sixteen, seventeen, twenty, "x"}, Blanks12 + "A." + sixteen + " " + " B." + seventeen + " C." + twenty + " D.x"},
        {{"", "", "", ""}, Blanks12 + "A." + QString(17, ' ') + " B." + QString(17, ' ') + " C." + QString(17, ' ') + " D."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpellingQuizChoiceLine(c.choices).toStdString(), c.line.toStdString());
}

TEST_F(SpellingQuiz, AMisspellingIsAskedForAgainUntilItIsNewAndNotEmpty)
{
    setWords({"cat"}, {"a pet"});
    // The word, the letter C, start rule 7.
    Random::queueDraws({0.0, 0.5, 6.5 / 56});
    std::deque<QString> answers{"", "cat", "cta", "cta", "tac", "", "act"};
    std::vector<int16_t> startRules;
    WriteSpellingQuiz(box, key, startRule, [&] {
        EXPECT_EQ(shared().CurrentWord, QStringLiteral("cat"));
        startRules.push_back(startRule);
        ++startRule; // as a rule that gives a misspelling does
        shared().CurrentWord = answers.front();
        answers.pop_front();
    });
    EXPECT_TRUE(answers.empty());
    // Set once for the word, not before every call.
    EXPECT_EQ(startRules, (std::vector<int16_t>{7, 8, 9, 10, 11, 12, 13}));

    const std::vector<QuizItem> quiz = items();
    ASSERT_EQ(quiz.size(), 1u);
    EXPECT_EQ(quiz[0].choices, (std::array<QString, 4>{"cta", "tac", "cat", "act"}));
    EXPECT_EQ(key, QStringLiteral("1)   C  (cat)\n"));
}

TEST_F(SpellingQuiz, ItemFormats)
{
    setWords({"volcano"}, {"a mountain that erupts"});
    write();
    const QList<Paragraph> paragraphs = paragraphsOf(*box.document()).mid(headingParagraphs);
    ASSERT_EQ(paragraphs.size(), 4);

    const Paragraph& clue = paragraphs[0];
    ASSERT_EQ(clue.runs.size(), 2);
    EXPECT_EQ(clue.runs[0].text, QStringLiteral("_____ 1)   "));
    EXPECT_EQ(clue.runs[0].font, QStringLiteral("Courier New"));
    EXPECT_EQ(clue.runs[0].size, 12);
    EXPECT_EQ(clue.runs[1].text, QStringLiteral("a mountain that erupts"));
    EXPECT_EQ(clue.runs[1].font, QStringLiteral("Times New Roman"));
    EXPECT_EQ(clue.runs[1].size, 12);

    const Paragraph& choices = paragraphs[1];
    ASSERT_EQ(choices.runs.size(), 1);
    EXPECT_EQ(choices.runs[0].font, QStringLiteral("Courier New"));
    EXPECT_EQ(choices.runs[0].size, 10);
    for (const Paragraph& p : paragraphs) {
        EXPECT_EQ(p.alignment, RichTextBox::Alignment::Left);
        for (const TextRun& run : p.runs) {
            EXPECT_FALSE(run.bold);
            EXPECT_FALSE(run.italic);
        }
    }
    // The letters stand in the columns when every choice is short.
    const QuizItem item = items()[0];
    EXPECT_EQ(item.columns, (std::array<qsizetype, 3>{31, 51, 71}));
}

TEST_F(SpellingQuiz, EveryItemAgainstItsKeyLine)
{
    struct Case
    {
        const char* name;
        QStringList words;
        QStringList definitions;
    };
    const Case cases[] = {
        {"plain words", {"cat", "volcano", "believe", "station", "highlight", "encyclopedia"},
         {"a pet", "a mountain that erupts", "to think true", "a stop", "a bright part", "a book of knowledge"}},
        // The random edits must still find three misspellings for words this short.
        {"very short words", {"a", "f", "gh", "", "be"}, {"one", "two", "three", "four", "five"}},
        {"capitals", {"Paris", "NASA", "McDonald"}, {"a city", "an agency", "a name"}},
        {"one word", {"phone"}, {"it rings"}},
        {"long choices", {"electroencephalograph", "abcdefghijklmnop", "abcdefghijklmnopq"}, {"x", "y", "z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setWords(c.words, c.definitions);
        write();
        expectItemsMatchTheKey(c.words, c.definitions);
        for (bool flag : shared().WordFlags)
            EXPECT_FALSE(flag);
    }
}

TEST_F(SpellingQuiz, CapitalsStayInTheCorrectChoiceAndTheKey)
{
    setWords({"Phone"}, {"it rings"});
    write();
    EXPECT_TRUE(key.endsWith(QLatin1String("  (Phone)\n")));
    // Nothing lower-cases the capital; a swap may move it to the second place.
    for (int run = 0; run < 200; ++run) {
        SetUp();
        setWords({"Phone"}, {"it rings"});
        write();
        const QuizItem item = items()[0];
        EXPECT_EQ(std::count(item.choices.begin(), item.choices.end(), QStringLiteral("Phone")), 1);
        for (const QString& choice : item.choices)
            EXPECT_TRUE(choice.left(2).contains(QLatin1Char('P'))) << choice.toStdString();
    }
}

TEST_F(SpellingQuiz, AWordsOnlyListShowsTheDashesAsItsClue)
{
    setWords({"cat", "dog"}, {"-----", "-----"});
    shared().WordsOnlyList = true;
    write();
    for (const QuizItem& item : items())
        EXPECT_EQ(item.clue, QStringLiteral("-----"));
}

TEST_F(SpellingQuiz, AThousandWordsGiveAThousandItemsAndKeyLines)
{
    QStringList words;
    QStringList definitions;
    for (int k = 1; k <= SharedState::MaxWords; ++k) {
        words.append(QStringLiteral("word%1").arg(k));
        definitions.append(QStringLiteral("meaning %1").arg(k));
    }
    setWords(words, definitions);
    write();
    expectItemsMatchTheKey(words, definitions);
}
