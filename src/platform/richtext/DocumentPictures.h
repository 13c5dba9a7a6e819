#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QTextCharFormat>

class QTextCursor;
class QTextDocument;
class QTextImageFormat;

// Pictures held by a document: each is a resource of the document under a name of its own,
// shown by an image format of the picture's display size in pixels.
namespace DocumentPictures {

// Inserts the picture at the cursor (replacing its selection) in the cursor's character format;
// the cursor's insertion format stays as it was. An empty display size means the picture's own.
// The document keeps it as compact() makes it; the same picture inserted again shares that copy.
void insert(QTextCursor& cursor, const QImage& picture, const QSizeF& displaySize = QSizeF());
// The same pixels in a smaller form: an opaque 32-bit picture of at most 256 colours as 8-bit
// indexes into its colours; any other picture as it is.
QImage compact(const QImage& picture);
// The character format without the picture properties, for text typed after a picture.
QTextCharFormat textFormat(QTextCharFormat format);
// The picture an image format shows, or a null image.
QImage picture(const QTextDocument& document, const QTextImageFormat& format);
// The display size of an image format, falling back to the picture's own size.
QSizeF displaySize(const QTextDocument& document, const QTextImageFormat& format);

} // namespace DocumentPictures
