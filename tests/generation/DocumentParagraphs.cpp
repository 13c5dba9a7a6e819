/*
 * Reads a QTextDocument back into the Paragraph and TextRun records, with one paragraph per text
 * block. Tests use it to check the text, alignment and character formats of a generated worksheet.
 */
#include "DocumentParagraphs.h"

#include <QTextBlock>
#include <QTextDocument>

QList<Paragraph> paragraphsOf(const QTextDocument& document)
{
    QList<Paragraph> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph paragraph;
        paragraph.text = block.text();
        const Qt::Alignment horizontal = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        // Centre is tested before right, and anything else, justified included, counts as left.
        paragraph.alignment = (horizontal & Qt::AlignHCenter) ? RichTextBox::Alignment::Center
                              : (horizontal & Qt::AlignRight) ? RichTextBox::Alignment::Right
                                                              : RichTextBox::Alignment::Left;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Resolving against the document's default font fills in the family and size that a
            // fragment leaves unset.
            const QFont font = format.font().resolve(document.defaultFont());
            const bool picture = format.isImageFormat();
            // Each character of an image fragment counts as one picture, so a fragment holding two
            // images gives two runs. A text fragment gives exactly one run.
            const int pictures = picture ? fragment.length() : 0;
            for (int i = 0; i < std::max(1, pictures); ++i)
                paragraph.runs.append({picture ? QStringLiteral("[picture]") : fragment.text(), font.family(),
                                       font.pointSizeF(), font.bold(), font.italic(), picture});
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
