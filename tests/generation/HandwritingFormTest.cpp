#include "generation/HandwritingForm.h"

#include "document/QuizForm.h"
#include "generation/HandwritingStrip.h"
#include "generation/HandwritingStripView.h"
#include "generation/PleaseWait.h"
#include "platform/Clipboard.h"
#include "platform/richtext/DocumentPictures.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RichTextView.h"
#include "state/SharedState.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTimer>

#include <array>
#include <utility>

namespace {

// Columns of the strip that hold a pixel of the tracing letters' grey.
QList<int> tracingColumns(const QImage& strip)
{
    QList<int> columns;
    const QRgb grey = HandwritingStrip::tracingColor().rgb();
    for (int x = 0; x < strip.width(); ++x)
        for (int y = 0; y < strip.height(); ++y)
            if (strip.pixel(x, y) == grey) {
                columns.append(x);
                break;
            }
    return columns;
}

// The box around the pixels of the tracing letters' grey in a part of the strip.
QRect tracingBox(const QImage& strip, const QRect& part)
{
    const QRgb grey = HandwritingStrip::tracingColor().rgb();
    QRect box;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (strip.pixel(x, y) == grey)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The highest and the lowest row of the strip that hold a pixel of the tracing letters' grey.
std::pair<int, int> tracingRows(const QImage& strip)
{
    const QRect box = tracingBox(strip, strip.rect());
    return {box.top(), box.bottom()};
}

// How many pixels of a part of the strip hold the tracing letters' grey.
int tracingPixels(const QImage& strip, const QRect& part)
{
    const QRgb grey = HandwritingStrip::tracingColor().rgb();
    int pixels = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            pixels += strip.pixel(x, y) == grey;
    return pixels;
}

// Where the word's tracing letters stand as the strip lays them out, painted with room on every
// side so that nothing of them is cut off: the box around their pixels, in the strip's pixels.
QRect uncutTracingBox(const QString& word)
{
    constexpr int room = 100;
    QImage canvas(627 + 2 * room, 119 + 2 * room, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(room, room);
    painter.fillPath(HandwritingStrip::tracingWordOutline(word, HandwritingStrip::tracingFont(), 15, 15),
                     HandwritingStrip::tracingColor());
    return tracingBox(canvas, canvas.rect()).translated(-room, -room);
}

// The left, top, right and bottom of a box, to compare and print.
std::array<int, 4> edges(const QRect& box)
{
    return {box.left(), box.top(), box.right(), box.bottom()};
}

// Records the tracing word of every strip window as it is shown, and whether the frame's
// one-second timer could still tick then.
class StripWindowWatch final : public QObject
{
public:
    StripWindowWatch() { qApp->installEventFilter(this); }
    ~StripWindowWatch() override { qApp->removeEventFilter(this); }

    QStringList words;
    QPointer<QTimer> frameTimer;
    bool frameTimerRan = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* strip = qobject_cast<HandwritingForm*>(watched)) {
                words.append(strip->strip()->tracingWord()->text());
                frameTimerRan = frameTimerRan || (frameTimer && frameTimer->isActive());
            }
        }
        return false;
    }
};

// The pictures of the document, in their order.
QList<QImage> picturesOf(const QTextDocument& document)
{
    QList<QImage> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictures.append(DocumentPictures::picture(document, it.fragment().charFormat().toImageFormat()));
    return pictures;
}

} // namespace

class HandwritingFormTest : public ProgramFolderTest
{
protected:
    // Shows a strip window for the word and returns what it left on the clipboard.
    static QImage stripOf(const QString& word)
    {
        shared().CurrentWord = word;
        Clipboard::clear();
        auto* form = new HandwritingForm;
        form->ShowModal();
        EXPECT_TRUE(Form::openForms().isEmpty()) << "the strip window unloads itself";
        return Clipboard::picture();
    }
};

TEST_F(HandwritingFormTest, CopiesItsStripToTheClipboardAndUnloads)
{
    const QImage strip = stripOf(QStringLiteral("cat"));
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(strip.size(), QSize(627, 119));
    EXPECT_EQ(strip.pixel(300, 9), HandwritingStrip::lineColor().rgb()) << "the guide lines are drawn";
    const QList<int> columns = tracingColumns(strip);
    ASSERT_FALSE(columns.isEmpty());
    EXPECT_LT(columns.first(), 12) << "the word starts at the strip's left end";
    EXPECT_LT(columns.last(), 300) << "a short word is not centred";
}

TEST_F(HandwritingFormTest, AStripWithoutAWordHasNoTracingLetters)
{
    EXPECT_TRUE(tracingColumns(stripOf(QString())).isEmpty());
}

TEST_F(HandwritingFormTest, AWordTooWideIsCutAtTheRightEdge)
{
    const QImage strip = stripOf(QStringLiteral("Mississippi River Valley"));
    const QList<int> columns = tracingColumns(strip);
    ASSERT_FALSE(columns.isEmpty());
    EXPECT_LT(columns.first(), 12);
    EXPECT_GE(columns.last(), strip.width() - 8) << "the letters run to the edge";
}

// The rows of the strip's guide lines at 15 twips a pixel are 8 to 10 (top), 43 (middle) and 78
// to 80 (base); the letters stand between them, touching them.
TEST_F(HandwritingFormTest, TheTracingLettersStandOnTheGuideLines)
{
    enum class Reach { AboveTheTopLine, TopLine, MiddleLine, BaseLine, BelowTheBaseLine };
    struct Case { const char* letters; Reach top; Reach bottom; };
    const Case cases[] = {
        {"H", Reach::TopLine, Reach::BaseLine},
        {"d", Reach::TopLine, Reach::BaseLine},
        {"l", Reach::TopLine, Reach::BaseLine},
        {"b", Reach::TopLine, Reach::BaseLine},
        {"EFT", Reach::TopLine, Reach::BaseLine},
        {"x", Reach::MiddleLine, Reach::BaseLine},
        {"mnu", Reach::MiddleLine, Reach::BaseLine},
        {"aceos", Reach::MiddleLine, Reach::BaseLine},
        {"gpq", Reach::MiddleLine, Reach::BelowTheBaseLine},
        {"Handwriting", Reach::TopLine, Reach::BelowTheBaseLine},
        // an accent on a capital shows whole above the top line
        {"\u00c9", Reach::AboveTheTopLine, Reach::BaseLine},
        {"\u00d1", Reach::AboveTheTopLine, Reach::BaseLine},
        {"\u00c9COLE", Reach::AboveTheTopLine, Reach::BaseLine},
        {"O", Reach::TopLine, Reach::BaseLine},
    };
    // The pixel rows where the highest or lowest full pixel of the letters may stand.
    const auto rows = [](Reach reach) -> std::pair<int, int> {
        switch (reach) {
        // the strip's top row stays clear: a letter reaching it would be cut off there
        case Reach::AboveTheTopLine: return {1, 7};
        case Reach::TopLine: return {10, 12};
        case Reach::MiddleLine: return {43, 45};
        case Reach::BaseLine: return {76, 78};
        case Reach::BelowTheBaseLine: return {84, 118};
        }
        return {};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        const QString word = QString::fromUtf8(c.letters);
        const QImage strip = stripOf(word);
        EXPECT_EQ(edges(tracingBox(strip, strip.rect())), edges(uncutTracingBox(word))) << "the letters show whole";
        const auto [top, bottom] = tracingRows(strip);
        EXPECT_GE(top, rows(c.top).first);
        EXPECT_LE(top, rows(c.top).second);
        EXPECT_GE(bottom, rows(c.bottom).first);
        EXPECT_LE(bottom, rows(c.bottom).second);
    }
}

// A capital is one shape scaled as a whole: a round one is as wide a quarter of its height from the
// top as a quarter from the bottom, not pointed at the top.
TEST_F(HandwritingFormTest, RoundCapitalsKeepTheirShape)
{
    for (const char* letter : {"O", "C", "0"}) {
        SCOPED_TRACE(letter);
        const QImage strip = stripOf(QString::fromUtf8(letter));
        const auto [top, bottom] = tracingRows(strip);
        const int quarter = (bottom - top) / 4;
        const QRect upper = tracingBox(strip, QRect(0, top + quarter, strip.width(), 1));
        const QRect lower = tracingBox(strip, QRect(0, bottom - quarter, strip.width(), 1));
        EXPECT_NEAR(upper.width(), lower.width(), 1);
    }
}

// Only the strokes of small letters that rise above them are stretched: the dot of an "i" or a
// "j" stays round.
TEST_F(HandwritingFormTest, DotsOverSmallLettersStayRound)
{
    for (const char* letter : {"i", "j"}) {
        SCOPED_TRACE(letter);
        const QImage strip = stripOf(QString::fromUtf8(letter));
        // Between the top line and the middle line the letter shows only its dot.
        const QRect dot = tracingBox(strip, QRect(0, 11, strip.width(), 43 - 11));
        ASSERT_FALSE(dot.isEmpty());
        EXPECT_NEAR(dot.height(), dot.width(), 1);
    }
}

// Where the strokes of an "x" cross, they overlap: the crossing is solid, not a hole.
TEST_F(HandwritingFormTest, CrossingStrokesStaySolid)
{
    const QImage strip = stripOf(QStringLiteral("x"));
    const QRect letter = tracingBox(strip, strip.rect());
    ASSERT_GT(letter.width(), 10);
    const QRect crossing(letter.center() - QPoint(2, 2), QSize(5, 5));
    EXPECT_EQ(tracingPixels(strip, crossing), 25);
}

// The sheet through the generation frame.
class HandwritingSheetWindows : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        SharedState& state = shared();
        state.ActivityCode = Activity::Handwriting;
        state.WorksheetHeading = QStringLiteral("Pets");
        const QStringList words{"cat", "dog", "Mississippi River"};
        state.WordCount = int16_t(words.size());
        for (int k = 1; k <= state.WordCount; ++k) {
            state.Words[k] = words[k - 1];
            state.Definitions[k] = QStringLiteral("means ") + words[k - 1];
        }
    }

    QuizForm* generate()
    {
        auto* wait = new PleaseWait;
        wait->Show();
        watch.frameTimer = Gui::control<QTimer>(wait, "Timer1");
        // A tick by hand, as the tests and the benchmark run it: the timer must not tick again
        // inside a strip window's wait, however long the sheet takes.
        wait->Timer1_Timer();
        EXPECT_FALSE(watch.frameTimerRan);
        return Form::find<QuizForm>();
    }

    StripWindowWatch watch;
};

TEST_F(HandwritingSheetWindows, WithTracingLettersOneStripWindowPerWordInOrder)
{
    shared().ShowTracingLetters = true;
    QuizForm* quiz = generate();
    ASSERT_NE(quiz, nullptr);
    EXPECT_EQ(watch.words, (QStringList{"cat", "dog", "Mississippi River"}));
    EXPECT_FALSE(quiz->answersEnabled());
    EXPECT_TRUE(quiz->updatesEnabled() && quiz->QuizBoxView()->updatesEnabled()) << "the worksheet paints again";

    const QList<QImage> pictures = picturesOf(*quiz->QuizBox()->document());
    ASSERT_EQ(pictures.size(), 3);
    EXPECT_LT(tracingColumns(pictures[0]).size(), tracingColumns(pictures[2]).size());
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_EQ(Clipboard::picture(), pictures[2].convertToFormat(QImage::Format_RGB32))
        << "the last strip stays on the clipboard";
    EXPECT_EQ(shared().CurrentWord, "Mississippi River");
}

TEST_F(HandwritingSheetWindows, WithoutTracingLettersOneBlankStripServesEveryWord)
{
    shared().ShowTracingLetters = false;
    QuizForm* quiz = generate();
    ASSERT_NE(quiz, nullptr);
    EXPECT_EQ(watch.words, (QStringList{""}));

    const QList<QImage> pictures = picturesOf(*quiz->QuizBox()->document());
    ASSERT_EQ(pictures.size(), 3);
    for (const QImage& picture : pictures) {
        EXPECT_EQ(picture.constBits(), pictures[0].constBits()) << "the worksheet keeps one copy of the strip";
        EXPECT_TRUE(tracingColumns(picture).isEmpty());
    }
    EXPECT_EQ(Clipboard::picture(), pictures[0].convertToFormat(QImage::Format_RGB32));
}

