#include "generation/HandwritingSheet.h"

#include "platform/richtext/RichTextBox.h"
#include "state/SharedState.h"

#include <gtest/gtest.h>

// Which strip windows the sheet asks for, and when it pastes; what the sheet looks like is
// checked against the handwriting case folders of tests/fixtures/activities.
class HandwritingSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetSharedState();
        SharedState& state = shared();
        state.WordCount = 3;
        const char* const entries[][2] = {{"cat", "a small furry animal"}, {"volcano", "a mountain that erupts"},
                                          {"ice age", "a long cold period"}};
        for (int k = 1; k <= 3; ++k) {
            state.Words[k] = QLatin1String(entries[k - 1][0]);
            state.Definitions[k] = QLatin1String(entries[k - 1][1]);
        }
    }

    // Writes the sheet with a strip window that records the word it was shown for and a paste
    // that records itself and inserts a picture.
    void write()
    {
        QImage strip(4, 2, QImage::Format_RGB32);
        strip.fill(Qt::white);
        WriteHandwritingSheet(box, {[this] { events << "strip:" + shared().CurrentWord; },
                                    [this, strip] {
                                        events << "paste";
                                        box.insertPicture(strip);
                                    }});
    }

    RichTextBox box;
    QStringList events;
};

TEST_F(HandwritingSheet, WithoutTracingLettersOneBlankStripServesEveryWord)
{
    shared().ShowTracingLetters = false;
    write();
    EXPECT_EQ(events, (QStringList{"strip:", "paste", "paste", "paste"}));
    EXPECT_EQ(shared().CurrentWord, "");
}

TEST_F(HandwritingSheet, WithTracingLettersEachWordGetsItsOwnStripInListOrder)
{
    shared().ShowTracingLetters = true;
    write();
    EXPECT_EQ(events, (QStringList{"strip:cat", "paste", "strip:volcano", "paste", "strip:ice age", "paste"}));
    EXPECT_EQ(shared().CurrentWord, "ice age");
}
