/*
 * Turns a QTextDocument into plain values that a test can compare. paragraphsOf() walks the blocks
 * and their fragments into Paragraph and TextRun records. readableForm() prints those same records
 * line by line through alignmentName() and describe(). paragraphTexts() walks the same blocks but
 * keeps only their text.
 */
#include "support/DocumentParagraphs.h"

#include "support/FixtureCase.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

namespace {

// Any value other than Center and Right, Left included, falls through to "left".
QString alignmentName(RichTextBox::Alignment alignment)
{
    switch (alignment) {
    case RichTextBox::Alignment::Center:
        return QStringLiteral("center");
    case RichTextBox::Alignment::Right:
        return QStringLiteral("right");
    case RichTextBox::Alignment::Left:
        break;
    }
    return QStringLiteral("left");
}

QString describe(const TextRun& run)
{
    // A picture run prints only its rounded size, such as "[picture 40x30]"; its text, font and
    // styles are left out.
    if (run.picture)
        return QStringLiteral("[picture %1x%2]").arg(run.pictureSize.width()).arg(run.pictureSize.height());
    QStringList parts{quotedText(run.text), run.font + QLatin1Char(' ') + QString::number(run.size)};
    if (run.bold)
        parts << QStringLiteral("bold");
    if (run.italic)
        parts << QStringLiteral("italic");
    if (run.underline)
        parts << QStringLiteral("underline");
    // paragraphsOf() leaves the colour invalid for unset or black text, so such runs add nothing
    // here.
    if (run.color.isValid())
        parts << QStringLiteral("color ") + run.color.name();
    // Parts are joined by two blanks, e.g. "\"Hi\"  Times New Roman 10  bold".
    return parts.join(QLatin1String("  "));
}

} // namespace

QList<Paragraph> paragraphsOf(const QTextDocument& document)
{
    QList<Paragraph> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph paragraph;
        paragraph.text = block.text();
        // Only the horizontal bits count, and AlignHCenter is tested before AlignRight; any other
        // value, AlignJustify included, reads as Left.
        const Qt::Alignment horizontal = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        paragraph.alignment = (horizontal & Qt::AlignHCenter) ? RichTextBox::Alignment::Center
                              : (horizontal & Qt::AlignRight) ? RichTextBox::Alignment::Right
                                                              : RichTextBox::Alignment::Left;
        // Nonzero only when the block's policy includes PageBreak_AlwaysBefore; a break after a
        // block does not set it.
        paragraph.pageBreakBefore = block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Resolving against the document's default font fills in the family, size and weight
            // that the fragment's format leaves unset.
            const QFont font = format.font().resolve(document.defaultFont());
            const bool picture = format.isImageFormat();
            // An image takes one character, so two adjacent images in one format form a fragment
            // of length 2 and give two picture runs; a text fragment gives one run through max(1,
            // 0).
            const int pictures = picture ? fragment.length() : 0;
            QColor color;
            // Black is treated as the default colour, so it is reported like an unset one.
            if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().color() != Qt::black)
                color = format.foreground().color();
            QSize pictureSize;
            if (picture) {
                const QTextImageFormat image = format.toImageFormat();
                pictureSize = QSize(qRound(image.width()), qRound(image.height()));
            }
            for (int i = 0; i < std::max(1, pictures); ++i)
                paragraph.runs.append({picture ? QStringLiteral("[picture]") : fragment.text(), font.family(),
                                       font.pointSizeF(), font.bold(), font.italic(), font.underline(), color, picture,
                                       pictureSize});
        }
        paragraphs.append(paragraph);
    }
    return paragraphs;
}

QStringList paragraphTexts(const QTextDocument& document)
{
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts.append(block.text());
    return texts;
}

QString readableForm(const QTextDocument& document)
{
    QString form;
    for (const Paragraph& paragraph : paragraphsOf(document)) {
        form += alignmentName(paragraph.alignment);
        if (paragraph.pageBreakBefore)
            form += QLatin1String(", page break");
        form += QLatin1Char('\n');
        for (const TextRun& run : paragraph.runs)
            form += QLatin1String("  ") + describe(run) + QLatin1Char('\n');
    }
    return form;
}
