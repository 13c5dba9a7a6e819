/*
 * Fuzzes the RTF reader. Any input it accepts is written back with RtfWriter and read again, and
 * it must give the same picture sizes in the same order, or the run aborts.
 */
#include "platform/richtext/DocumentPictures.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QGuiApplication>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The pixel size of every picture, in document order.
QList<QSize> pictureSizes(const QTextDocument& document)
{
    QList<QSize> sizes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Adjacent identical pictures share one fragment, one character each, so the size is
            // added once per character.
            if (format.isImageFormat())
                for (int i = 0; i < it.fragment().length(); ++i)
                    sizes << DocumentPictures::picture(document, format.toImageFormat()).size();
        }
    return sizes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Sets the offscreen platform and a static application, made once, so fonts and images work
    // without a display for the whole run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

// Whatever the reader accepts must also write back out, and read back with every picture.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTextDocument document;
    if (!RtfReader::read(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), document))
        return 0;
    QTextDocument saved;
    if (!RtfReader::read(RtfWriter::write(document), saved) || pictureSizes(saved) != pictureSizes(document))
        std::abort();
    return 0;
}
