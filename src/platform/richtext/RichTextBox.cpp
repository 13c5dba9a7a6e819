/*
 * Wraps a QTextDocument and one private cursor in a text-box interface: selection start, length
 * and text, character and paragraph formats, RTF load and save, and printing. Changes that move
 * the cursor go through cursorMoved, which emits cursorChanged and also emits selectionChanged
 * when the position or anchor changed. Passing -1, -1 always counts as a change. Reads over a
 * selection go through selectionValue, which returns a value only when the whole selection agrees
 * on it; writes merge a format into the cursor. Document edits reach listeners by forwarding
 * contentsChanged as changed.
 */
#include "platform/richtext/RichTextBox.h"

#include "platform/Fonts.h"
#include "platform/files/FilePlace.h"
#include "platform/printing/Printer.h"
#include "platform/richtext/DocumentPictures.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QTextBlock>
#include <QTextDocument>

#include <memory>

namespace {

QString normalizedBreaks(QString text)
{
    // CRLF is replaced first so it becomes one break rather than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

RichTextBox::Alignment alignmentOf(const QTextBlockFormat& format)
{
    const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
    // Centre is tested first; AlignTrailing is taken as right.
    if (horizontal & Qt::AlignHCenter)
        return RichTextBox::Alignment::Center;
    if (horizontal & (Qt::AlignRight | Qt::AlignTrailing))
        return RichTextBox::Alignment::Right;
    return RichTextBox::Alignment::Left;
}

} // namespace

RichTextBox::RichTextBox(QObject* parent)
    : QObject(parent)
    , m_document(new QTextDocument(this))
    , m_cursor(m_document)
{
    connect(m_document, &QTextDocument::contentsChanged, this, &RichTextBox::changed);
}

RichTextBox::~RichTextBox() = default;

QTextDocument* RichTextBox::document() const
{
    return m_document;
}

QString RichTextBox::Text() const
{
    return m_document->toPlainText();
}

void RichTextBox::setText(const QString& text)
{
    // clear already signals a move; after the insert the cursor sits at the end, so 0, 0 raises
    // selectionChanged only when the text was not empty.
    clear();
    m_cursor.insertText(normalizedBreaks(text));
    cursorMoved(0, 0);
}

void RichTextBox::clear()
{
    m_document->clear();
    m_cursor = QTextCursor(m_document);
    cursorMoved(-1, -1);
}

int RichTextBox::length() const
{
    // characterCount includes the final paragraph separator, so an empty document gives 1 - 1 = 0.
    return m_document->characterCount() - 1;
}

int RichTextBox::SelStart() const
{
    return m_cursor.selectionStart();
}

void RichTextBox::setSelStart(int position)
{
    const int oldPosition = m_cursor.position();
    const int oldAnchor = m_cursor.anchor();
    // The position is clamped to 0..length and the selection collapses there.
    m_cursor.setPosition(std::clamp(position, 0, length()));
    cursorMoved(oldPosition, oldAnchor);
}

int RichTextBox::SelLength() const
{
    return m_cursor.selectionEnd() - m_cursor.selectionStart();
}

void RichTextBox::setSelLength(int selectionLength)
{
    const int oldPosition = m_cursor.position();
    const int oldAnchor = m_cursor.anchor();
    // The selection start stays as the anchor. With start 5 and length -8, the target clamps to 0
    // and the selection runs backwards over 0..5.
    const int start = m_cursor.selectionStart();
    m_cursor.setPosition(start);
    m_cursor.setPosition(std::clamp(start + selectionLength, 0, length()), QTextCursor::KeepAnchor);
    cursorMoved(oldPosition, oldAnchor);
}

void RichTextBox::selectAll()
{
    const int oldPosition = m_cursor.position();
    const int oldAnchor = m_cursor.anchor();
    m_cursor.setPosition(0);
    m_cursor.setPosition(length(), QTextCursor::KeepAnchor);
    cursorMoved(oldPosition, oldAnchor);
}

void RichTextBox::moveToEnd()
{
    setSelStart(length());
}

QString RichTextBox::SelText() const
{
    QString text = m_cursor.selectedText();
    // QTextCursor puts U+2029 between paragraphs; callers see "\n" instead.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void RichTextBox::setSelText(const QString& text)
{
    // Picture properties are removed first, so text typed over or next to a picture is not given
    // them.
    m_cursor.setCharFormat(DocumentPictures::textFormat(m_cursor.charFormat()));
    const QStringList paragraphs = normalizedBreaks(text).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) {
            // An empty line takes the format its line break was typed in, as word processors do.
            if (m_cursor.block().length() == 1 && !m_cursor.hasSelection())
                m_cursor.setBlockCharFormat(m_cursor.charFormat());
            m_cursor.insertBlock();
        }
        // An empty piece is inserted only when there is a selection to replace, since inserting
        // empty text removes the selection.
        if (!paragraphs[i].isEmpty() || m_cursor.hasSelection())
            m_cursor.insertText(paragraphs[i]);
    }
    cursorMoved(-1, -1);
}

QFont RichTextBox::effectiveFont(const QTextCharFormat& format) const
{
    // Properties the format leaves unset come from the document's default font.
    return format.font().resolve(m_document->defaultFont());
}

template <typename T, typename Get>
std::optional<T> RichTextBox::selectionValue(Get get) const
{
    // With no selection, the value is the one text typed at the cursor would get.
    if (!m_cursor.hasSelection())
        return get(m_cursor.charFormat());
    const int start = m_cursor.selectionStart();
    const int end = m_cursor.selectionEnd();
    std::optional<T> value;
    for (QTextBlock block = m_document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Only fragments that overlap the range start to end are compared.
            if (fragment.position() + fragment.length() <= start || fragment.position() >= end)
                continue;
            const T fragmentValue = get(fragment.charFormat());
            // The first disagreement ends the walk with no value, meaning the selection is mixed.
            if (value && !(*value == fragmentValue))
                return std::nullopt;
            value = fragmentValue;
        }
    }
    // A selection that touches no fragment falls back to the cursor's format.
    if (!value)
        return get(m_cursor.charFormat());
    return value;
}

std::optional<QString> RichTextBox::SelFontName() const
{
    return selectionValue<QString>([this](const QTextCharFormat& f) { return effectiveFont(f).family(); });
}

std::optional<double> RichTextBox::SelFontSize() const
{
    return selectionValue<double>([this](const QTextCharFormat& f) { return Fonts::pointSize(effectiveFont(f)); });
}

std::optional<bool> RichTextBox::SelBold() const
{
    return selectionValue<bool>([this](const QTextCharFormat& f) { return effectiveFont(f).bold(); });
}

std::optional<bool> RichTextBox::SelItalic() const
{
    return selectionValue<bool>([this](const QTextCharFormat& f) { return effectiveFont(f).italic(); });
}

std::optional<bool> RichTextBox::SelUnderline() const
{
    return selectionValue<bool>([this](const QTextCharFormat& f) { return effectiveFont(f).underline(); });
}

std::optional<QColor> RichTextBox::SelColor() const
{
    return selectionValue<QColor>([](const QTextCharFormat& f) {
        // A format with no foreground brush is shown as black, so it is reported as black.
        return f.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : f.foreground().color();
    });
}

std::optional<RichTextBox::Alignment> RichTextBox::SelAlignment() const
{
    const int end = m_cursor.selectionEnd();
    QTextBlock block = m_document->findBlock(m_cursor.selectionStart());
    const Alignment first = alignmentOf(block.blockFormat());
    // The walk uses <= end, so a paragraph that begins exactly at the selection's end is also
    // compared.
    for (block = block.next(); block.isValid() && block.position() <= end; block = block.next()) {
        if (alignmentOf(block.blockFormat()) != first)
            return std::nullopt;
    }
    return first;
}

void RichTextBox::mergeFormat(const QTextCharFormat& format)
{
    // Without a selection, the merge changes only the format for the next typing.
    m_cursor.mergeCharFormat(format);
    emit cursorChanged();
}

void RichTextBox::setSelFontName(const QString& name)
{
    QTextCharFormat format;
    format.setFontFamilies({name});
    mergeFormat(format);
}

void RichTextBox::setSelFontSize(double points)
{
    // Sizes of zero or less are ignored.
    if (points <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeFormat(format);
}

void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeFormat(format);
}

void RichTextBox::setSelItalic(bool on)
{
    QTextCharFormat format;
    format.setFontItalic(on);
    mergeFormat(format);
}

void RichTextBox::setSelUnderline(bool on)
{
    QTextCharFormat format;
    format.setFontUnderline(on);
    mergeFormat(format);
}

void RichTextBox::setSelColor(const QColor& color)
{
    QTextCharFormat format;
    format.setForeground(color);
    mergeFormat(format);
}

void RichTextBox::setSelAlignment(Alignment alignment)
{
    QTextBlockFormat format;
    switch (alignment) {
    case Alignment::Left: format.setAlignment(Qt::AlignLeft); break;
    case Alignment::Right: format.setAlignment(Qt::AlignRight); break;
    case Alignment::Center: format.setAlignment(Qt::AlignHCenter); break;
    }
    m_cursor.mergeBlockFormat(format);
    emit cursorChanged();
}

void RichTextBox::usePointSizes(int start, int end)
{
    auto inPoints = [](QTextCharFormat format) {
        // A size in pixels is converted with Fonts::PointsPerPixel and then stored as a point size
        // in its place.
        const double points = format.intProperty(QTextFormat::FontPixelSize) * Fonts::PointsPerPixel;
        format.clearProperty(QTextFormat::FontPixelSize);
        format.setFontPointSize(points);
        return format;
    };
    struct Range { int start; int end; QTextCharFormat format; };
    QList<Range> fragments;
    QTextCursor cursor(m_document);
    for (QTextBlock block = m_document->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        // A paragraph's own character format is converted as well, since it sets the height of an
        // empty line.
        if (block.charFormat().hasProperty(QTextFormat::FontPixelSize)) {
            cursor.setPosition(block.position());
            cursor.setBlockCharFormat(inPoints(block.charFormat()));
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int fragmentEnd = fragment.position() + fragment.length();
            if (fragmentEnd > start && fragment.position() < end
                && fragment.charFormat().hasProperty(QTextFormat::FontPixelSize))
                fragments += Range{fragment.position(), fragmentEnd, inPoints(fragment.charFormat())};
        }
    }
    // Changed after the walk: a new format may join fragments the walk still stands on.
    for (const Range& range : std::as_const(fragments)) {
        // Each range is selected from its start to its end and given the converted format.
        cursor.setPosition(range.start);
        cursor.setPosition(range.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(range.format);
    }
}

void RichTextBox::insertPicture(const QImage& picture)
{
    if (picture.isNull())
        return;
    // The picture replaces any selection, and the cursor ends up just after it.
    DocumentPictures::insert(m_cursor, picture);
    cursorMoved(-1, -1);
}

bool RichTextBox::loadFile(const QString& path)
{
    // The read is capped at MaxFileSize; a missing or oversized file fails the load with the
    // document unchanged.
    const auto rtf = FilePlace(path).read(MaxFileSize);
    return rtf && fromRtf(*rtf);
}

FileReplacement::Saved RichTextBox::saveFile(const QString& path) const
{
    return FileReplacement::write(path, toRtf());
}

QByteArray RichTextBox::toRtf() const
{
    return RtfWriter::write(*m_document);
}

bool RichTextBox::fromRtf(const QByteArray& rtf)
{
    if (!RtfReader::read(rtf, *m_document))
        return false;
    // After a successful read the cursor is placed at the start of the new content.
    m_cursor = QTextCursor(m_document);
    cursorMoved(-1, -1);
    return true;
}

bool RichTextBox::print(Printer& printer, bool selectionOnly) const
{
    // A clone is printed, so cutting away the text outside the selection leaves the box untouched.
    std::unique_ptr<QTextDocument> copy(m_document->clone());
    // The copy loses the first paragraph's own format, which sets its height while it is empty.
    QTextCursor(copy.get()).setBlockCharFormat(m_document->begin().charFormat());
    if (selectionOnly && m_cursor.hasSelection()) {
        QTextCursor outside(copy.get());
        // The tail is removed first so the selection's start offset is still right when the head
        // is removed.
        outside.setPosition(m_cursor.selectionEnd());
        outside.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        outside.removeSelectedText();
        outside.setPosition(0);
        outside.setPosition(m_cursor.selectionStart(), QTextCursor::KeepAnchor);
        outside.removeSelectedText();
    }
    // Half an inch in dots: at 600 dpi a 300-dot margin is taken from each side of the paper.
    const double margin = printer.Resolution() / 2.0;
    const QRectF page = printer.PaperRect().adjusted(margin, margin, -margin, -margin);
    printer.PrintDocument(std::move(copy), page);
    return printer.EndDoc();
}

QTextCursor RichTextBox::textCursor() const
{
    return m_cursor;
}

void RichTextBox::setTextCursor(const QTextCursor& cursor)
{
    // A cursor on another document is ignored.
    if (cursor.document() != m_document)
        return;
    const int oldPosition = m_cursor.position();
    const int oldAnchor = m_cursor.anchor();
    m_cursor = cursor;
    // Only selectionChanged is emitted here; cursorChanged is not.
    if (m_cursor.position() != oldPosition || m_cursor.anchor() != oldAnchor)
        emit selectionChanged();
}

void RichTextBox::cursorMoved(int oldPosition, int oldAnchor)
{
    emit cursorChanged();
    if (m_cursor.position() != oldPosition || m_cursor.anchor() != oldAnchor)
        emit selectionChanged();
}
