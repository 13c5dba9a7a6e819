/*
 * Runs the card-format screen through the wizard route, with the shared state as the word marking
 * leaves it, and checks what the screen shows and what its buttons do. The fixture copies the
 * shipped language blanks into place, installs a recording printer and counts title screens;
 * queued dialog answers reply in the user's place to the print question and the notices after it.
 * Tests cover the defaults and the live preview, control positions in twips, captions read from
 * the language blanks file and the notice when it is faulty, declining, Esc, going back, printing
 * every sheet, a failed sheet, PDF output without a printer, and how the panel and the font lists
 * look.
 */
#include "cards/CardsPrint.h"

#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "platform/files/FilePlace.h"
#include "platform/printing/PrinterBackends.h"
#include "platform/windows/WizardRoute.h"
#include "state/Activity.h"
#include "state/SharedState.h"
#include "support/FileFaults.h"
#include "support/GuiKit.h"
#include "support/PdfPages.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <optional>

namespace {

// The first label must read exactly this for flash cards; the Concentration text differs only in
// naming the game cards.
const QString FlashIntroduction = QStringLiteral(
    "Tessivo will now generate a set of flash cards from the words you chose. After you have chosen your card formats "
    "below, click on the Print button to print your cards.");
const QString ConcentrationIntroduction = QStringLiteral(
    "Tessivo will now generate a set of Concentration Game cards from the words you chose. After you have chosen your "
    "card formats below, click on the Print button to print your cards.");

// The controls that only a list with definitions shows.
const char* const DefinitionOptions[] = {"Label5", "DLabel", "Label6", "Text1(1)", "DSize(1)", "Text1(3)", "Text4"};

class CardsPrintTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // The language blanks as the title screen leaves them.
        ASSERT_TRUE(QFile::copy(file("kez-langblanks.new"), file("kez-langblanks.dat")));
        // Installed before any screen opens, so a click on Print records its jobs here.
        printer = &RecordingPrinterBackend::install();
        // Counting starts only now, so titlesShown() reports the title screens shown during the
        // test.
        m_titles.emplace();
    }

    void TearDown() override
    {
        ProgramFolderTest::TearDown();
        m_titles.reset();
    }

    // The screen as the word marking leaves it: `words` marked words in list order.
    CardsPrint* open(Activity::Code activity, int words, bool wordsOnly = false,
                     const QString& language = QStringLiteral("E"))
    {
        // Slots 1 to words are filled; slot 0 is left as it is.
        SharedState& s = shared();
        s.ActivityCode = activity;
        s.WordCount = int16_t(words);
        s.WordsOnlyList = wordsOnly;
        s.LanguageCode = language;
        for (int k = 1; k <= words; ++k) {
            s.Words[k] = QStringLiteral("word%1").arg(k);
            // A words-only list carries dashes as each definition.
            s.Definitions[k] = wordsOnly ? QStringLiteral("-----") : QStringLiteral("meaning %1").arg(k);
        }
        WizardRoute::show(WizardScreen::CardsPrint);
        // The route shows the screen itself, so the test waits for its window; a null result fails
        // the callers' ASSERT_NE.
        return Gui::waitForWindow<CardsPrint>();
    }

    // Number of title screens shown since SetUp.
    int titlesShown() const { return m_titles->count(); }

    template <class T>
    static T* control(CardsPrint* screen, const char* name)
    {
        return Gui::control<T>(screen, name);
    }

    static QLabel* label(CardsPrint* screen, const char* name) { return control<QLabel>(screen, name); }
    static QComboBox* box(CardsPrint* screen, const char* name) { return control<QComboBox>(screen, name); }

    RecordingPrinterBackend* printer = nullptr;

private:
    // Held in an optional so it can begin in SetUp and end in TearDown, after the base fixture's
    // teardown.
    std::optional<Gui::TitleCounter> m_titles;
};

// Every item's text in list order, for comparing whole lists.
QStringList entries(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

TEST_F(CardsPrintTest, StartsFromTheDefaultsWithTheActivitysIntroduction)
{
    struct Case
    {
        Activity::Code activity;
        const QString& introduction;
        const char* panel;
    };
    const Case cases[] = {
        {Activity::FlashCards, FlashIntroduction, "Format Your Flash Cards Below"},
        {Activity::ConcentrationGame, ConcentrationIntroduction, "Format Your Concentration Game Cards Below"},
    };
    // Each case opens and unloads its own screen, so each starts from the defaults.
    for (const Case& c : cases) {
        CardsPrint* screen = open(c.activity, 3);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(label(screen, "Label1")->text(), c.introduction);
        EXPECT_EQ(control<QGroupBox>(screen, "Frame2(0)")->title(), c.panel);

        // Sixteen sizes, 10 to 40 in steps of 2, in both boxes.
        const QStringList sizes = {"10", "12", "14", "16", "18", "20", "22", "24",
                                   "26", "28", "30", "32", "34", "36", "38", "40"};
        EXPECT_EQ(entries(box(screen, "WSize(0)")), sizes);
        EXPECT_EQ(entries(box(screen, "DSize(1)")), sizes);
        // Words start at 22 points and definitions at 12.
        EXPECT_EQ(box(screen, "WSize(0)")->currentText(), "22");
        EXPECT_EQ(box(screen, "DSize(1)")->currentText(), "12");
        EXPECT_EQ(entries(box(screen, "cmbFontName(0)")), Fonts::screenFonts());
        EXPECT_EQ(box(screen, "cmbFontName(0)")->currentText(), "Times New Roman");

        // The selections ran their handlers.
        EXPECT_EQ(label(screen, "WLabel")->font().pointSizeF(), 30);
        // The word preview runs 8 points above the chosen 22, hence 30; the definition preview
        // shows its 12 as it is.
        EXPECT_EQ(label(screen, "DLabel")->font().pointSizeF(), 12);
        for (const char* name : {"WLabel", "DLabel", "Label2", "Label6"})
            EXPECT_EQ(label(screen, name)->font().family(), "Times New Roman") << name;
        // The shipped English card captions.
        EXPECT_EQ(control<QLineEdit>(screen, "Text3")->text(), "Word");
        EXPECT_EQ(control<QLineEdit>(screen, "Text4")->text(), "Definition");
        // The preview captions are the entries with a colon appended.
        EXPECT_EQ(label(screen, "Label2")->text(), "Word:");
        EXPECT_EQ(label(screen, "Label6")->text(), "Definition:");
        // A list with definitions shows every definition control.
        for (const char* name : DefinitionOptions)
            EXPECT_TRUE(control<QWidget>(screen, name)->isVisible()) << name;
        // Unloaded before the next case opens its own screen.
        screen->Unload();
    }
}

TEST_F(CardsPrintTest, ControlsStandAtTheirPositions)
{
    CardsPrint* screen = open(Activity::FlashCards, 2);
    ASSERT_NE(screen, nullptr);
    // Sizes are in twips; the screen takes the whole screen size converted to pixels.
    const double W = Twips::screenWidth();
    const double H = Twips::screenHeight();
    EXPECT_EQ(screen->geometry().size(), QSize(Twips::toPxX(W), Twips::toPxY(H)));

    // left, top and, where the control does not size itself to its text, width and height (twips)
    struct Case
    {
        const char* name;
        double left;
        double top;
        double width = 0;
        double height = 0;
    };
    // The format panel is 9195 twips wide, centred and 30 % down; both buttons stand 2.5 button
    // heights above the bottom, 900 twips in from their side.
    const Case cases[] = {
        {"Label1", 315, 315, W - 630, 1920},
        {"Frame2(0)", (W - 9195) / 2, 0.3 * H, 9195, 2985},
        {"Label3", 900, 540, 2865, 1305},
        {"Label2", 945, 525},
        {"Label5", 5040, 540, 2865, 1305},
        {"Label6", 5085, 525},
        {"DLabel", 5880, 1050},
        {"Text1(0)", 210, 2100},
        {"Text1(1)", 105, 2520},
        {"Text2(0)", 3360, 2100},
        {"Text1(2)", 6090, 2100},
        {"Text1(3)", 5775, 2520},
        {"WSize(0)", 1470, 2100, 1275},
        {"DSize(1)", 1470, 2520, 1275},
        {"cmbFontName(0)", 3360, 2310, 2040},
        {"Text3", 7245, 2100, 1695, 285},
        {"Text4", 7245, 2520, 1695, 285},
        {"Command2", 900, H - 2.5 * 660, 3045, 660},
        {"Command1", W - 900 - 3045, H - 2.5 * 660, 3045, 660},
    };
    // Expected positions go through the same twips-to-pixels conversion as the controls, so both
    // round alike.
    for (const Case& c : cases) {
        const QRect at = control<QWidget>(screen, c.name)->geometry();
        const QRect expected = Twips::toPx(c.left, c.top, c.width, c.height);
        EXPECT_EQ(at.topLeft(), expected.topLeft()) << c.name;
        // A zero width or height marks a control that sizes itself to its text, whose size is not
        // compared.
        if (c.width > 0) {
            EXPECT_EQ(at.width(), expected.width()) << c.name;
        }
        if (c.height > 0) {
            EXPECT_EQ(at.height(), expected.height()) << c.name;
        }
    }
    EXPECT_EQ(label(screen, "WLabel")->x(), Twips::toPxX(1620));
    // The light yellow that the colour test below looks for.
    EXPECT_EQ(control<QGroupBox>(screen, "Frame2(0)")->palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_EQ(control<QLineEdit>(screen, "Text1(0)")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(control<QLineEdit>(screen, "Text1(2)")->isReadOnly());
}

TEST_F(CardsPrintTest, ThePreviewFollowsEveryChoice)
{
    CardsPrint* screen = open(Activity::FlashCards, 2);
    ASSERT_NE(screen, nullptr);
    QLabel* word = label(screen, "WLabel");
    QLabel* white = label(screen, "Label3");
    QLabel* definition = label(screen, "DLabel");
    const QPoint definitionAt = definition->pos();

    // Sizes from both ends of the list and one between.
    for (const char* size : {"40", "10", "24"}) {
        box(screen, "WSize(0)")->setCurrentText(QString::fromLatin1(size));
        // The word preview always shows 8 points above the chosen size, so 40 shows at 48.
        EXPECT_EQ(word->font().pointSizeF(), QString::fromLatin1(size).toDouble() + 8) << size;
        EXPECT_EQ(word->x(), Twips::toPxX(1620)) << size;
        // The word preview stays at 1620 twips, is centred vertically in the white card area
        // Label3, and takes its height from its text.
        EXPECT_EQ(word->y(), white->y() + (white->height() - word->height()) / 2) << size;
        EXPECT_EQ(word->height(), word->sizeHint().height()) << "sized to its text at " << size;
    }

    // Kept to show that a new definition size leaves the word where it was.
    const int wordTop = word->y();
    box(screen, "DSize(1)")->setCurrentText(QStringLiteral("20"));
    EXPECT_EQ(definition->font().pointSizeF(), 20);
    EXPECT_EQ(definition->pos(), definitionAt) << "the definition keeps its place";
    EXPECT_EQ(word->y(), wordTop);

    QComboBox* fonts = box(screen, "cmbFontName(0)");
    // Picks whichever of the first two families is not current, so the change is real.
    const QString other = fonts->itemText(fonts->currentIndex() == 0 ? 1 : 0);
    fonts->setCurrentText(other);
    for (const char* name : {"WLabel", "DLabel", "Label2", "Label6"})
        EXPECT_EQ(label(screen, name)->font().family(), other) << name;
    // 24 was chosen last, so the preview keeps 32.
    EXPECT_EQ(word->font().pointSizeF(), 32) << "the size stays with a new font";

    QLineEdit* wordCaption = control<QLineEdit>(screen, "Text3");
    wordCaption->clear();
    // A cleared caption leaves only the colon.
    EXPECT_EQ(label(screen, "Label2")->text(), ":");
    QString typed;
    for (const QChar c : QStringLiteral("Term")) {
        // The preview caption follows every keystroke, not only the finished entry.
        QTest::keyClick(wordCaption, c.toLatin1());
        typed += c;
        EXPECT_EQ(label(screen, "Label2")->text(), typed + ':');
    }
    QTest::keyClicks(control<QLineEdit>(screen, "Text4"), QStringLiteral("!"));
    // Typing appends to the caption already there.
    EXPECT_EQ(label(screen, "Label6")->text(), "Definition!:");
}

TEST_F(CardsPrintTest, AWordsOnlyListHidesTheDefinitionOptions)
{
    // The third argument marks a words-only list.
    CardsPrint* screen = open(Activity::FlashCards, 2, true);
    ASSERT_NE(screen, nullptr);
    for (const char* name : DefinitionOptions)
        EXPECT_FALSE(control<QWidget>(screen, name)->isVisible()) << name;
    for (const char* name : {"Label3", "Label2", "WLabel", "Text1(0)", "WSize(0)", "Text2(0)", "cmbFontName(0)",
                             "Text1(2)", "Text3", "Command1", "Command2"})
        EXPECT_TRUE(control<QWidget>(screen, name)->isVisible()) << name;
    // The hidden definition size keeps its default.
    EXPECT_EQ(box(screen, "DSize(1)")->currentText(), "12");
}

TEST_F(CardsPrintTest, CaptionsInTheListsLanguage)
{
    // The French block's code is stored as a lower-case "f" while the list's code is "F"; its
    // captions still apply.
    writeLines("kez-langblanks.dat", {"E", "Name", "Date", "Class", "Period", "00", "-", "Word", "-", "Definition",
                                      "f", "Nom", "Date", "Classe", "Heure", "00 cartes", "-", "Mot", "-",
                                      "Définition"});
    // Only language, activity and count are set; words and definitions are left as they are.
    shared().LanguageCode = QStringLiteral("F");
    SharedState& s = shared();
    s.ActivityCode = Activity::FlashCards;
    s.WordCount = 1;
    WizardRoute::show(WizardScreen::CardsPrint);
    CardsPrint* screen = Gui::waitForWindow<CardsPrint>();
    ASSERT_NE(screen, nullptr);
    // The captions come from the French block, on the word line and on the definition line alike.
    EXPECT_EQ(control<QLineEdit>(screen, "Text3")->text(), "Mot");
    EXPECT_EQ(label(screen, "Label2")->text(), "Mot:");
    EXPECT_EQ(label(screen, "Label6")->text(), "Définition:");
}

// Where the language blanks file cannot give the card captions the cards get "Word" and
// "Definition"; only a file that is missing or damaged is said, once, and in words of captions.
TEST_F(CardsPrintTest, CaptionsTheFileCannotGiveAreDefaultedAndOnlyAFaultySaid)
{
    // The notice names the file's full path.
    const QString notice = QStringLiteral("The language file %1 could not be read, or it is damaged. Default "
                                          "captions are shown instead.")
                               .arg(file("kez-langblanks.dat"));
    // An English block that stops before its card section.
    const QStringList english = {"E", "Name", "Date", "Class", "Period", "03 CLOZE", "Fill in."};
    struct Case
    {
        const char* name;
        std::optional<QStringList> lines; // nullopt: no file
        bool said;
        const char* language = "E";
        // The file is another account's link to a file holding the lines.
        bool behindForeignLink = false;
    };
    // A notice comes only for a missing file, a damaged one or another account's link; a missing
    // language block or empty caption lines fall back without a word.
    const Case cases[] = {
        {"file missing", std::nullopt, true},
        {"file damaged: it ends inside the card section", english + QStringList{"00 cards", "-"}, true},
        {"file damaged: no card section after the language", english, true},
        {"no block for the list's language", english + QStringList{"00 cards", "-", "Term", "-", "Meaning"}, false,
         "F"},
        {"caption lines empty", english + QStringList{"00 cards", "-", "", "-", ""}, false},
        {"another account's link as the file", english + QStringList{"00 cards", "-", "Term", "-", "Meaning"}, true,
         "E", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs::reset();
        QFile::remove(file("kez-langblanks.dat"));
        if (c.lines)
            writeLines(c.behindForeignLink ? "elsewhere.dat" : "kez-langblanks.dat", *c.lines);
        if (c.behindForeignLink)
            makeLinkAs(TeacherB, file("elsewhere.dat"), file("kez-langblanks.dat"));
        // An OK answer is queued only where a notice is expected.
        if (c.said)
            ScriptedDialogs::answerMessage(MsgAnswer::OK);
        CardsPrint* screen = open(Activity::FlashCards, 2, false, QString::fromUtf8(c.language));
        ASSERT_NE(screen, nullptr);
        // A foreign link gets the link notice from FilePlace with the defaults sentence after it,
        // in place of the damaged-file notice.
        const QString said = c.behindForeignLink
            ? FilePlace::foreignLinkMessage(file("kez-langblanks.dat")) + " Default captions are shown instead."
            : notice;
        // The notice comes once or not at all.
        EXPECT_EQ(ScriptedDialogs::messages(), c.said ? QStringList{said} : QStringList{});
        // Every case ends with the default captions on the screen.
        EXPECT_EQ(control<QLineEdit>(screen, "Text3")->text(), "Word");
        EXPECT_EQ(control<QLineEdit>(screen, "Text4")->text(), "Definition");
        EXPECT_EQ(label(screen, "Label2")->text(), "Word:");
        EXPECT_EQ(label(screen, "Label6")->text(), "Definition:");
        screen->Unload();
    }
}

TEST_F(CardsPrintTest, NoToTheQuestionPrintsNothingButKeepsTheChoices)
{
    struct Case
    {
        Activity::Code activity;
        int words;
        const char* question;
    };
    const Case cases[] = {
        {Activity::FlashCards, 5,
         "You will need 2 sheet(s) of paper to print these cards. Are you ready to send these 5 flash cards to the "
         "printer?"},
        {Activity::ConcentrationGame, 3,
         "You will need 2 sheet(s) of paper to print these cards. Are you ready to send these 3 game cards to the "
         "printer?"},
    };
    for (const Case& c : cases) {
        CardsPrint* screen = open(c.activity, c.words);
        ASSERT_NE(screen, nullptr);
        // Every choice is changed before declining.
        box(screen, "WSize(0)")->setCurrentText(QStringLiteral("36"));
        box(screen, "DSize(1)")->setCurrentText(QStringLiteral("16"));
        control<QLineEdit>(screen, "Text3")->setText(QStringLiteral("Term"));
        // An emptied definition caption is still saved.
        control<QLineEdit>(screen, "Text4")->clear();

        // No to the confirmation question.
        ScriptedDialogs::answerMessage(MsgAnswer::No);
        // Command1 starts printing.
        Gui::click(screen, "Command1");
        const ScriptedDialogs::Shown* question = ScriptedDialogs::lastMessage();
        ASSERT_NE(question, nullptr);
        // The question carries CardSheets' counts: 5 flash cards need 2 sheets, and 3
        // Concentration words make 6 cards on 2 sheets.
        EXPECT_EQ(question->text, c.question);
        EXPECT_EQ(question->buttons, MsgButtons::YesNo);
        EXPECT_EQ(question->title, "Tessivo");

        const SharedState& s = shared();
        // The choices are written to the shared state even though the answer is No.
        EXPECT_EQ(s.CardWordSize, 36);
        EXPECT_EQ(s.CardDefinitionSize, 16);
        EXPECT_EQ(s.WordFontName, "Times New Roman");
        EXPECT_EQ(s.CardWordLabel, "Term:");
        EXPECT_EQ(s.CardDefinitionLabel, ":") << "an emptied caption prints as a colon alone";

        // Nothing prints, no title screen appears, and the same screen stays with its choices.
        EXPECT_TRUE(printer->jobs().isEmpty());
        EXPECT_EQ(titlesShown(), 0);
        ASSERT_EQ(Form::find<CardsPrint>(), screen);
        EXPECT_EQ(box(screen, "WSize(0)")->currentText(), "36");
        EXPECT_EQ(control<QLineEdit>(screen, "Text3")->text(), "Term");
        screen->Unload();
        // Clears queued answers and recorded messages before the next case.
        ScriptedDialogs::reset();
    }
}

TEST_F(CardsPrintTest, EscLeavesWithoutPrintingOrWriting)
{
    CardsPrint* screen = open(Activity::FlashCards, 2);
    ASSERT_NE(screen, nullptr);
    box(screen, "WSize(0)")->setCurrentText(QStringLiteral("40"));
    // Esc pressed inside a control leaves the screen.
    Gui::pressEsc(control<QComboBox>(screen, "WSize(0)"));
    EXPECT_EQ(titlesShown(), 1);
    EXPECT_EQ(Form::find<CardsPrint>(), nullptr);
    // The shared card choices keep their untouched values: size 0 and an empty label.
    EXPECT_EQ(shared().CardWordSize, 0);
    EXPECT_EQ(shared().CardWordLabel, QString());
    EXPECT_TRUE(printer->jobs().isEmpty());
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
}

TEST_F(CardsPrintTest, BackGoesToTheWordMarking)
{
    CardsPrint* screen = open(Activity::ConcentrationGame, 2);
    ASSERT_NE(screen, nullptr);
    // Command2 goes back.
    Gui::click(screen, "Command2");
    EXPECT_EQ(Form::find<CardsPrint>(), nullptr);
    // The word marking is a WizardStep on PickWords.
    const auto* marking = Form::find<WizardStep>();
    ASSERT_NE(marking, nullptr);
    EXPECT_EQ(marking->screen(), WizardScreen::PickWords);
}

TEST_F(CardsPrintTest, YesPrintsEverySheetThenTheTitleScreen)
{
    struct Case
    {
        Activity::Code activity;
        int words;
        int sheets;
    };
    for (const Case& c : {Case{Activity::FlashCards, 5, 2}, Case{Activity::ConcentrationGame, 3, 2}}) {
        printer->clear();
        CardsPrint* screen = open(c.activity, c.words);
        ASSERT_NE(screen, nullptr);
        // Answers are used in order: Yes to the question, then OK to the notice that the cards
        // were sent.
        ScriptedDialogs::answerMessage(MsgAnswer::Yes);
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        // Counted before the click, since the earlier case already showed a title screen.
        const int titles = titlesShown();
        Gui::click(screen, "Command1");
        EXPECT_EQ(printer->jobs().size(), c.sheets);
        EXPECT_EQ(ScriptedDialogs::messages().last(), "Your cards have been sent to the printer.");
        EXPECT_EQ(ScriptedDialogs::lastMessage()->buttons, MsgButtons::OK);
        // A full print shows one more title screen and closes the card screen.
        EXPECT_EQ(titlesShown(), titles + 1);
        EXPECT_EQ(Form::find<CardsPrint>(), nullptr);
    }
}

TEST_F(CardsPrintTest, AFailedSheetIsReportedAndTheScreenStays)
{
    // Nine flash cards need three sheets.
    CardsPrint* screen = open(Activity::FlashCards, 9);
    ASSERT_NE(screen, nullptr);
    box(screen, "WSize(0)")->setCurrentText(QStringLiteral("30"));
    // Only the first sheet is taken.
    printer->failAfter(1);
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(screen, "Command1");

    EXPECT_EQ(printer->jobs().size(), 1);
    // The failure notice gives the sheets sent against those needed, in place of the success
    // notice.
    EXPECT_EQ(ScriptedDialogs::messages().last(),
              "Only 1 of the 3 sheet(s) could be sent to the printer. Check the printer, then click Print! to print "
              "the cards again.");
    EXPECT_FALSE(ScriptedDialogs::messages().contains("Your cards have been sent to the printer."));
    // The screen stays open with its choices so printing can be tried again.
    EXPECT_EQ(titlesShown(), 0);
    ASSERT_EQ(Form::find<CardsPrint>(), screen);
    EXPECT_EQ(box(screen, "WSize(0)")->currentText(), "30");
}

TEST_F(CardsPrintTest, WithoutAPrinterAFolderThatTakesNoFileIsNamedAndTheScreenStays)
{
    // A plain file named "printouts" stands where the PDF backend puts its folder.
    writeLines("printouts", {"a file where the folder should be"});
    // Without a printer the PDF backend saves the sheets as files.
    Printer::install(std::make_unique<PdfPrinterBackend>());
    CardsPrint* screen = open(Activity::ConcentrationGame, 3);
    ASSERT_NE(screen, nullptr);
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(screen, "Command1");

    // The notice names the folder; three Concentration words need two sheets and none were saved.
    EXPECT_EQ(ScriptedDialogs::messages().last(),
              QStringLiteral("Only 0 of the 2 sheet(s) could be saved as PDF files in the folder \"%1\". Check that "
                             "the folder can be written to and that the disk is not full, then click Print! to print "
                             "the cards again.")
                  .arg(file("printouts")));
    EXPECT_EQ(titlesShown(), 0);
    EXPECT_EQ(Form::find<CardsPrint>(), screen);
}

TEST_F(CardsPrintTest, WithoutAPrinterEachSheetIsALetterPageInAPdfFile)
{
    Printer::install(std::make_unique<PdfPrinterBackend>());
    CardsPrint* screen = open(Activity::FlashCards, 5);
    ASSERT_NE(screen, nullptr);
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(screen, "Command1");

    const QDir printouts(file("printouts"));
    // One PDF per sheet: five flash cards need two.
    const QStringList files = printouts.entryList({"*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2);
    for (const QString& name : files) {
        const PdfPages pages = readPdf(printouts.filePath(name));
        EXPECT_EQ(pages.count, 1) << name.toStdString();
        // Each file has one page with a 612 by 792 point media box, a letter page.
        EXPECT_EQ(pages.mediaBoxes, QStringList{"0 0 612 792"}) << name.toStdString();
    }
    // The PDF route ends with the same success notice as printing.
    EXPECT_EQ(ScriptedDialogs::messages().last(), "Your cards have been sent to the printer.");
}

// The format panel and its captions are the one light yellow: no tint lies over the frame, so no
// pale box stands behind a caption.
TEST_F(CardsPrintTest, ThePanelAndItsCaptionsShowExactlyTheirColour)
{
    CardsPrint* screen = open(Activity::FlashCards, 2);
    ASSERT_NE(screen, nullptr);
    const QColor yellow(255, 255, 192);
    auto* panel = control<QGroupBox>(screen, "Frame2(0)");
    // A rendered image of the panel, in which each caption box is found by its geometry.
    const QImage shot = Gui::shot(panel);
    // Light yellow is the panel's commonest colour.
    EXPECT_EQ(Gui::commonestColour(shot, panel->rect()), yellow);
    for (const char* caption : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text2(0)"}) {
        const QRect box = control<QLineEdit>(screen, caption)->geometry();
        EXPECT_EQ(Gui::commonestColour(shot, box), yellow) << caption;
        // Three pixels outside each caption box, the corners must show the panel's yellow too.
        const QRect around = box.adjusted(-3, -3, 3, 3);
        for (const QPoint& corner : {around.topLeft(), around.topRight(), around.bottomLeft(), around.bottomRight()})
            EXPECT_EQ(shot.pixelColor(corner), yellow) << caption;
    }
}

// The boxes show their entries whole, in the ordinary control font, not the panel's.
TEST_F(CardsPrintTest, TheFontAndSizeBoxesShowTheirEntriesWhole)
{
    CardsPrint* screen = open(Activity::FlashCards, 2);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(box(screen, "cmbFontName(0)")->currentText(), "Times New Roman");
    for (const char* name : {"cmbFontName(0)", "WSize(0)", "DSize(1)"}) {
        QComboBox* shown = box(screen, name);
        // The shown text must fit the box's text area without being cut.
        EXPECT_LE(Gui::shownTextWidth(shown), Gui::shownTextRect(shown).width())
            << name << " " << shown->currentText().toStdString();
        // The boxes use a regular weight, not the panel's bold.
        EXPECT_FALSE(shown->font().bold()) << name;
    }
}

TEST_F(CardsPrintTest, TheFontListNamesEachFamilyOnceAndTheCardsPrintWithIt)
{
    CardsPrint* screen = open(Activity::FlashCards, 2);
    ASSERT_NE(screen, nullptr);
    const QStringList listed = entries(box(screen, "cmbFontName(0)"));
    // No family name carries a " [" suffix.
    for (const QString& family : listed)
        EXPECT_FALSE(family.contains(QLatin1String(" ["))) << family.toStdString();
    // The family used below is listed once.
    EXPECT_EQ(listed.count(QStringLiteral("C059")), 1);

    // Choosing the family sets the preview font, saves the name to the shared state and prints the
    // words with it.
    box(screen, "cmbFontName(0)")->setCurrentText(QStringLiteral("C059"));
    EXPECT_TRUE(QFontInfo(label(screen, "WLabel")->font()).family().startsWith(QLatin1String("C059")));
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(screen, "Command1");
    EXPECT_EQ(shared().WordFontName, "C059");
    ASSERT_FALSE(printer->jobs().isEmpty());
    QStringList fontsOfTheWord;
    // Collects the font of every text operation that prints word1 on the first sheet; exactly one
    // is expected.
    for (const PrintOp& op : printer->jobs().first().ops)
        if (op.kind == PrintOp::Kind::Text && op.text == QLatin1String("word1"))
            fontsOfTheWord += op.fontName;
    EXPECT_EQ(fontsOfTheWord, QStringList("C059"));
}
