/*
 * Tests a full-screen form through a probe subclass that places a back button and a forward button
 * in either navigation row. The checks cover the buttons' positions (given in twips and turned
 * into pixels), the frameless window over the whole screen, and the buttons' font. They also check
 * that Esc shows the title screen and unloads the form, and that the background picture is
 * stretched or, when missing, does not stop the form. The fixture clears the global title-screen
 * hook after each test and can write a one-colour background into an images folder of its own.
 */
#include "platform/FullScreenForm.h"

#include "platform/Program.h"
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

// Form_Load makes the two buttons after coverScreen and places them in the row chosen at
// construction.
class ProbeScreen final : public FullScreenForm
{
    Q_OBJECT

public:
    ProbeScreen(NavRow row, const QString& background)
        : FullScreenForm(background)
        , m_row(row)
    {
    }

    // Public so the tests can read the buttons; they are only set once Form_Load has run, and the
    // tests read them only after Show.
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void Form_Load() override
    {
        coverScreen();
        Command1 = new QPushButton(QStringLiteral("<<Back"), this);
        Command1->setObjectName(QStringLiteral("Command1"));
        Command2 = new QPushButton(QStringLiteral("Continue>>"), this);
        Command2->setObjectName(QStringLiteral("Command2"));
        // Each button is 600 twips high; the back button is 2000 twips wide, the forward one 2400,
        // and the tests expect each 900 twips from its side of the screen.
        placeBackButton(Command1, 2000, 600, m_row);
        placeForwardButton(Command2, 2400, 600, m_row);
    }

private:
    NavRow m_row;
};

// Pixels from twips, worked out from the screen's logical DPI.
int px(double twips, double dpi)
{
    // At 96 DPI, 900 twips gives 900 * 96 / 1440 = 60 pixels; lround rounds a half away from zero.
    return int(std::lround(twips * dpi / 1440.0));
}

class FullScreenFormTest : public ProgramFolderTest
{
protected:
    void TearDown() override
    {
        // The title-screen hook is global to Program; clearing it keeps a lambda that captured a
        // finished test's local by reference from being called later.
        Program::setTitleScreen({});
        ProgramFolderTest::TearDown();
    }

    // A one-colour background in an images folder of this test's own (the shipped one is shared).
    QString greenBackground()
    {
        // If images is a symbolic link, removing it first means mkpath makes a real folder, and
        // the picture is written there.
        const QString images = file(QStringLiteral("images"));
        if (QFileInfo(images).isSymLink())
            QFile::remove(images);
        QDir(folder()).mkpath(QStringLiteral("images"));
        const QString name = QStringLiteral("probe.png");
        // A 4 x 3 picture, so a window filled with it shows that it was stretched.
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(QColor(0, 160, 0));
        EXPECT_TRUE(image.save(images + QLatin1Char('/') + name));
        return name;
    }
};

// For a screen 15360 twips high (1024 px at 96 DPI), the first row gives 15360 - 2.5 * 600 = 13860
// twips = 924 px, and the 85% row gives 13056 twips, 870.4 px, rounded to 870.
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
    QScreen* screen = QGuiApplication::primaryScreen();
    const double dpiX = screen->logicalDotsPerInchX();
    const double dpiY = screen->logicalDotsPerInchY();
    // The screen's size in twips, from pixels and the logical DPI, is the inverse of px.
    const double screenHTwips = screen->geometry().height() * 1440.0 / dpiY;
    const double screenWTwips = screen->geometry().width() * 1440.0 / dpiX;
    const int top = px(c.screenShare * screenHTwips - c.buttonHeights * 600, dpiY);

    EXPECT_EQ(form->Command1->geometry(), QRect(px(900, dpiX), top, px(2000, dpiX), px(600, dpiY)));
    // The forward button's left edge is the screen width minus the 900 margin minus its own 2400
    // width.
    EXPECT_EQ(form->Command2->geometry(),
              QRect(px(screenWTwips - 900 - 2400, dpiX), top, px(2400, dpiX), px(600, dpiY)));
    // QRect::right() is left + width - 1, hence the extra 1; a pixel of slack allows for the left
    // edge and the width each being rounded on their own.
    EXPECT_NEAR(form->width() - form->Command2->geometry().right() - 1, px(900, dpiX), 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, FullScreenFormRows,
                         ::testing::Values(RowCase{FullScreenForm::NavRow::BelowByButtonHeights, 1.0, 2.5},
                                           RowCase{FullScreenForm::NavRow::AtEightyFivePercent, 0.85, 0}));

TEST_F(FullScreenFormTest, CoversTheScreenWithoutAFrame)
{
    auto* form = new ProbeScreen(FullScreenForm::NavRow::BelowByButtonHeights, QStringLiteral("none.jpg"));
    form->Show();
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
        // QFontInfo gives the family actually matched, so this expects the system to put
        // Liberation Serif in place of Times New Roman.
        EXPECT_EQ(QFontInfo(font).family(), "Liberation Serif");
    }
}

TEST_F(FullScreenFormTest, EscShowsTheTitleScreenAndUnloads)
{
    int titles = 0;
    Program::setTitleScreen([&] { ++titles; });
    QPointer<ProbeScreen> form = new ProbeScreen(FullScreenForm::NavRow::AtEightyFivePercent, QStringLiteral("none.jpg"));
    form->Show();
    // A key other than Esc must neither call the title screen nor unload the form.
    QTest::keyClick(form->Command2, Qt::Key_A);
    EXPECT_EQ(titles, 0);
    ASSERT_FALSE(form->isUnloaded());

    form->Command2->setFocus();
    QTest::keyClick(form->Command2, Qt::Key_Escape);
    EXPECT_EQ(titles, 1);
    EXPECT_TRUE(form->isUnloaded());
    // Once unloaded, the form is no longer found, but the object lives on until the posted
    // DeferredDelete events are delivered; only then does the QPointer turn null.
    EXPECT_EQ(Form::find<ProbeScreen>(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
}

TEST_F(FullScreenFormTest, StretchesTheBackgroundPictureOverTheWindow)
{
    auto* form = new ProbeScreen(FullScreenForm::NavRow::AtEightyFivePercent, greenBackground());
    form->Show();
    const QImage shot = form->grab().toImage();
    // Corners and middle must all show the picture's green, so it covers the whole window and not
    // just a 4 x 3 corner.
    for (const QPoint& p : {QPoint(1, 1), QPoint(shot.width() - 2, 1), QPoint(shot.width() / 2, shot.height() / 3),
                            QPoint(shot.width() - 2, shot.height() - 2)})
        EXPECT_EQ(shot.pixelColor(p), QColor(0, 160, 0)) << p.x() << "," << p.y();
}

TEST_F(FullScreenFormTest, AMissingBackgroundStillShowsTheScreen)
{
    // A background file that does not exist must not stop the form from showing or painting.
    auto* form = new ProbeScreen(FullScreenForm::NavRow::AtEightyFivePercent, QStringLiteral("not-there.jpg"));
    form->Show();
    EXPECT_FALSE(form->grab().isNull());
    EXPECT_TRUE(form->isVisible());
}

#include "FullScreenFormTest.moc"
