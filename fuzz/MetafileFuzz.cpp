#include "platform/Metafile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Whatever the bytes say, their frame is read within them; a metafile framed over its frame is
// one still, one record longer, with the same frame, and can be framed again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const Metafile::Frame frame = Metafile::frame(bytes);
    const QByteArray framed = Metafile::framed(bytes, frame.bounds);
    if (framed == bytes)
        return 0;
    // The record that draws nothing over the frame.
    constexpr qsizetype FillSize = 18;
    const Metafile::Frame again = Metafile::frame(framed);
    if (!Metafile::isMetafile(framed) || framed.size() != bytes.size() + FillSize || again.bounds != frame.bounds
        || again.unitsPerInch != frame.unitsPerInch
        || Metafile::framed(framed, frame.bounds).size() != framed.size() + FillSize)
        std::abort();
    return 0;
}
