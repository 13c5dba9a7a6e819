/*
 * Keeps a QTextEdit and a RichTextBox on one shared cursor. The view shows the box's document,
 * takes the box's cursor through takeBoxCursor, and hands its own moves, selection changes and
 * format changes back through giveCursorToBox. The m_syncing flag stops each hand-over from
 * echoing back. When the box is destroyed, the view drops both its pointer and the document.
 */
#include "platform/richtext/RichTextView.h"

#include "platform/richtext/RichTextBox.h"

#include <QImage>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollBar>

RichTextView::RichTextView(RichTextBox* box, QWidget* parent)
    : QTextEdit(parent)
    , m_box(box)
{
    setDocument(box->document());
    setTextCursor(box->textCursor());
    connect(box, &RichTextBox::cursorChanged, this, &RichTextView::takeBoxCursor);
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextView::giveCursorToBox);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextView::giveCursorToBox);
    connect(this, &QTextEdit::currentCharFormatChanged, this, &RichTextView::giveCursorToBox);
    // The box may go first; the view must not keep showing its document.
    connect(box, &QObject::destroyed, this, [this] {
        m_box = nullptr;
        setDocument(nullptr);
    });
}

RichTextBox* RichTextView::box() const
{
    return m_box;
}

void RichTextView::takeBoxCursor()
{
    // m_syncing is set while one side hands its cursor to the other. Without this check,
    // setTextCursor below would fire cursorPositionChanged, and the cursor would go straight back
    // to the box.
    if (m_syncing || !m_box)
        return;
    const QScopedValueRollback guard(m_syncing, true);
    setTextCursor(m_box->textCursor());
    // The caret put at the very start shows the text from its top, whatever size the view had.
    if (textCursor().position() == 0 && !textCursor().hasSelection())
        verticalScrollBar()->setValue(0);
}

void RichTextView::giveCursorToBox()
{
    if (m_syncing || !m_box)
        return;
    const QScopedValueRollback guard(m_syncing, true);
    m_box->setTextCursor(textCursor());
}

bool RichTextView::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

void RichTextView::insertFromMimeData(const QMimeData* source)
{
    // Data holding an image and neither text nor HTML becomes a picture. Mixed data is pasted by
    // QTextEdit as rich text.
    if (m_box && source->hasImage() && !source->hasText() && !source->hasHtml()) {
        // The box's cursor is brought level with the view first, so the picture replaces the
        // view's selection.
        giveCursorToBox();
        m_box->insertPicture(qvariant_cast<QImage>(source->imageData()));
        return;
    }
    // The start is taken before QTextEdit inserts, so usePointSizes covers exactly the pasted
    // range.
    const int start = textCursor().selectionStart();
    QTextEdit::insertFromMimeData(source);
    if (m_box)
        m_box->usePointSizes(start, textCursor().position());
}
