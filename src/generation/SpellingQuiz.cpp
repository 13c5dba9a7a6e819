/*
 * Each item draws a word through WordDraw and puts it in a random slot. The other three slots are
 * filled by resetting CurrentWord and calling misspellWord until the text it leaves is new among
 * the choices. misspellStartRule is set once per word, before those calls, so all three
 * misspellings of a word share it. Each item writes a definition line and a choice line, and adds
 * a key line to answerKey.
 */
#include "generation/SpellingQuiz.h"

#include "generation/WordDraw.h"
#include "platform/Random.h"
#include "platform/richtext/RichTextBox.h"
#include "state/SharedState.h"

#include <algorithm>

namespace {

// The first three choices are padded to this width; in the fixed-pitch font this lines up the
// columns.
constexpr int kChoiceWidth = 17;
// The first misspelling of a word starts at a random rule from 1 to this.
constexpr int kStartRules = 56;

} // namespace

QString SpellingQuizFont()
{
    return QStringLiteral("Courier New");
}

QString SpellingQuizChoiceLine(const std::array<QString, 4>& choices)
{
    // Example: "cat" is followed by 14 blanks before " B.".
    return QLatin1String("            A.") + choices[0].leftJustified(kChoiceWidth) + QLatin1String(" B.")
           + choices[1].leftJustified(kChoiceWidth) + QLatin1String(" C.") + choices[2].leftJustified(kChoiceWidth)
           + QLatin1String(" D.") + choices[3];
}

void WriteSpellingQuiz(RichTextBox& box, QString& answerKey, int16_t& misspellStartRule,
                       const std::function<void()>& misspellWord)
{
    SharedState& state = shared();
    const int count = state.WordCount;

    WordDraw::Start(state, count);
    for (int item = 1; item <= count; ++item) {
        const int k = WordDraw::Next(state, count);
        const QString& word = state.Words[k];

        std::array<QString, 4> choices;
        // Index(4) gives 1 to 4, so the word goes to slot correct - 1 and its letter is 'A' +
        // correct - 1.
        const int correct = Random::Index(4);
        choices[correct - 1] = word;
        misspellStartRule = int16_t(Random::Index(kStartRules));
        for (int slot = 0; slot < 4; ++slot) {
            if (slot == correct - 1)
                continue;
            // An empty slot counts as the empty text, so an empty misspelling is never taken.
            do {
                // Each try starts again from the correct spelling, not from the previous attempt.
                state.CurrentWord = word;
                // The loop has no limit; it ends only once misspellWord leaves a text that is not
                // yet among the choices.
                misspellWord();
            } while (std::find(choices.begin(), choices.end(), state.CurrentWord) != choices.end());
            choices[slot] = state.CurrentWord;
        }

        const QString number = QString::number(item) + QLatin1String(")   ");
        box.setSelFontName(SpellingQuizFont());
        box.setSelFontSize(12);
        // A blank for the student's letter and the number, both in the fixed-pitch font; only the
        // definition switches to Times New Roman.
        box.setSelText(QLatin1String("_____ ") + number);
        box.setSelFontName(QStringLiteral("Times New Roman"));
        box.setSelText(state.Definitions[k] + QLatin1Char('\n'));
        box.setSelFontName(SpellingQuizFont());
        box.setSelFontSize(10);
        box.setSelText(SpellingQuizChoiceLine(choices) + QLatin1String("\n\n"));

        // Example: item 3 with the word in slot 2 adds "3)   B  (word)".
        answerKey += number + QChar(u'A' + correct - 1) + QLatin1String("  (") + word + QLatin1String(")\n");
    }
}
