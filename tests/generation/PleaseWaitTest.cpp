#include "generation/PleaseWait.h"

#include "DocumentParagraphs.h"
#include "document/QuizForm.h"
#include "platform/Clipboard.h"
#include "platform/Program.h"
#include "platform/RichTextBox.h"
#include "shell/Title.h"
#include "state/SharedState.h"
#include "support/ProgramFolderFixture.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextDocument>

namespace {
const QString Pic = QString(QChar::ObjectReplacementCharacter);
}

class PleaseWaitTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        SharedState& state = shared();
        state.ActivityCode = 3;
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
        QPointer<PleaseWait> guard(wait);
        EXPECT_NE(wait->findChild<QLabel*>(QStringLiteral("Label1")), nullptr);
        EXPECT_EQ(wait->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                  QStringLiteral("Please wait while this activity is created..."));
        EXPECT_EQ(Form::find<QuizForm>(), nullptr);
        QTest::qWait(1200);
        EXPECT_TRUE(!guard || guard->isUnloaded());
        return Form::find<QuizForm>();
    }

    QString picturePath() const { return file(QStringLiteral("images/pencil.jpg")); }
};

TEST_F(PleaseWaitTest, WritesHeadingItemsAndAnswerKeyThenShowsTheWorksheet)
{
    QuizForm* quiz = generate();
    ASSERT_NE(quiz, nullptr);
    EXPECT_TRUE(quiz->isVisible());

    const QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
    const QStringList heading{"Name:____", "", "  Pets  ", "Fill in the letters.", "", ""};
    EXPECT_EQ(texts.mid(0, 6), heading);
    // The CLOZE lead-in ends the heading's empty line; the items with their definitions follow.
    ASSERT_EQ(texts.size(), 6 + 3 * 2 + 1);
    EXPECT_TRUE(texts[6].startsWith(QLatin1String("1)     ")));
    EXPECT_TRUE(texts[7].startsWith(QLatin1String("        (Definition: ")));
    const QList<Paragraph> paragraphs = paragraphsOf(*quiz->QuizBox()->document());
    EXPECT_EQ(paragraphs[6].runs[0].size, 14);
    EXPECT_EQ(paragraphs[6].runs[0].font, QStringLiteral("Times New Roman"));
    EXPECT_EQ(paragraphs[6].alignment, RichTextBox::Alignment::Left);

    const QString key = quiz->AnswerBox()->Text();
    EXPECT_TRUE(key.startsWith(QLatin1String("Pets\nAnswer Key\n\n1)    "))) << key.toStdString();
    EXPECT_TRUE(key.contains(QLatin1String("cat")));
    EXPECT_TRUE(key.contains(QLatin1String("dog")));
    EXPECT_EQ(quiz->QuizBox()->SelStart(), 0);
    EXPECT_EQ(quiz->QuizBox()->SelLength(), 0);
    EXPECT_TRUE(quiz->answersEnabled());
}

TEST_F(PleaseWaitTest, BlackOutLeadInIsTwoEmptyLines)
{
    shared().ActivityCode = 5;
    shared().GiveDefinitions = false;
    QuizForm* quiz = generate();
    ASSERT_NE(quiz, nullptr);
    const QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
    // One more empty line than the CLOZE worksheet before the first item.
    ASSERT_EQ(texts.size(), 7 + 3 * 2 + 1);
    EXPECT_TRUE(texts[6].isEmpty());
    EXPECT_TRUE(texts[7].startsWith(QLatin1String("1)     ")));
    EXPECT_EQ(texts[7].size(), 7 + 20);
    EXPECT_TRUE(quiz->AnswerBox()->Text().endsWith(QLatin1String("\n\n")));
}

TEST_F(PleaseWaitTest, AutoClipArtStandsOnBothSidesOfTheTitle)
{
    ASSERT_TRUE(QFile::exists(picturePath()));
    shared().AutoClipArtOn = true;
    shared().AutoClipArtPicture = picturePath();
    QuizForm* quiz = generate();
    ASSERT_NE(quiz, nullptr);
    const QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
    EXPECT_EQ(texts.mid(0, 3), (QStringList{"Name:____", Pic + "  Pets  " + Pic, "Fill in the letters."}));
    // The clipboard keeps the picture.
    EXPECT_TRUE(Clipboard::hasPicture());
}

TEST_F(PleaseWaitTest, MissingOrBrokenClipArtIsPassedOver)
{
    for (const QString& name : {QStringLiteral("gone.jpg"), QStringLiteral("kezdata.new")}) {
        Clipboard::setText(QStringLiteral("kept"));
        shared().AutoClipArtOn = true;
        shared().AutoClipArtPicture = file(name);
        QuizForm* quiz = generate();
        ASSERT_NE(quiz, nullptr);
        const QStringList texts = paragraphTexts(*quiz->QuizBox()->document());
        EXPECT_EQ(texts.mid(0, 3), (QStringList{"Name:____", "", "  Pets  "})) << name.toStdString();
        EXPECT_EQ(Clipboard::text(), QStringLiteral("kept"));
        destroyAllWindows();
    }
}

TEST_F(PleaseWaitTest, EscInTheFirstSecondGoesBackAndGeneratesNothing)
{
    Program::setTitleScreen(&Title::ShowNew);
    auto* wait = new PleaseWait;
    wait->Show();
    QTest::qWait(200);
    QTest::keyClick(wait, Qt::Key_Escape);
    EXPECT_TRUE(wait->isUnloaded());
    QTest::qWait(1200);
    EXPECT_NE(Form::find<Title>(), nullptr);
    EXPECT_EQ(Form::find<QuizForm>(), nullptr);
    Program::setTitleScreen(nullptr);
}
