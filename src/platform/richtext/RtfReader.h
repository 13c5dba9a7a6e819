#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Reads RTF into a document: text, fonts, sizes, bold, italic, underline, colours, alignment,
// line and page breaks, and pictures in PNG, JPEG and device-independent bitmap form. What it
// does not know (style sheets, document information, fields' instructions, other writers' own
// destinations) is skipped, and so is a picture that could not be saved again (a side longer
// than RtfWriter::MaxPictureSide pixels); the rest is read. Malformed input leaves the document
// as it was and gives false, with the reason in error.
namespace RtfReader {

bool read(const QByteArray& rtf, QTextDocument& document, QString* error = nullptr);

} // namespace RtfReader
