/*
 * Tests the full-screen form base through two small subclasses: one places its back and forward
 * buttons itself in Form_Load, the other gets them from makeBackButton and makeContinueButton in
 * its constructor. Each test shows a form and checks something: the frameless geometry that covers
 * the screen, the button rectangles, the button font, what Escape does, or how the background
 * picture is drawn. Expected rectangles are worked out here by px() from the same twip figures the
 * forms pass in, converted with the primary screen's logical DPI. Changing a size in a form
 * therefore means changing the matching figure in its test. The fixture gives each test a program
 * folder of its own.
 */
#include "platform/windows/FullScreenForm.h"

#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cmath>

namespace {

// Places its buttons with the row style given to its constructor; the tests read Command1 and
// Command2 only after Show, relying on Show to have run Form_Load.
class ProbeScreen final : public FullScreenForm
{
    Q_OBJECT

public:
    ProbeScreen(NavRow row, const QString& background)
        : FullScreenForm(background)
        , m_row(row)
    {
    }

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void Form_Load() override
    {
        // The form covers the screen before the buttons go in, and the tests work the expected
        // positions out from the screen's size.
        coverScreen();
        Command1 = new QPushButton(QStringLiteral("<<Back"), this);
        Command1->setObjectName(QStringLiteral("Command1"));
        Command2 = new QPushButton(QStringLiteral("Continue>>"), this);
        Command2->setObjectName(QStringLiteral("Command2"));
        // Width 2000 and height 600 twips for the back button; the forward button is 2400 twips
        // wide and just as high.
        placeBackButton(Command1, 2000, 600, m_row);
        placeForwardButton(Command2, 2400, 600, m_row);
    }

private:
    NavRow m_row;
};

// Builds its pair the way the set-up screens do.
class SetupProbe final : public FullScreenForm
{
    Q_OBJECT

public:
    // The buttons exist from construction on, before Show, each wired to its member handler; the
    // test expects 2415 by 735 twips in the row below by button heights.
    SetupProbe()
        : FullScreenForm(QStringLiteral("none.jpg"))
    {
        Command3 = makeBackButton("Command3", &SetupProbe::Command3_Click);
        Command2 = makeContinueButton("Command2", &SetupProbe::Command2_Click);
    }

    QPushButton* Command3 = nullptr;
    QPushButton* Command2 = nullptr;
    // Count how many clicks reached each handler, so a click can be shown to reach only its own.
    int backs = 0;
    int continues = 0;

protected:
    void Form_Load() override
    {
        coverScreen();
    }

private:
    void Command3_Click() { ++backs; }
    void Command2_Click() { ++continues; }
};

// Pixels from twips, worked out from the screen's logical DPI.
int px(double twips, double dpi)
{
    // 1440 twips make an inch: at 96 DPI, 900 twips give 900 * 96 / 1440 = 60 pixels and 2400 give
    // 160; lround rounds halves away from zero.
    return int(std::lround(twips * dpi / 1440.0));
}

// The primary screen's logical DPI and its size in twips.
struct ScreenTwips
{
    double dpiX;
    double dpiY;
    double width;
    double height;
};

// Needs a primary screen; a 1920 by 1080 screen at 96 DPI measures 28800 by 16200 twips.
ScreenTwips screenTwips()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const double dpiX = screen->logicalDotsPerInchX();
    const double dpiY = screen->logicalDotsPerInchY();
    return {dpiX, dpiY, screen->geometry().width() * 1440.0 / dpiX, screen->geometry().height() * 1440.0 / dpiY};
}

class FullScreenFormTest : public ProgramFolderTest
{
protected:
    // A one-colour background in an images folder of this test's own (the shipped one is shared).
    QString greenBackground()
    {
        const QString images = file(QStringLiteral("images"));
        // An images entry that is a symbolic link to the shared folder is removed first, so the
        // picture written below lands in this test's folder only.
        if (QFileInfo(images).isSymLink())
            QFile::remove(images);
        QDir(folder()).mkpath(QStringLiteral("images"));
        const QString name = QStringLiteral("probe.png");
        // A 4 by 3 picture of one colour: stretched over the window, every sampled pixel must come
        // out that green.
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(QColor(0, 160, 0));
        EXPECT_TRUE(image.save(images + QLatin1Char('/') + name));
        // Only the name goes back; the picture itself sits in the images folder of this test's
        // program folder.
        return name;
    }
};

// One row style together with the two numbers that give its buttons' top edge.
struct RowCase
{
    FullScreenForm::NavRow row;
    // top = screenShare * H - buttonHeights * the button's height
    double screenShare;
    double buttonHeights;
};

class FullScreenFormRows : public FullScreenFormTest, public ::testing::WithParamInterface<RowCase>
{
};

} // namespace

TEST_P(FullScreenFormRows, PlacesTheButtons900TwipsFromTheEdges)
{
    const RowCase c = GetParam();
    auto* form = new ProbeScreen(c.row, QStringLiteral("none.jpg"));
    form->Show();
    const ScreenTwips screen = screenTwips();
    // Vertical, so it uses dpiY: on a 1080-pixel screen at 96 DPI (16200 twips) the row below by
    // 2.5 heights of 600 is at 14700 twips = 980 px, and the 85 % row at 13770 twips = 918 px.
    const int top = px(c.screenShare * screen.height - c.buttonHeights * 600, screen.dpiY);

    EXPECT_EQ(form->Command1->geometry(),
              QRect(px(900, screen.dpiX), top, px(2000, screen.dpiX), px(600, screen.dpiY)));
    EXPECT_EQ(form->Command2->geometry(),
              QRect(px(screen.width - 900 - 2400, screen.dpiX), top, px(2400, screen.dpiX), px(600, screen.dpiY)));
    // right() is left + width - 1, hence the -1; one pixel of slack since left and width are
    // rounded separately.
    EXPECT_NEAR(form->width() - form->Command2->geometry().right() - 1, px(900, screen.dpiX), 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, FullScreenFormRows,
                         ::testing::Values(RowCase{FullScreenForm::NavRow::BelowByButtonHeights, 1.0, 2.5},
                                           RowCase{FullScreenForm::NavRow::AtEightyFivePercent, 0.85, 0}));

TEST_F(FullScreenFormTest, CoversTheScreenWithoutAFrame)
{
    auto* form = new ProbeScreen(FullScreenForm::NavRow::BelowByButtonHeights, QStringLiteral("none.jpg"));
    form->Show();
    // The whole screen geometry, not just the available part.
    EXPECT_EQ(form->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(FullScreenFormTest, ButtonsAreTimesNewRomanBold)
{
    auto* form = new ProbeScreen(FullScreenForm::NavRow::AtEightyFivePercent, QStringLiteral("none.jpg"));
    form->Show();
    for (QPushButton* button : {form->Command1, form->Command2}) {
        const QFont font = button->font();
        EXPECT_EQ(font.family(), "Times New Roman");
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 20.25);
        EXPECT_TRUE(font.bold());
        // QFontInfo gives the family actually matched, so this expects a particular installed
        // serif substitute for the requested family.
        EXPECT_EQ(QFontInfo(font).family(), "Liberation Serif");
    }
}

TEST_F(FullScreenFormTest, EscShowsTheTitleScreenAndUnloads)
{
    // Counts the title screens shown while it lives.
    const Gui::TitleCounter titles;
    // A QPointer goes null when the form is deleted, which is what the last check relies on.
    QPointer<ProbeScreen> form = new ProbeScreen(FullScreenForm::NavRow::AtEightyFivePercent, QStringLiteral("none.jpg"));
    form->Show();
    // An ordinary key must neither show the title screen nor unload the form.
    QTest::keyClick(form->Command2, Qt::Key_A);
    EXPECT_EQ(titles.count(), 0);
    ASSERT_FALSE(form->isUnloaded());

    // Escape is sent to the focused child button, so the form must act on it from there.
    form->Command2->setFocus();
    QTest::keyClick(form->Command2, Qt::Key_Escape);
    EXPECT_EQ(titles.count(), 1);
    EXPECT_TRUE(form->isUnloaded());
    // Once unloaded the form can no longer be found, even though its object still lives until the
    // deferred deletion runs.
    EXPECT_EQ(Form::find<ProbeScreen>(), nullptr);
    // Flushing the posted DeferredDelete events destroys the form and so clears the QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
}

TEST_F(FullScreenFormTest, StretchesTheBackgroundPictureOverTheWindow)
{
    auto* form = new ProbeScreen(FullScreenForm::NavRow::AtEightyFivePercent, greenBackground());
    form->Show();
    const QImage shot = form->grab().toImage();
    // The corners and a middle point, kept a pixel or two inside the edges.
    for (const QPoint& p : {QPoint(1, 1), QPoint(shot.width() - 2, 1), QPoint(shot.width() / 2, shot.height() / 3),
                            QPoint(shot.width() - 2, shot.height() - 2)})
        EXPECT_EQ(shot.pixelColor(p), QColor(0, 160, 0)) << p.x() << "," << p.y();
}

TEST_F(FullScreenFormTest, AMissingBackgroundStillShowsTheScreen)
{
    // No such picture exists; showing must still work and give a visible window.
    auto* form = new ProbeScreen(FullScreenForm::NavRow::AtEightyFivePercent, QStringLiteral("not-there.jpg"));
    form->Show();
    EXPECT_FALSE(form->grab().isNull());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FullScreenFormTest, SetupPairIsNamedWiredAndPlacedBelowByButtonHeights)
{
    auto* form = new SetupProbe;
    // The made buttons are children of the form and can be found by their object names.
    EXPECT_EQ(form->Command3->parent(), form);
    EXPECT_EQ(Gui::control<QPushButton>(form, "Command3"), form->Command3);
    EXPECT_EQ(Gui::control<QPushButton>(form, "Command2"), form->Command2);
    EXPECT_EQ(form->Command3->text(), QStringLiteral("<<Back"));
    EXPECT_EQ(form->Command2->text(), QStringLiteral("Continue>>"));
    form->Show();

    const ScreenTwips screen = screenTwips();
    // 2.5 heights of the 735-twip setup button above the bottom of the screen.
    const int top = px(screen.height - 2.5 * 735, screen.dpiY);
    EXPECT_EQ(form->Command3->geometry(),
              QRect(px(900, screen.dpiX), top, px(2415, screen.dpiX), px(735, screen.dpiY)));
    EXPECT_EQ(form->Command2->geometry(),
              QRect(px(screen.width - 900 - 2415, screen.dpiX), top, px(2415, screen.dpiX), px(735, screen.dpiY)));
    EXPECT_DOUBLE_EQ(form->Command3->font().pointSizeF(), 20.25);

    // Each click must reach its own handler only.
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    EXPECT_EQ(form->backs, 1);
    EXPECT_EQ(form->continues, 0);
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    EXPECT_EQ(form->backs, 1);
    EXPECT_EQ(form->continues, 1);
}

#include "FullScreenFormTest.moc"
