#pragma once

#include <QByteArray>
#include <QRect>

// What a Windows metafile says of its own frame: the records themselves are drawn by a converter.
namespace Metafile {

// The rectangle a metafile's picture fills, in its own units.
struct Frame
{
    // Empty when the metafile names none.
    QRect bounds;
    // From a placeable header; 0 where there is none, and a unit is a pixel of the screen.
    int unitsPerInch = 0;
};

// Whether the bytes begin as a metafile does: with a placeable header, or with a plain metafile
// header (memory or disk metafile, header of 9 words, version 1 or 3).
bool isMetafile(const QByteArray& bytes);

// A placeable header's bounding box and units per inch; without one, the window that the first
// SetWindowOrg and SetWindowExt records set.
Frame frame(const QByteArray& metafile);

// The metafile with one more record before its end, which draws nothing over the bounds (a pattern
// fill whose raster operation keeps what is there), so that a converter that fits what is drawn
// into its picture fits the whole frame, and the drawing keeps its place in it. The bytes as they
// are when the records have no end or the bounds do not fit a record.
QByteArray framed(const QByteArray& metafile, const QRect& bounds);

} // namespace Metafile
