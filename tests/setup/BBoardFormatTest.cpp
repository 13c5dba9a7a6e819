/*
 * Drives the bulletin-board sign format screen through its controls and checks what Continue
 * writes to the shared state. The fixture sets the activity before each test. open sets the
 * words-only flag before making and showing a fresh screen. Helpers find controls by indexed
 * object names, where index 0 is the word part and index 1 the definition part. Boxes are ticked
 * by clicking them so that the screen's own handlers run. Message answers are queued with
 * ScriptedDialogs before the click that raises the message.
 */
#include "setup/BBoardFormat.h"

#include "WizardTestSupport.h"
#include "cards/BingoPrint.h"
#include "setup/PickWords.h"
#include "state/SharedState.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {

class BBoardFormatTest : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        shared().ActivityCode = Activity::BulletinBoardSigns;
    }

    void open(bool wordsOnly = false)
    {
        // The flag is set before the screen is made, since the words-only tests expect the screen
        // to reflect it as soon as it is shown.
        shared().WordsOnlyList = wordsOnly;
        screen = new BBoardFormat;
        screen->Show();
    }

    template <class T>
    T* control(const QString& name) const
    {
        return Gui::control<T>(screen, name);
    }
    QLabel* word() const { return control<QLabel>("WLabel"); }
    QLabel* definition() const { return control<QLabel>("DLabel"); }
    bool shown(const QWidget* widget) const { return widget->isVisibleTo(screen); }
    static QColor colourOf(const QLabel* label) { return label->palette().color(QPalette::WindowText); }
    // click emits clicked as well as toggled, as a user's click would.
    void untick(int index) { control<QCheckBox>(QStringLiteral("Check1(%1)").arg(index))->click(); }
    void choose(const char* list, int index, const QString& entry)
    {
        // Combo boxes are named list(index); for example, cmbFontColor(1) is the definition's
        // colour list.
        auto* box = control<QComboBox>(QStringLiteral("%1(%2)").arg(QLatin1String(list)).arg(index));
        // A failed ASSERT here returns from this helper only, not from the test.
        ASSERT_GE(box->findText(entry), 0) << entry.toStdString();
        box->setCurrentIndex(box->findText(entry));
    }

    BBoardFormat* screen = nullptr;
};

TEST_F(BBoardFormatTest, ContinueAtOnceGivesBothPartsInBlackTimesNewRoman)
{
    // These stored values differ from the screen's defaults, so the test shows that Continue with
    // nothing changed replaces them.
    shared().SignContent = 3;
    shared().WordFontColor = 0xFF;
    shared().DefinitionFontName = QStringLiteral("Courier New");
    open();
    EXPECT_TRUE(shown(word()));
    EXPECT_TRUE(shown(definition()));
    Gui::click(screen, "Command1");
    const SharedState& s = shared();
    // Both parts ticked give content 1; word only gives 2 and definition only gives 3, as the next
    // test shows.
    EXPECT_EQ(s.SignContent, 1);
    EXPECT_EQ(s.WordFontName, "Times New Roman");
    EXPECT_EQ(s.DefinitionFontName, "Times New Roman");
    EXPECT_EQ(s.WordFontColor, 0u);
    EXPECT_EQ(s.DefinitionFontColor, 0u);
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_NE(Form::find<BingoPrint>(), nullptr);
}

TEST_F(BBoardFormatTest, EachTickShowsOrHidesItsPreviewAtOnce)
{
    struct Case
    {
        std::vector<int> untick;
        bool word;
        bool definition;
        int content; // 0: the blank-page message
    };
    // Each case unticks some boxes and gives the expected previews and stored content. Content 0
    // means both boxes are unticked, which raises the blank-page message and keeps the screen
    // open.
    for (const Case& c : {Case{{1}, true, false, 2}, Case{{0}, false, true, 3}, Case{{0, 1}, false, false, 0}}) {
        open();
        for (int index : c.untick)
            untick(index);
        EXPECT_EQ(shown(word()), c.word);
        EXPECT_EQ(shown(definition()), c.definition);
        // The answer is queued before the click because the message opens during it.
        if (c.content == 0)
            ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::click(screen, "Command1");
        if (c.content == 0) {
            EXPECT_EQ(ScriptedDialogs::messages(), QStringList("You need to choose something besides a blank page!"));
            EXPECT_FALSE(screen->isUnloaded());
            // The refused screen is closed by hand so that the next case opens a fresh one.
            screen->Unload();
        } else {
            EXPECT_EQ(shared().SignContent, c.content);
            EXPECT_TRUE(screen->isUnloaded());
        }
        destroyAllWindows();
    }
}

TEST_F(BBoardFormatTest, AWordsOnlyListShowsOnlyTheWord)
{
    open(true);
    // Only the first group box stays visible for a words-only list, and Continue then stores 2,
    // the word-only content.
    EXPECT_TRUE(shown(control<QGroupBox>("Frame2(0)")));
    EXPECT_FALSE(shown(control<QGroupBox>("Frame2(1)")));
    EXPECT_FALSE(shown(definition()));
    Gui::click(screen, "Command1");
    EXPECT_EQ(shared().SignContent, 2);
}

TEST_F(BBoardFormatTest, AWordsOnlyListWithoutTheWordIsABlankPage)
{
    open(true);
    untick(0);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(screen, "Command1");
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList("You need to choose something besides a blank page!"));
    EXPECT_FALSE(screen->isUnloaded());
}

TEST_F(BBoardFormatTest, ColoursAndFontsChangeOnlyTheirOwnPreviewAndAreStoredAsChosen)
{
    open();
    // Each colour changes only its own preview. The stored values show Red as 0xFF and Blue as
    // 0xFF0000, with red in the low byte.
    choose("cmbFontColor", 0, "Red");
    EXPECT_EQ(colourOf(word()), QColor(255, 0, 0));
    EXPECT_EQ(colourOf(definition()), QColor(Qt::black));
    choose("cmbFontColor", 1, "Blue");
    EXPECT_EQ(colourOf(definition()), QColor(0, 0, 255));
    choose("cmbFontName", 0, "Courier New");
    EXPECT_EQ(word()->font().family(), "Courier New");
    EXPECT_EQ(definition()->font().family(), "Times New Roman");

    Gui::click(screen, "Command1");
    const SharedState& s = shared();
    EXPECT_EQ(s.WordFontColor, 0xFFu);
    EXPECT_EQ(s.DefinitionFontColor, 0xFF0000u);
    EXPECT_EQ(s.WordFontName, "Courier New");
    EXPECT_EQ(s.DefinitionFontName, "Times New Roman");
}

TEST_F(BBoardFormatTest, ListsOfferTheFourColoursAndTheFontsSorted)
{
    open();
    auto* colours = control<QComboBox>("cmbFontColor(1)");
    QStringList entries;
    for (int i = 0; i < colours->count(); ++i)
        entries << colours->itemText(i);
    // The colour list keeps this fixed, non-alphabetical order, with Black chosen at the start.
    EXPECT_EQ(entries, QStringList({"Black", "Blue", "Red", "Green"}));
    EXPECT_EQ(colours->currentText(), "Black");
    auto* fonts = control<QComboBox>("cmbFontName(0)");
    EXPECT_FALSE(fonts->isEditable());
    EXPECT_EQ(fonts->currentText(), "Times New Roman");
    // Each pair of neighbouring font names must be in case-insensitive order.
    for (int i = 1; i < fonts->count(); ++i)
        EXPECT_LE(fonts->itemText(i - 1).compare(fonts->itemText(i), Qt::CaseInsensitive), 0);
}

TEST_F(BBoardFormatTest, BackShowsTheWordMarkingAndEscTheTitle)
{
    open();
    Gui::click(screen, "Command2");
    EXPECT_TRUE(screen->isUnloaded());
    // The test waits for PickWords because it may appear only after the click returns.
    ASSERT_NE(Gui::waitForWindow<PickWords>(), nullptr);
    Form::find<PickWords>()->Unload();
    open();
    // Esc closes the screen and shows the title, which the fixture counts once.
    Gui::pressEsc(screen);
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_EQ(titlesShown(), 1);
}

} // namespace
