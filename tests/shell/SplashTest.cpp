/*
 * Tests the start-up display checks and the splash sequence. `CountDisplayColors` turns a bit
 * depth into a colour count, and `displayWarnings` turns a colour count and a screen width in
 * twips into an ordered list of warnings. `StartUpTest` writes a settings file and queues one OK
 * answer for each warning the current screen is due. It then shows the backdrop and waits for it
 * to bring up the splash. Each later test ends the splash in its own way, then checks that only
 * the title screen is left.
 */
#include "shell/DisplayWarnings.h"
#include "shell/Module1.h"
#include "shell/SplashBack.h"
#include "shell/Title.h"
#include "shell/ZlSplash.h"
#include "platform/Twips.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QString ColourWarning = QStringLiteral(
    "This program will run best at a 16-bit color depth or higher. Although it will run at your current resolution, "
    "it is recommended that you change your display settings for the best quality.");
const QString WidthWarning = QStringLiteral(
    "This program was made to run best at 800x600, resolution or higher. Please be aware that running it in the "
    "current resolution may cause unexpected errors.");

TEST(CountDisplayColors, IsTwoToThePowerOfTheBitsPerPixel)
{
    // Each colour count is 2 to the power of the bits, and each is a power of two, so even 2^32 is
    // held exactly in a float and exact equality can be tested.
    const std::pair<int, float> cases[] = {{1, 2.0f}, {4, 16.0f}, {8, 256.0f}, {16, 65536.0f}, {32, 4294967296.0f}};
    for (const auto& [bits, colours] : cases)
        EXPECT_EQ(Module1::CountDisplayColors(bits), colours) << bits;
}

// One call to displayWarnings: its two inputs and the warnings it must return, in order.
struct WarningCase
{
    float colours;
    double width;
    QList<DisplayWarning> expected;
};

TEST(DisplayWarnings, RulesAndOrder)
{
    // The table pins the rules. 12000 twips passes and 11985 does not, so the width limit lies
    // between them. 256 colours warns, but 16, 65536 and more do not. When both warnings apply,
    // the colour warning comes first. Only the width warning carries a second field, the width
    // with a leading space.
    const WarningCase cases[] = {
        {256, 12000, {{ColourWarning, ""}}},
        {16, 12000, {}},
        {65536, 12000, {}},
        {4294967296.0f, 12000, {}},
        {65536, 11985, {{WidthWarning, " 11985"}}},
        {16777216, 9600, {{WidthWarning, " 9600"}}},
        {256, 9600, {{ColourWarning, ""}, {WidthWarning, " 9600"}}},
        {256, 20000, {{ColourWarning, ""}}},
    };
    for (const WarningCase& c : cases) {
        const QList<DisplayWarning> got = displayWarnings(c.colours, c.width);
        ASSERT_EQ(got.size(), c.expected.size()) << c.colours << " colours, " << c.width << " twips";
        for (qsizetype i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, c.expected[i].text);
            EXPECT_EQ(got[i].title, c.expected[i].title);
        }
    }
}

class StartUpTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // Seven settings lines, so that the title screen each test ends on can load; without this
        // file the title screen ends the program instead.
        writeLines(QStringLiteral("kezdata.dat"), {"", "", "", "*****", "AC OFF", "default", "E"});
    }

    // Starts as the program does and waits for the backdrop to bring up the splash.
    ZlSplash* startUp()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        // Uses the same functions the program uses on this machine's screen, so exactly as many OK
        // answers are queued as message boxes will appear; the check after Show confirms the
        // counts matched.
        const auto due = displayWarnings(Module1::CountDisplayColors(screen->depth()), Twips::screenWidth());
        for (qsizetype i = 0; i < due.size(); ++i)
            ScriptedDialogs::answerMessage(MsgAnswer::OK);
        auto* backdrop = new SplashBack;
        backdrop->Show();
        EXPECT_EQ(ScriptedDialogs::messages().size(), due.size());
        // waitFor gives false on timeout; returning null then lets each test stop at its ASSERT_NE
        // instead of using a missing splash.
        if (!Gui::waitFor([] { return Form::find<ZlSplash>() && Form::find<ZlSplash>()->isVisible(); }))
            return nullptr;
        return Form::find<ZlSplash>();
    }

    static void expectTitleAlone()
    {
        // Forms closed with deleteLater stay findable until deferred deletes run, so they are
        // flushed before the lookups.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(30); // later ticks of the backdrop's timer must find nothing to do
        EXPECT_EQ(Form::find<SplashBack>(), nullptr);
        EXPECT_EQ(Form::find<ZlSplash>(), nullptr);
        // Exactly one form may remain open, and the next check makes sure it is the title screen.
        ASSERT_EQ(Form::openForms().size(), 1);
        EXPECT_NE(Form::find<Title>(), nullptr);
    }
};

TEST_F(StartUpTest, TheSplashStandsCentredOverTheBlackBackdrop)
{
    ZlSplash* splash = startUp();
    ASSERT_NE(splash, nullptr);
    SplashBack* backdrop = Form::find<SplashBack>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->isVisible());
    // The backdrop must cover the whole primary screen.
    EXPECT_EQ(backdrop->geometry(), QGuiApplication::primaryScreen()->geometry());
    // The splash is centred on the same screen.
    EXPECT_EQ(splash->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());

    // A click on the backdrop does nothing.
    QTest::mouseClick(backdrop, Qt::LeftButton);
    // Gives any queued reaction to the click time to run before checking that nothing changed.
    QTest::qWait(50);
    EXPECT_EQ(Form::find<Title>(), nullptr);
    EXPECT_EQ(Form::find<ZlSplash>(), splash);
}

// A click on the backdrop would hand it the keyboard (the desktop activates what is clicked), and
// the backdrop does nothing with keys: it takes no focus, so a key still closes the splash.
TEST_F(StartUpTest, AKeyStillClosesTheSplashAfterTheBackdropWasClicked)
{
    ZlSplash* splash = startUp();
    ASSERT_NE(splash, nullptr);
    // The splash must hold activation first, so that the later click and activateWindow are what
    // move it to the backdrop.
    splash->activateWindow();
    ASSERT_TRUE(Gui::waitFor([splash] { return QApplication::activeWindow() == splash; }));
    SplashBack* backdrop = Form::find<SplashBack>();
    QTest::mouseClick(backdrop, Qt::LeftButton);
    backdrop->activateWindow();
    QTest::qWait(50);
    ASSERT_NE(QApplication::activeWindow(), nullptr);
    // The key goes to whichever window ended up active, possibly the backdrop, and must still
    // close the splash.
    QTest::keyClick(QApplication::activeWindow(), Qt::Key_A);
    expectTitleAlone();
}

TEST_F(StartUpTest, AClickOnTheSplashShowsTheTitleScreen)
{
    ZlSplash* splash = startUp();
    ASSERT_NE(splash, nullptr);
    QTest::mouseClick(splash, Qt::LeftButton);
    expectTitleAlone();
}

TEST_F(StartUpTest, AKeyOnTheSplashShowsTheTitleScreen)
{
    ZlSplash* splash = startUp();
    ASSERT_NE(splash, nullptr);
    QTest::keyClick(splash, Qt::Key_A);
    expectTitleAlone();
}

// The splash's own load starts its timer: nothing but the 2.5 s brings the title screen here.
TEST_F(StartUpTest, TheSplashStaysUntilItsTimerShowsTheTitleScreen)
{
    QElapsedTimer clock;
    clock.start();
    ZlSplash* splash = startUp();
    ASSERT_NE(splash, nullptr);
    auto* timer = Gui::control<QTimer>(splash, "Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    // The interval checks that the timer is the 2.5 s one, and the short wait shows nothing closes
    // the splash early.
    EXPECT_EQ(timer->interval(), 2500);
    QTest::qWait(100);
    EXPECT_EQ(Form::find<Title>(), nullptr);

    // A 4000 ms limit leaves room past the 2500 ms interval on a slow machine.
    EXPECT_TRUE(Gui::waitFor([] { return Form::find<Title>() != nullptr; }, 4000));
    // 2500 ms less 5% is 2375 ms, the earliest a coarse timer may fire.
    EXPECT_GE(clock.elapsed(), 2375) << "a coarse timer may fire 5% early, no sooner";
    expectTitleAlone();
}

} // namespace
