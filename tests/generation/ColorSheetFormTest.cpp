#include "generation/ColorSheetForm.h"

#include "document/QuizForm.h"
#include "generation/PleaseWait.h"
#include "platform/Clipboard.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/windows/Program.h"
#include "state/Activity.h"
#include "state/ColorClue.h"
#include "state/SharedState.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QSet>
#include <QScreen>

namespace {

// The smallest rectangle of the area holding pixels darker than mid-grey.
QRect inkIn(const QImage& image, const QRect& area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

// A small picture set of the test's own: a drawing that is one black block in its top-left
// corner, and two regions of different colours well away from it.
class ColorSheetFormTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        const QString cs = ownFolder(QStringLiteral("cs"));
        writeTinySet();
        SharedState& state = shared();
        state.ActivityCode = Activity::ColorIn;
        state.ColorPictureName = QStringLiteral("tiny");
        state.ColorPicturePath = cs + QStringLiteral("/tiny.jpg");
        state.WordCount = 2;
        state.Words[1] = QStringLiteral("Alpha");
        state.Definitions[1] = QStringLiteral("the first");
        state.Words[2] = QStringLiteral("Beta");
        state.Definitions[2] = QStringLiteral("the second");
    }

    void writeTinySet() const
    {
        QImage drawing(60, 40, QImage::Format_RGB32);
        drawing.fill(Qt::black);
        ASSERT_TRUE(drawing.save(file(QStringLiteral("cs/tiny.jpg")), "JPG", 100));
        writeLines(QStringLiteral("cs/tiny.cs"), {"3000", "1500", "2", "14", "6000", "4500.9", "5", "20"});
    }

    // Loads the window, which makes its picture, and waits until its timer has copied it and
    // unloaded the window; the picture on the clipboard.
    QImage copiedSheet()
    {
        QPointer<ColorSheetForm> sheet = new ColorSheetForm;
        sheet->Show();
        EXPECT_TRUE(Gui::waitFor([&] { return !sheet || sheet->isUnloaded(); })) << "the window stayed";
        return Clipboard::picture();
    }

    // Twips on the sheet as pixels.
    static QPoint pixels(int xTwips, int yTwips) { return QPoint(Twips::toPxX(xTwips), Twips::toPxY(yTwips)); }
};

TEST_F(ColorSheetFormTest, PrintsTheWordsOverTheDrawingAndCopiesTheWholeWindow)
{
    auto* sheet = new ColorSheetForm;
    sheet->Load();
    const QSize size(Twips::toPxX(ColorSheetForm::WidthTwips), Twips::toPxY(ColorSheetForm::HeightTwips));
    EXPECT_EQ(sheet->size(), size);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(sheet->geometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(sheet->geometry().center().y(), screen.center().y(), 1);
    sheet->Unload();

    Clipboard::setText(QStringLiteral("replaced"));
    const QImage copied = copiedSheet();
    ASSERT_EQ(copied.size(), size);
    EXPECT_FALSE(Clipboard::hasText());

    const SharedState& state = shared();
    EXPECT_EQ(state.RegionCount, 2);
    EXPECT_EQ(state.RegionColors[1], 2);
    EXPECT_EQ(state.RegionColors[2], 5);
    // Two colours, two words: each region has a word of its own.
    EXPECT_NE(state.RegionWords[1], state.RegionWords[2]);
    EXPECT_EQ(QSet<QString>({state.RegionWords[1], state.RegionWords[2]}), QSet<QString>({"Alpha", "Beta"}));

    // The drawing at its own size from the top-left corner.
    EXPECT_EQ(inkIn(copied, QRect(0, 0, 120, 80)), QRect(0, 0, 60, 40));
    // Each word with its text's top-left corner at its region's place, nothing above or left of it.
    const struct
    {
        QPoint anchor;
        int size;
    } regions[] = {{pixels(3000, 1500), 14}, {pixels(6000, 4500), 20}};
    for (const auto& r : regions) {
        SCOPED_TRACE(r.size);
        const QRect around(r.anchor - QPoint(30, 30), QSize(160, 90));
        const QRect ink = inkIn(copied, around);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.top(), r.anchor.y());
        EXPECT_LE(ink.top(), r.anchor.y() + r.size / 2);
        EXPECT_GE(ink.left(), r.anchor.x() - 1);
        EXPECT_LE(ink.left(), r.anchor.x() + 3);
    }
    // And nothing anywhere else.
    QImage rest = copied.copy();
    for (const QRect& cleared : {QRect(0, 0, 60, 40), QRect(pixels(3000, 1500), QSize(130, 60)),
                                 QRect(pixels(6000, 4500), QSize(130, 60))}) {
        for (int y = cleared.top(); y <= cleared.bottom() && y < rest.height(); ++y)
            for (int x = cleared.left(); x <= cleared.right() && x < rest.width(); ++x)
                rest.setPixel(x, y, qRgb(255, 255, 255));
    }
    EXPECT_TRUE(inkIn(rest, rest.rect()).isEmpty()) << "stray ink at " << inkIn(rest, rest.rect()).x() << ","
                                                    << inkIn(rest, rest.rect()).y();
}

TEST_F(ColorSheetFormTest, FilesThatVanishedLeaveTheWindowWorking)
{
    const struct
    {
        const char* name;
        const char* removed;
        int regions;
        bool drawing;
    } cases[] = {
        {"no region file: the bare drawing", "cs/tiny.cs", 0, true},
        {"no drawing: the words on white", "cs/tiny.jpg", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFile::remove(file(QLatin1String(c.removed))));
        const QImage copied = copiedSheet();
        ASSERT_FALSE(copied.isNull());
        EXPECT_EQ(shared().RegionCount, c.regions);
        EXPECT_EQ(inkIn(copied, QRect(0, 0, 120, 80)).isEmpty(), !c.drawing);
        EXPECT_EQ(inkIn(copied, QRect(pixels(3000, 1500), QSize(130, 60))).isEmpty(), c.regions == 0);
        writeTinySet();
    }
}

// A set listed by a region file named in capitals reads that file, in its case.
TEST_F(ColorSheetFormTest, ASetNamedInCapitalsReadsItsRegionFile)
{
    ASSERT_TRUE(QFile::rename(file(QStringLiteral("cs/tiny.cs")), file(QStringLiteral("cs/TINY.CS"))));
    shared().ColorPictureName = QStringLiteral("TINY");
    ASSERT_FALSE(copiedSheet().isNull());
    EXPECT_EQ(shared().RegionCount, 2);
}

TEST_F(ColorSheetFormTest, EscEndsTheProgramAndOtherKeysAreIgnored)
{
    auto* sheet = new ColorSheetForm;
    sheet->Show();
    Gui::pressKey(sheet, Qt::Key_A);
    EXPECT_FALSE(Program::hasEnded());
    Gui::pressEsc(sheet);
    EXPECT_TRUE(Program::hasEnded());
    EXPECT_FALSE(sheet->isVisible());
}

// The frame's part: the picture pasted centred under the heading, the clipboard emptied, no
// answer key; and nothing more once Esc on the picture window has ended the program.
TEST_F(ColorSheetFormTest, TheFramePastesThePictureOrStopsWhenTheProgramEnded)
{
    shared().ColorClueType = ColorClue::Word;
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        if (escape)
            Gui::answerModal<ColorSheetForm>([](ColorSheetForm* sheet) { Gui::pressEsc(sheet); });
        QPointer<PleaseWait> wait = new PleaseWait;
        wait->Show();
        wait->Timer1_Timer();
        QuizForm* quiz = Form::find<QuizForm>();
        if (escape) {
            EXPECT_TRUE(Program::hasEnded());
            EXPECT_TRUE(!quiz || !quiz->isVisible());
            EXPECT_TRUE(!quiz || !quiz->QuizBox()->Text().contains(QChar::ObjectReplacementCharacter));
            continue;
        }
        ASSERT_NE(quiz, nullptr);
        EXPECT_TRUE(quiz->isVisible());
        EXPECT_FALSE(quiz->answersEnabled());
        EXPECT_FALSE(Clipboard::hasPicture());
        EXPECT_TRUE(quiz->QuizBox()->Text().contains(QString(QChar::ObjectReplacementCharacter) + "\n1) "));
        destroyAllWindows();
    }
}
