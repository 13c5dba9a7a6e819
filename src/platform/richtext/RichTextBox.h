#pragma once

#include "platform/files/FileReplacement.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include <optional>

// The rich text (platform/richtext): the document box and its view, the RTF reader and writer,
// the document's pictures. It calls printing, the file layer and the single services of platform
// (fonts), never a window but its own view.

class QTextDocument;
class Printer;

// The rich text box: a document with a selection, formatted and filled the way the generators
// do it (caret to the end, set the selection's format, insert text). Queries about a selection
// that holds several values answer nullopt ("mixed"). Usable without a view; RichTextView shows
// one and then shares its caret and selection.
class RichTextBox : public QObject
{
    Q_OBJECT

public:
    enum class Alignment { Left, Right, Center };

    explicit RichTextBox(QObject* parent = nullptr);
    ~RichTextBox() override;

    QTextDocument* document() const;

    // The whole text; paragraphs are separated by "\n".
    QString Text() const;
    void setText(const QString& text);
    void clear();
    // Number of characters, as positions count them.
    int length() const;

    // Caret and selection in character positions.
    int SelStart() const;
    void setSelStart(int position); // also empties the selection
    int SelLength() const;
    void setSelLength(int length);
    void selectAll();
    void moveToEnd();

    QString SelText() const;
    // Replaces the selection with the text in the current selection format; the caret ends after it.
    void setSelText(const QString& text);

    std::optional<QString> SelFontName() const;
    void setSelFontName(const QString& name);
    std::optional<double> SelFontSize() const;
    void setSelFontSize(double points);
    std::optional<bool> SelBold() const;
    void setSelBold(bool on);
    std::optional<bool> SelItalic() const;
    void setSelItalic(bool on);
    std::optional<bool> SelUnderline() const;
    void setSelUnderline(bool on);
    std::optional<QColor> SelColor() const;
    void setSelColor(const QColor& color);
    std::optional<Alignment> SelAlignment() const;
    void setSelAlignment(Alignment alignment);

    // Text between the positions whose font size is in pixels (pasted from a web page) gets the same
    // size in points, which the size box, the RTF file and the printer understand.
    void usePointSizes(int start, int end);

    // The paste of a picture at the caret (replacing the selection), at the picture's own size.
    void insertPicture(const QImage& picture);

    // RTF files, reached by FilePlace's rule for links. Load returns false (and leaves the box as
    // it was) when the file cannot be loaded. Save writes through FileReplacement: anything but
    // Written leaves the earlier file whole.
    bool loadFile(const QString& path);
    FileReplacement::Saved saveFile(const QString& path) const;
    // No worksheet comes near this size; a larger file is not opened.
    static constexpr qint64 MaxFileSize = 256 * 1024 * 1024;
    QByteArray toRtf() const;
    bool fromRtf(const QByteArray& rtf);

    // Prints the selection, or everything when nothing is selected, on pages with half-inch margins,
    // as one print job; false when the job could not be printed.
    bool print(Printer& printer, bool selectionOnly) const;

    // The caret, the selection and the insertion format as one text cursor. A view showing the box
    // hands its cursor in here after every move and takes the box's cursor on cursorChanged.
    QTextCursor textCursor() const;
    void setTextCursor(const QTextCursor& cursor);

signals:
    // The caret or the selection moved (by the box's own calls or in a view).
    void selectionChanged();
    // The box changed its cursor itself (position or insertion format): views take it over.
    void cursorChanged();
    void changed();

private:
    void cursorMoved(int oldPosition, int oldAnchor);
    QFont effectiveFont(const QTextCharFormat& format) const;
    template <typename T, typename Get>
    std::optional<T> selectionValue(Get get) const;
    void mergeFormat(const QTextCharFormat& format);

    QTextDocument* m_document;
    QTextCursor m_cursor;
};
