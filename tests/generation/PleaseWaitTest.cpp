/*
 * Drives the PleaseWait screen for a two-word Cloze worksheet set up in the shared state.
 * generate() shows the screen, checks its label and that no worksheet exists yet, and waits 1.2
 * seconds. It then expects the screen to be gone or unloaded and returns the QuizForm left behind.
 * The tests cover the caret and the answer key, scroll positions on a long key, clip art on both
 * sides of the title, and clip art that is missing or fails to load. They also check that Esc
 * pressed at 200 ms returns to the Title with no worksheet made.
 */
#include "generation/PleaseWait.h"

#include "document/QuizForm.h"
#include "platform/Clipboard.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RichTextView.h"
#include "shell/Title.h"
#include "state/SharedState.h"
#include "support/DocumentParagraphs.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"

#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QTest>
#include <QTextDocument>

namespace {
// The object replacement character stands in a paragraph's text for an inline picture.
const QString Pic = QString(QChar::ObjectReplacementCharacter);
}

class PleaseWaitTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        SharedState& state = shared();
        state.ActivityCode = Activity::Cloze;
        state.WordCount = 2;
        state.Words[1] = QStringLiteral("cat");
        state.Definitions[1] = QStringLiteral("a pet");
        state.Words[2] = QStringLiteral("dog");
        state.Definitions[2] = QStringLiteral("another pet");
        state.LetterPattern = 1;
        state.ClozeEveryLetters = 1;
        state.ClozeBlanksAtATime = 1;
        state.WorksheetHeading = QStringLiteral("Pets");
        state.WorksheetDirections = QStringLiteral("Fill in the letters.");
        state.HeadingBlanksLine1 = QStringLiteral("Name:____");
        state.GiveDefinitions = true;
    }

    // Shows the screen and waits for the worksheet window it leaves behind.
    QuizForm* generate()
    {
        auto* wait = new PleaseWait;
        wait->Show();
        // The QPointer becomes null if the screen deletes itself, so the check after the wait
        // accepts a deleted screen or an unloaded one.
        QPointer<PleaseWait> guard(wait);
        EXPECT_NE(Gui::control<QLabel>(wait, "Label1"), nullptr);
        EXPECT_EQ(Gui::control<QLabel>(wait, "Label1")->text(),
                  QStringLiteral("Please wait while this activity is created..."));
        EXPECT_EQ(Form::find<QuizForm>(), nullptr);
        // Waits past the first second, the span in which Esc can still cancel, so the worksheet
        // has been made.
        QTest::qWait(1200);
        EXPECT_TRUE(!guard || guard->isUnloaded());
        return Form::find<QuizForm>();
    }

    QString picturePath() const { return file(QStringLiteral("images/pencil.jpg")); }
};

// What the worksheet holds is checked against the case folders of tests/fixtures/activities.
TEST_F(PleaseWaitTest, ShowsTheWorksheetWithTheCaretAtTheStartAndItsAnswers)
{
    QuizForm* quiz = generate();
    ASSERT_NE(quiz, nullptr);
    EXPECT_TRUE(quiz->isVisible());
    EXPECT_FALSE(quiz->QuizBox()->Text().isEmpty());
    // The key starts with the heading, "Answer Key", a blank line and then the first numbered
    // answer.
    EXPECT_TRUE(quiz->AnswerBox()->Text().startsWith(QLatin1String("Pets\nAnswer Key\n\n1)    ")));
    EXPECT_EQ(quiz->QuizBox()->SelStart(), 0);
    EXPECT_EQ(quiz->QuizBox()->SelLength(), 0);
    EXPECT_TRUE(quiz->answersEnabled());
}

// A key longer than its box: both views open at the top, the heading and the first answers in sight.
TEST_F(PleaseWaitTest, TheWorksheetAndItsAnswerKeyOpenAtTheirTop)
{
    SharedState& state = shared();
    // Sixty words make both the worksheet and its key longer than their views, so the scroll bars
    // get a range above zero.
    state.WordCount = 60;
    for (int k = 1; k <= state.WordCount; ++k) {
        state.Words[k] = QStringLiteral("word%1").arg(k);
        state.Definitions[k] = QStringLiteral("means word %1").arg(k);
    }
    QuizForm* quiz = generate();
    ASSERT_NE(quiz, nullptr);
    const QScrollBar* worksheet = quiz->QuizBoxView()->verticalScrollBar();
    EXPECT_GT(worksheet->maximum(), 0);
    EXPECT_EQ(worksheet->value(), 0);

    // The answer view is shown only after AnswersButton is clicked.
    Gui::control<QToolButton>(quiz, "AnswersButton")->click();
    ASSERT_TRUE(quiz->answerViewShown());
    const QScrollBar* answers = quiz->AnswerBoxView()->verticalScrollBar();
    EXPECT_GT(answers->maximum(), 0);
    EXPECT_EQ(answers->value(), 0);
}

TEST(PleaseWaitScreenSizes, TheWorksheetAndItsAnswerKeyOpenAtTheirTopOnTheSmallestScreen)
{
    // Reruns the test above at 800 by 600.
    EXPECT_TRUE(Gui::passesOnScreen("PleaseWaitTest.TheWorksheetAndItsAnswerKeyOpenAtTheirTop", QSize(800, 600)));
}

TEST_F(PleaseWaitTest, AutoClipArtStandsOnBothSidesOfTheTitle)
{
    ASSERT_TRUE(QFile::exists(picturePath()));
    shared().AutoClipArtOn = true;
    shared().AutoClipArtPicture = picturePath();
    QuizForm* quiz = generate();
    ASSERT_NE(quiz, nullptr);
    const QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
    // The Name line comes first, then the title set as picture, two spaces, heading, two spaces,
    // picture, then the directions.
    EXPECT_EQ(texts.mid(0, 3), (QStringList{"Name:____", Pic + "  Pets  " + Pic, "Fill in the letters."}));
    // The clipboard keeps the picture.
    EXPECT_TRUE(Clipboard::hasPicture());
}

TEST_F(PleaseWaitTest, MissingOrBrokenClipArtIsPassedOver)
{
    // One name does not exist and the other is expected not to load as a picture; either way the
    // title must appear without pictures.
    for (const QString& name : {QStringLiteral("gone.jpg"), QStringLiteral("kezdata.new")}) {
        Clipboard::setText(QStringLiteral("kept"));
        shared().AutoClipArtOn = true;
        shared().AutoClipArtPicture = file(name);
        QuizForm* quiz = generate();
        ASSERT_NE(quiz, nullptr);
        const QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
        // An empty paragraph takes the pictures' place before the title, and the clipboard keeps
        // the text set before the run.
        EXPECT_EQ(texts.mid(0, 3), (QStringList{"Name:____", "", "  Pets  "})) << name.toStdString();
        EXPECT_EQ(Clipboard::text(), QStringLiteral("kept"));
        // Closes the worksheet so the next name's Form::find returns the new window, not this one.
        destroyAllWindows();
    }
}

TEST_F(PleaseWaitTest, EscInTheFirstSecondGoesBackAndGeneratesNothing)
{
    auto* wait = new PleaseWait;
    wait->Show();
    // 200 ms falls inside the first second, before anything is generated.
    QTest::qWait(200);
    Gui::pressEsc(wait);
    EXPECT_TRUE(wait->isUnloaded());
    // Waits past the point where generation would have finished, to show that no worksheet appears
    // later.
    QTest::qWait(1200);
    EXPECT_NE(Form::find<Title>(), nullptr);
    EXPECT_EQ(Form::find<QuizForm>(), nullptr);
}
