/*
 * Collects the writing in a scratch box primed with the target caret's formats, then inserts it at
 * that caret as a single document fragment.
 */
#include "generation/OneInsert.h"

#include "platform/richtext/RichTextBox.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

void writeInOneInsert(RichTextBox& box, const std::function<void(RichTextBox&)>& write)
{
    QTextCursor caret = box.textCursor();
    RichTextBox scratch;
    scratch.document()->setDefaultFont(box.document()->defaultFont());
    QTextCursor start = scratch.textCursor();
    start.setBlockFormat(caret.blockFormat());
    start.setCharFormat(caret.charFormat());
    scratch.setTextCursor(start);

    write(scratch);

    // Reapplied after the insertion so that later text continues in the format the writing ended
    // with.
    const QTextCharFormat lastFormat = scratch.textCursor().charFormat();
    caret.insertFragment(QTextDocumentFragment(scratch.document()));
    caret.setCharFormat(lastFormat);
    box.setTextCursor(caret);
}
