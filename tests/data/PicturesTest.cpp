/*
 * Checks the shipped data files. Named screen pictures must load as JPEGs at their sizes, every
 * toolbar button needs a 32-pixel icon, and at least twelve clip-art pictures must load. With each
 * clip-art picture, a long worksheet title must still print whole on one line. The help page must
 * have no scripts or web links and every local link must resolve. The caption fonts in the folding
 * pictures' SVG sources must be at least as tall as the activity description requires.
 * ClipArtHeading fills shared state with a one-word cloze worksheet and prints it once for every
 * picture through a recording printer.
 */
#include "ShippedFiles.h"

#include "document/QuizForm.h"
#include "generation/PleaseWait.h"
#include "platform/Pictures.h"
#include "platform/printing/PrinterBackends.h"
#include "setup/ActivityDescription.h"
#include "state/Activity.h"
#include "state/SharedState.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

struct Picture
{
    const char* name;
    QSize size; // empty when the screen stretches it
};

const Picture Named[] = {
    {"keztitle.jpg", {}},
    {"mgrback.jpg", {}},
    {"kezback1.jpg", {}},
    {"kezback2.jpg", {}},
    {"zlsplash.jpg", {512, 332}}, // 7680 x 4980 twips, shown unstretched
    {"flashdirections.jpg", {}},
    {"condirections.jpg", {}},
    {"hwpreview.jpg", {}},
    {"pencil.jpg", {}},
};

const char* const ToolbarButtons[] = {
    "open-worksheet", "vocabulary-lists", "program-info", "help", "quit", "return-to-main",
    "add-word", "delete-word", "edit-word", "foreign", "rename-list", "save-and-quit", "cancel",
    "clipart", "quickword", "answers", "worksheet",
};

} // namespace

TEST(ShippedPictures, LoadAsJpegAtTheirSize)
{
    for (const Picture& p : Named) {
        SCOPED_TRACE(p.name);
        QFile file(ShippedFiles::path(QStringLiteral("images/") + QLatin1String(p.name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Every JPEG file begins with the bytes FF D8, its start-of-image marker.
        EXPECT_TRUE(file.read(2) == QByteArray("\xff\xd8")) << "not a JPEG file";
        const QImage image = Pictures::load(file.fileName());
        ASSERT_FALSE(image.isNull());
        if (!p.size.isEmpty()) {
            EXPECT_EQ(image.size(), p.size);
        }
    }
}

TEST(ShippedPictures, IncludeAnIconForEveryToolbarButton)
{
    for (const char* button : ToolbarButtons) {
        SCOPED_TRACE(button);
        const QImage icon(ShippedFiles::path(QStringLiteral("images/toolbar/") + QLatin1String(button) + QStringLiteral(".png")));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(32, 32));
    }
}

// The clip-art picker lists the images folder with the picture filter; the screens' own pictures
// stand there too. The clip art's names there, the pencil among them.
namespace {
QStringList clipArtPictures()
{
    QSet<QString> screens;
    for (const Picture& p : Named)
        screens.insert(QLatin1String(p.name));
    // The pencil is dropped from the screen pictures so that it counts as clip art.
    screens.remove(QStringLiteral("pencil.jpg"));
    QStringList clipArt;
    const QDir images(ShippedFiles::path(QStringLiteral("images")));
    for (const QString& file : images.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        if (!screens.contains(file))
            clipArt << file;
    return clipArt;
}
} // namespace

TEST(ShippedPictures, IncludeADozenClipArtPictures)
{
    const QStringList clipArt = clipArtPictures();
    for (const QString& file : clipArt) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_FALSE(Pictures::load(ShippedFiles::path(QStringLiteral("images/") + file)).isNull());
    }
    EXPECT_GE(clipArt.size(), 12);
}

// AutoClipArt puts the picture on both sides of the title: with each shipped picture, the two and
// a title of ordinary length stand on one line of the printed page.
class ClipArtHeading : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        m_printer = &RecordingPrinterBackend::install();
        SharedState& state = shared();
        state.ActivityCode = Activity::Cloze;
        state.WordCount = 1;
        state.Words[1] = QStringLiteral("harvest");
        state.Definitions[1] = QStringLiteral("the gathering of crops");
        state.LetterPattern = 1;
        state.HeadingBlanksLine1 = QStringLiteral("Name: ________");
        state.WorksheetDirections = QStringLiteral("Fill in the missing letters.");
        state.AutoClipArtOn = true;
    }

    // The lines of the printed worksheet's first page, the pictures left out.
    QStringList printedLines(const QString& picture)
    {
        shared().AutoClipArtPicture = file(QStringLiteral("images/") + picture);
        // The wait window's timer handler is called directly instead of waiting for the timer, and
        // a QuizForm is expected to exist afterwards.
        auto* wait = new PleaseWait;
        wait->Show();
        wait->Timer1_Timer();
        QuizForm* quiz = Form::find<QuizForm>();
        EXPECT_NE(quiz, nullptr);
        if (!quiz)
            return {};
        m_printer->clear();
        // Answers for the printer choice and the message that follows are queued before PR is
        // clicked, in that order.
        ScriptedDialogs::answerPrinter(PrinterChoice{});
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::click(quiz, "PR");
        // Closing every window means the next picture's Form::find sees only the quiz form built
        // for it.
        destroyAllWindows();
        // Anything other than one job with text returns an empty list, which then fails the
        // caller's line-count assertion.
        if (m_printer->jobs().size() != 1 || m_printer->jobs().first().ops.isEmpty())
            return {};
        return m_printer->jobs().first().ops.first().text.split(QLatin1Char('\n'));
    }

    RecordingPrinterBackend* m_printer = nullptr;
};

TEST_F(ClipArtHeading, EachShippedPictureLeavesTheTitleLineWholeOnPaper)
{
    // Titles of 40 and 41 characters in 18-point bold, one of them a heading as the wizard proposes it.
    const QString titles[] = {
        QStringLiteral("Vocabulary Words for the Week of March 3"),
        QStringLiteral("Vocabulary Words for the Week of March 31"),
        QStringLiteral("Geometry Words Riddle BlackOut Worksheet"),
    };
    for (const QString& title : titles) {
        SCOPED_TRACE(title.toStdString());
        // Guards that each title keeps the length the check is meant for.
        ASSERT_GE(title.size(), 40);
        shared().WorksheetHeading = title;
        for (const QString& picture : clipArtPictures()) {
            SCOPED_TRACE(picture.toStdString());
            const QStringList lines = printedLines(picture);
            ASSERT_GE(lines.size(), 3);
            // The printed text has the name line first, the title padded by two spaces on each
            // side where the pictures stand, and then the directions.
            EXPECT_EQ(lines.mid(0, 3), (QStringList{"Name: ________", "  " + title + "  ", "Fill in the missing letters."}));
        }
    }
}

TEST(ShippedHelp, IsPlainHtmlWhoseLinksAllResolve)
{
    const QString folder = ShippedFiles::path(QStringLiteral("kez-help"));
    QFile file(folder + QStringLiteral("/kezindex.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromLatin1(file.readAll());
    EXPECT_FALSE(page.contains(QLatin1String("<script"), Qt::CaseInsensitive));
    EXPECT_FALSE(page.contains(QLatin1String("http:"), Qt::CaseInsensitive));
    EXPECT_FALSE(page.contains(QLatin1String("https:"), Qt::CaseInsensitive));

    QSet<QString> ids;
    const QRegularExpression id(QStringLiteral("id=\"([^\"]+)\""));
    // Ids are collected in a first pass so a link may point to an anchor that appears later in the
    // page.
    for (auto it = id.globalMatch(page); it.hasNext();)
        ids.insert(it.next().captured(1));
    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
    int links = 0;
    for (auto it = link.globalMatch(page); it.hasNext();) {
        const QString target = it.next().captured(1);
        SCOPED_TRACE(target.toStdString());
        ++links;
        if (target.startsWith(QLatin1Char('#'))) {
            EXPECT_TRUE(ids.contains(target.mid(1)));
        } else {
            // section() drops any fragment, so "page.htm#top" checks only that page.htm exists; an
            // anchor in another file is not checked.
            EXPECT_TRUE(QFile::exists(folder + QLatin1Char('/') + target.section(QLatin1Char('#'), 0, 0)));
        }
    }
    EXPECT_GT(links, 0);
    // Each of these section ids must be present even if no link points to it.
    for (const char* section : {"start", "lists", "activities", "worksheet", "saving"})
        EXPECT_TRUE(ids.contains(QLatin1String(section))) << section;
}

// The folding pictures' captions below their titles (the steps and the note under them) are set
// in Andika no smaller than the description screen counts on to keep them legible.
namespace {
// The font sizes of the picture's texts in the family, in document order, as the picture source
// sets them on each text or on a group around it.
QList<double> textSizes(const QString& svg, const QString& family)
{
    QFile file(svg);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << svg.toStdString();
    QXmlStreamReader xml(&file);
    // A stack of the family and size in effect, with a root entry of no family and size 0. Each
    // start element pushes its own values or its parent's, and each end element pops, so the top
    // is always the innermost element's.
    QList<QPair<QString, double>> inherited{{QString(), 0}};
    QList<double> sizes;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            inherited.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        auto [familyHere, sizeHere] = inherited.last();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.hasAttribute(QStringLiteral("font-family")))
            familyHere = attributes.value(QStringLiteral("font-family")).toString();
        if (attributes.hasAttribute(QStringLiteral("font-size")))
            sizeHere = attributes.value(QStringLiteral("font-size")).toDouble();
        inherited.append({familyHere, sizeHere});
        // Only text elements are recorded, at the size they inherit or set; a text with no size
        // anywhere above it records 0.
        if (xml.name() == QStringLiteral("text") && familyHere == family)
            sizes += sizeHere;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return sizes;
}
} // namespace

TEST(ShippedPictures, TheFoldingPicturesCaptionsAreAsLargeAsTheirScreenCountsOn)
{
    for (const int activity : {Activity::FlashCards, Activity::ConcentrationGame}) {
        const ActivityDescription description = describeActivity(activity);
        SCOPED_TRACE(description.picture.toStdString());
        // completeBaseName drops only the last extension, so the SVG source shares the described
        // picture's base name.
        const QString source = QStringLiteral(TESSIVO_DATA_SOURCE_DIR "/pictures/")
            + QFileInfo(description.picture).completeBaseName() + QStringLiteral(".svg");
        const QList<double> sizes = textSizes(source, QStringLiteral("Andika"));
        ASSERT_GE(sizes.size(), 2) << "a title and captions";
        // The first size is the title's and is skipped; each size after it is a caption.
        for (const double size : sizes.sliced(1)) {
            QFont font(QStringLiteral("Andika"));
            // The SVG size is rounded to whole pixels, and the font's cap height at that size must
            // reach the description's caption height.
            font.setPixelSize(qRound(size));
            EXPECT_GE(QFontMetricsF(font).capHeight(), description.captionHeight) << "a caption set at " << size;
        }
    }
}
