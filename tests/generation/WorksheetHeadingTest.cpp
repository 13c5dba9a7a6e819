/*
 * Checks writeWorksheetHeading and writeAnswerKey by reading back paragraph texts and the font,
 * size, weight and alignment of their runs. A parameterised case supplies the four heading texts,
 * whether clip art is pasted, and the paragraphs expected. The test then checks that every
 * paragraph but the last is centred, the sizes and weights of the blanks, title and directions,
 * and that text typed afterwards comes out plain 12 pt. The answer-key tests check a bold centred
 * heading above bold key lines.
 */
#include "generation/WorksheetHeading.h"

#include "support/DocumentParagraphs.h"

#include <QImage>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using Align = RichTextBox::Alignment;
// This is the character the document holds for an inline picture, so pasted clip art shows up in
// paragraph texts.
const QString Pic = QString(QChar::ObjectReplacementCharacter);

struct HeadingCase
{
    const char* name;
    WorksheetHeadingTexts texts;
    bool clipArt;
    QStringList paragraphs; // the last is the empty left-aligned paragraph of the lead-in
    // Index of the title paragraph; the paragraphs before it are the blanks lines and their
    // spacing.
    int titleParagraph;
};

} // namespace

class WorksheetHeadingLayout : public ::testing::TestWithParam<HeadingCase>
{
};

TEST_P(WorksheetHeadingLayout, ParagraphsAndFormats)
{
    const HeadingCase& c = GetParam();
    RichTextBox box;
    box.document()->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
    // The earlier text is absent from every expected paragraph list, so writing the heading
    // replaces it.
    box.setText(QStringLiteral("an earlier worksheet"));
    // A small filled image serves as clip art; when a case has none, the paste callback is left
    // empty and no picture appears.
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    std::function<void()> paste;
    if (c.clipArt)
        paste = [&] { box.insertPicture(picture); };

    writeWorksheetHeading(box, c.texts, paste);

    EXPECT_EQ(paragraphTexts(*box.document()), c.paragraphs);
    const QList<Paragraph> paragraphs = paragraphsOf(*box.document());
    ASSERT_EQ(paragraphs.size(), c.paragraphs.size());
    // The last paragraph is left-aligned because the worksheet body continues there.
    for (int i = 0; i + 1 < paragraphs.size(); ++i)
        EXPECT_EQ(paragraphs[i].alignment, Align::Center) << "paragraph " << i;
    EXPECT_EQ(paragraphs.back().alignment, Align::Left);

    for (const Paragraph& p : paragraphs) {
        for (const TextRun& run : p.runs) {
            if (!run.picture) {
                EXPECT_EQ(run.font, QStringLiteral("Times New Roman")) << run.text.toStdString();
            }
        }
    }

    // Blanks lines in 10 pt, not bold.
    for (int i = 0; i < c.titleParagraph; ++i) {
        // Spacing paragraphs before the title are checked too, since any run in them must also be
        // 10 pt.
        for (const TextRun& run : paragraphs[i].runs) {
            EXPECT_EQ(run.size, 10) << run.text.toStdString();
            EXPECT_FALSE(run.bold);
        }
    }

    const Paragraph& title = paragraphs[c.titleParagraph];
    QList<TextRun> titleText;
    int pictures = 0;
    for (const TextRun& run : title.runs) {
        if (run.picture)
            ++pictures;
        else
            titleText.append(run);
    }
    // With clip art, a picture is pasted on each side of the title text.
    EXPECT_EQ(pictures, c.clipArt ? 2 : 0);
    if (c.clipArt) {
        EXPECT_TRUE(title.runs.front().picture);
        EXPECT_TRUE(title.runs.back().picture);
    }
    ASSERT_EQ(titleText.size(), 1);
    // Two blanks pad each side of the heading, so an empty heading still gives a title of four
    // blanks, as the EmptyHeading case shows.
    EXPECT_EQ(titleText[0].text, QLatin1String("  ") + c.texts.heading + QLatin1String("  "));
    EXPECT_EQ(titleText[0].size, 18);
    EXPECT_TRUE(titleText[0].bold);
    EXPECT_FALSE(titleText[0].italic);

    const Paragraph& directions = paragraphs[c.titleParagraph + 1];
    // Empty directions leave an empty paragraph with no run to check.
    if (!c.texts.directions.isEmpty()) {
        ASSERT_EQ(directions.runs.size(), 1);
        EXPECT_EQ(directions.runs[0].size, 12);
        EXPECT_TRUE(directions.runs[0].bold);
        EXPECT_TRUE(directions.runs[0].italic);
    }

    // What follows is written in 12 pt, neither bold nor italic.
    box.setSelText(QStringLiteral("next"));
    // The text just typed is the last run of the last paragraph.
    const TextRun next = paragraphsOf(*box.document()).back().runs.back();
    EXPECT_EQ(next.size, 12);
    EXPECT_FALSE(next.bold);
    EXPECT_FALSE(next.italic);
}

// The first blanks line always takes a paragraph plus an empty one, even when it is blank; the
// second takes them only when it has text. Clip art drops the empty paragraph just before the
// title. The directions are followed by an empty paragraph and then the lead-in.
INSTANTIATE_TEST_SUITE_P(
    Heading, WorksheetHeadingLayout,
    ::testing::Values(
        HeadingCase{"TwoBlanksLines",
                    {"Name____", "Class____", "Unit 3", "Fill in the blanks."},
                    false,
                    {"Name____", "", "Class____", "", "  Unit 3  ", "Fill in the blanks.", "", ""},
                    4},
        HeadingCase{"OneBlanksLine",
                    {"Name____", "", "Unit 3", "Fill in the blanks."},
                    false,
                    {"Name____", "", "  Unit 3  ", "Fill in the blanks.", "", ""},
                    2},
        HeadingCase{"NoBlanks", {"", "", "Unit 3", "Go."}, false, {"", "", "  Unit 3  ", "Go.", "", ""}, 2},
        HeadingCase{"NoDirections", {"Name____", "", "Unit 3", ""}, false,
                    {"Name____", "", "  Unit 3  ", "", "", ""}, 2},
        HeadingCase{"ClipArtBesideTheTitle",
                    {"Name____", "", "Unit 3", "Go."},
                    true,
                    {"Name____", Pic + "  Unit 3  " + Pic, "Go.", "", ""},
                    1},
        HeadingCase{"ClipArtWithoutBlanks", {"", "", "Unit 3", "Go."}, true,
                    {"", Pic + "  Unit 3  " + Pic, "Go.", "", ""}, 1},
        HeadingCase{"EmptyHeading", {"Name____", "", "", "Go."}, false, {"Name____", "", "    ", "Go.", "", ""}, 2}),
    [](const ::testing::TestParamInfo<HeadingCase>& info) { return std::string(info.param.name); });

// The key's heading lines follow the box's default size, here 14.25 pt, while the key lines are
// set to 12 pt.
TEST(WorksheetAnswerKey, HeadingAndKeyInBold)
{
    RichTextBox box;
    QFont answerFont(QStringLiteral("Times New Roman"));
    answerFont.setPointSizeF(14.25);
    box.document()->setDefaultFont(answerFont);
    box.setText(QStringLiteral("old key"));

    writeAnswerKey(box, QStringLiteral("Unit 3"), QStringLiteral("1)    cat\n2)    dog\n"));

    // A blank line separates the heading from the key, and the key's final line break leaves an
    // empty last paragraph.
    EXPECT_EQ(paragraphTexts(*box.document()),
              (QStringList{"Unit 3", "Answer Key", "", "1)    cat", "2)    dog", ""}));
    const QList<Paragraph> paragraphs = paragraphsOf(*box.document());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(paragraphs[i].alignment, Align::Center);
    for (int i : {0, 1}) {
        EXPECT_EQ(paragraphs[i].runs[0].size, 14.25);
        EXPECT_TRUE(paragraphs[i].runs[0].bold);
    }
    for (int i : {3, 4}) {
        EXPECT_EQ(paragraphs[i].alignment, Align::Left);
        EXPECT_EQ(paragraphs[i].runs[0].size, 12);
        EXPECT_TRUE(paragraphs[i].runs[0].bold);
    }
}

TEST(WorksheetAnswerKey, EmptyKeyKeepsTheHeading)
{
    RichTextBox box;
    writeAnswerKey(box, QStringLiteral("Colours"), QString());
    // With no key text, the heading, the "Answer Key" line and the blank line are still written.
    EXPECT_EQ(box.Text(), QStringLiteral("Colours\nAnswer Key\n\n"));
}
