#pragma once

#include <QByteArray>

class QTextDocument;

// RTF that word processors open: fonts, sizes, bold, italic, underline, colours, alignment,
// line breaks, pictures as PNG and page breaks, on letter pages with half-inch margins. Text
// outside ASCII is written as Windows-1252 \'hh, or as \uN beyond that code page. Every
// paragraph after the first starts a line of its own with "\par ", and formatting changes
// follow that word, so a paragraph holding "X" in the format before it is the line "\par X".
namespace RtfWriter {

// The longest side in pixels of a picture that can be written: the PNG encoder takes no longer one.
inline constexpr int MaxPictureSide = 1000000;

QByteArray write(const QTextDocument& document);

} // namespace RtfWriter
