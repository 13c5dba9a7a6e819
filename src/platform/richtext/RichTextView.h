#pragma once

#include <QTextEdit>

class RichTextBox;

// Shows a rich text box and edits it. The view and the box share one caret and selection: a move
// in the view goes to the box (which then signals selectionChanged), and what the box does to
// its cursor shows in the view. A paste of clipboard data holding only a picture inserts the
// picture at the caret; pasted or dropped text sized in pixels is sized in points.
class RichTextView : public QTextEdit
{
    Q_OBJECT

public:
    explicit RichTextView(RichTextBox* box, QWidget* parent = nullptr);

    RichTextBox* box() const;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void takeBoxCursor();
    void giveCursorToBox();

    RichTextBox* m_box;
    bool m_syncing = false;
};
