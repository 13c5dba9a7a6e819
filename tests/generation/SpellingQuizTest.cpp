#include "generation/Misspelling.h"
#include "generation/SpellingQuiz.h"

#include "QuizReading.h"
#include "platform/Random.h"
#include "state/SharedState.h"
#include "support/DocumentParagraphs.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace {

const QString Blanks12(12, QLatin1Char(' '));

} // namespace

// A worksheet box as the frame hands it over: heading text, caret at the end, 12-pt Courier New.
// What the items look like, format by format, is checked by the spelling-quiz cases of
// tests/fixtures/activities; here the quiz is read back and checked against its key.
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

    std::vector<QuizItem> items() const { return readQuizItems(paragraphTexts(*box.document()).mid(headingParagraphs)); }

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
        {"words only", {"cat", "dog"}, {"-----", "-----"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setWords(c.words, c.definitions);
        write();
        expectItemsMatchTheKey(items(), readQuizKey(key), c.words, c.definitions);
        for (bool flag : shared().WordFlags)
            EXPECT_FALSE(flag);
    }
}

TEST_F(SpellingQuiz, CapitalsStayInTheCorrectChoiceAndTheKey)
{
    // Nothing lower-cases the capital; a swap may move it to the second place.
    for (int run = 0; run < 200; ++run) {
        SetUp();
        setWords({"Phone"}, {"it rings"});
        write();
        EXPECT_TRUE(key.endsWith(QLatin1String("  (Phone)\n")));
        const QuizItem item = items()[0];
        EXPECT_EQ(std::count(item.choices.begin(), item.choices.end(), QStringLiteral("Phone")), 1);
        for (const QString& choice : item.choices)
            EXPECT_TRUE(choice.left(2).contains(QLatin1Char('P'))) << choice.toStdString();
    }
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
    const std::vector<QuizKeyLine> lines = readQuizKey(key);
    expectItemsMatchTheKey(items(), lines, words, definitions);

    // The word's letter is drawn for each item: every letter holds it about a quarter of the time.
    std::map<int, int> letters;
    for (const QuizKeyLine& line : lines)
        ++letters[line.letter];
    for (int letter = 0; letter < 4; ++letter)
        EXPECT_GT(letters[letter], 200) << char('A' + letter);
}
