#include "document/QuizForm.h"
#include "generation/PleaseWait.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/printing/Printer.h"
#include "platform/printing/PrinterBackends.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/windows/Program.h"
#include "platform/windows/WizardStep.h"
#include "state/SharedState.h"
#include "support/DocumentParagraphs.h"
#include "support/FixtureCase.h"
#include "support/GuiKit.h"
#include "support/PrintedPages.h"
#include "support/ProgramFolderFixture.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>

#include <optional>

// Every case folder of tests/fixtures/activities (see support/FixtureCase.h): its list and
// settings go into the shared state, the activity's last screen on the route runs as it does for
// the teacher, and what it made must equal the expected files.
class ExpectedOutputTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // The language blanks as the title screen leaves them (the card captions come from there).
        ASSERT_TRUE(QFile::copy(file("kez-langblanks.new"), file("kez-langblanks.dat")));
        m_printer = &RecordingPrinterBackend::install();
        m_titles.emplace();
    }

    void TearDown() override
    {
        ProgramFolderTest::TearDown();
        m_titles.reset();
    }

    void run(const FixtureCase& c)
    {
        c.applyInput();
        Random::setClock([] { return int64_t(1234567); });
        const WizardScreen last = lastScreen();
        WizardRoute::show(last);
        if (c.has(QStringLiteral("worksheet.txt")))
            expectWorksheet(c);
        else if (c.has(QStringLiteral("pages.txt")))
            expectPages(c, last);
        else
            ADD_FAILURE() << c.name().toStdString() << " holds no worksheet.txt and no pages.txt";
    }

private:
    // The screen before the route goes back to the title screen: the generation or the printing.
    static WizardScreen lastScreen()
    {
        const SharedState& state = shared();
        WizardScreen screen = WizardScreen::PickWords;
        WizardScreen next = WizardRoute::next(screen, state.ActivityCode, state.WordsOnlyList);
        while (next != WizardScreen::Title) {
            screen = next;
            next = WizardRoute::next(screen, state.ActivityCode, state.WordsOnlyList);
        }
        return screen;
    }

    static void expectWorksheet(const FixtureCase& c)
    {
        PleaseWait* wait = Gui::waitForWindow<PleaseWait>();
        ASSERT_NE(wait, nullptr);
        wait->Timer1_Timer(); // the one-second wait is no part of the output
        QuizForm* quiz = Gui::waitForWindow<QuizForm>();
        ASSERT_NE(quiz, nullptr);
        c.expectFile(QStringLiteral("worksheet.txt"), readableForm(*quiz->QuizBox()->document()));
        c.expectFile(QStringLiteral("answer-key.txt"), readableForm(*quiz->AnswerBox()->document()));
    }

    void expectPages(const FixtureCase& c, WizardScreen printScreen) const
    {
        QPointer<WizardStep> screen;
        for (Form* form : Form::openForms())
            if (auto* step = qobject_cast<WizardStep*>(form); step && step->screen() == printScreen)
                screen = step;
        ASSERT_TRUE(screen) << "the print screen did not open";
        c.queueAnswers();
        if (c.has(QStringLiteral("clicks.txt")))
            for (const QString& button : c.lines(QStringLiteral("clicks.txt")))
                if (screen)
                    Gui::click(screen, button);
        EXPECT_TRUE(Gui::waitFor([&] { return !screen || screen->isUnloaded(); })) << "the printing never ended";
        c.expectFile(QStringLiteral("pages.txt"), readableForm(m_printer->jobs()));
    }

    RecordingPrinterBackend* m_printer = nullptr;
    std::optional<Gui::TitleCounter> m_titles;
};

class ActivityCase : public ExpectedOutputTest, public ::testing::WithParamInterface<QString>
{
};

TEST_P(ActivityCase, MakesTheExpectedOutput)
{
    run(FixtureCase(QStringLiteral("activities"), GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Activities, ActivityCase, ::testing::ValuesIn(FixtureCase::names(QStringLiteral("activities"))),
                         [](const ::testing::TestParamInfo<QString>& info) { return testNameOf(info.param); });

namespace {

// A print screen of the test's own in the place of the flash cards' one: "Print!" draws a small
// sheet of cards from the word list, then a page of rich text, each a job of its own, and goes
// back to the title screen as a print screen does.
class SmallPagePrint final : public WizardStep
{
public:
    SmallPagePrint()
        : WizardStep(WizardScreen::CardsPrint, QStringLiteral("kezback1.jpg"))
    {
        Command1 = makeNavButton("Command1", QStringLiteral("Print!"), &SmallPagePrint::Command1_Click);
    }

private:
    void Command1_Click()
    {
        const SharedState& state = shared();
        Printer& printer = Printer::current();
        printer.setScaleMode(PrintScaleMode::Pixels);
        printer.setOrientation(PrintOrientation::Landscape);
        for (int k = 1; k <= state.WordCount; ++k) {
            const double top = 600 * (k - 1);
            printer.setDrawStyle(PrintDrawStyle::Solid);
            printer.setDrawWidth(5);
            printer.Box(0, top, 2400, top + 500);
            printer.setDrawStyle(PrintDrawStyle::Dash);
            printer.setDrawWidth(1);
            printer.Line(1200, top, 1200, top + 500);
            printer.setFontName(QStringLiteral("Times New Roman"));
            printer.setFontSize(20);
            printer.setFontBold(true);
            printer.setCurrentX(60);
            printer.setCurrentY(top + 60);
            printer.Print(state.Words[k]);
            printer.setFontBold(false);
            printer.setFontUnderline(k % 2 == 0);
            printer.setCurrentX(1260);
            printer.setCurrentY(top + 60);
            printer.Print(state.Definitions[k]);
            printer.setFontUnderline(false);
        }
        printer.NewPage();
        printer.setCurrentX(0);
        printer.setCurrentY(0);
        printer.Print(state.CardWordLabel);
        printer.EndDoc();

        RichTextBox sheet;
        sheet.setText(state.Words[1] + QLatin1Char('\n') + state.Definitions[1]);
        sheet.print(printer, false);

        Program::ShowTitle();
        Unload();
    }

    QPushButton* Command1 = nullptr; // "Print!"
};

} // namespace

// The printed-page form and the printed branch of the run, on a sheet drawn by the test's own
// print screen (tests/fixtures/printer/small-page).
TEST_F(ExpectedOutputTest, PrintedPagesReadAsTheirDrawingOperations)
{
    struct StandIn
    {
        StandIn() { WizardRoute::add<SmallPagePrint>(WizardScreen::CardsPrint); }
        ~StandIn() { WizardRoute::setMaker(WizardScreen::CardsPrint, {}); }
    } standIn;
    run(FixtureCase(QStringLiteral("printer"), QStringLiteral("small-page")));
}
