/*
 * Runs the CLOZE, BlackOut and Dictionary Hunt generators on the same five words, each starting
 * with every WordFlag set. It then checks that each generator leaves all flags clear and that its
 * answer key holds each word exactly once on a numbered line.
 */
#include "generation/BlackOutWorksheet.h"
#include "generation/ClozeWorksheet.h"
#include "generation/DictionaryHuntWorksheet.h"

#include "platform/Random.h"
#include "platform/richtext/RichTextBox.h"
#include "state/SharedState.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

// What the items of a worksheet look like is checked against the case folders of
// tests/fixtures/activities; here, what a generator leaves in the shared state.
TEST(WorksheetItems, EveryWordIsDrawnOnceAndNoFlagIsLeft)
{
    using Generator = std::function<void(RichTextBox&, QString&)>;
    const std::pair<const char*, Generator> generators[] = {
        {"CLOZE", [](RichTextBox& box, QString& key) { WriteClozeWorksheet(box, key); }},
        {"BlackOut", [](RichTextBox& box, QString& key) { WriteBlackOutWorksheet(box, key); }},
        {"Dictionary Hunt", [](RichTextBox& box, QString& key) { WriteDictionaryHuntWorksheet(box, key); }},
    };
    const QStringList words{"cat", "volcano", "ice age", "a", "encyclopedia"};
    for (const auto& [name, generate] : generators) {
        resetSharedState();
        Random::reset();
        SharedState& state = shared();
        state.WordCount = int16_t(words.size());
        for (int k = 1; k <= state.WordCount; ++k) {
            state.Words[k] = words[k - 1];
            state.Definitions[k] = QStringLiteral("means ") + words[k - 1];
        }
        // Setting every flag, index 0 and those past the count included, tests whether the
        // generator clears the whole array and not just the words it draws.
        state.WordFlags.fill(true); // left over from the word marking
        RichTextBox box;
        QString key;
        generate(box, key);

        for (int k = 0; k <= SharedState::MaxWords; ++k)
            EXPECT_FALSE(state.WordFlags[k]) << name << " flag " << k;
        // The pattern needs a closing parenthesis, one or more blanks, the word and a line break;
        // exactly one match per word shows each word was drawn once.
        for (const QString& word : words)
            EXPECT_EQ(key.count(QRegularExpression(QStringLiteral("\\) +%1\\n").arg(word))), 1)
                << name << " " << word.toStdString();
    }
}
