/*
 * Times RichTextBox's writing and reading of RTF for one worksheet-sized document: a bold centred
 * heading, then 1000 items in bold, plain, underlined and italic runs, and a drawn picture every
 * 200 items. The save converts the same box each round; the load parses RTF saved from a separate
 * box into one reused box.
 */
#include "platform/richtext/RichTextBox.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// A picture like the maze and colour-in pictures: line drawing on white.
QImage drawing(int seed)
{
    QImage image(600, 450, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 2));
    for (int i = 0; i < 40; ++i)
        painter.drawLine((i * 37 + seed * 11) % 600, (i * 53) % 450, (i * 71 + seed) % 600, (i * 29 + seed * 7) % 450);
    painter.drawText(20, 20, QStringLiteral("picture %1").arg(seed));
    return image;
}

// A 1000-item worksheet: heading, numbered items in four formats each, five pictures.
void writeWorksheet(RichTextBox& box)
{
    box.setSelFontName(QStringLiteral("Times New Roman"));
    box.setSelAlignment(RichTextBox::Alignment::Center);
    box.setSelFontSize(18);
    box.setSelBold(true);
    box.setSelText(QStringLiteral("  Vocabulary Worksheet  \n"));
    box.setSelAlignment(RichTextBox::Alignment::Left);
    for (int item = 1; item <= 1000; ++item) {
        // This holds for items 1, 201, 401, 601 and 801, which gives five pictures.
        if (item % 200 == 1) {
            box.insertPicture(drawing(item));
            box.setSelText(QStringLiteral("\n"));
        }
        box.setSelFontSize(14);
        box.setSelBold(true);
        box.setSelText(QStringLiteral("%1. ").arg(item));
        box.setSelBold(false);
        box.setSelText(QStringLiteral("The word of the day is "));
        box.setSelUnderline(true);
        box.setSelText(QStringLiteral("_ _ c a _ u l _ r y"));
        box.setSelUnderline(false);
        box.setSelItalic(true);
        // The accented letters give the RTF writer characters outside ASCII to encode.
        box.setSelText(QStringLiteral(" (a set of words, café, naïve)\n"));
        box.setSelItalic(false);
    }
}

void BM_SaveWorksheetAsRtf(benchmark::State& state)
{
    RichTextBox box;
    writeWorksheet(box);
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray rtf = box.toRtf();
        bytes = rtf.size();
        benchmark::DoNotOptimize(rtf.constData());
    }
    // Every round writes the same document, so the last round's size stands for all of them.
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_SaveWorksheetAsRtf)->Unit(benchmark::kMillisecond);

void BM_LoadWorksheetFromRtf(benchmark::State& state)
{
    RichTextBox source;
    writeWorksheet(source);
    const QByteArray rtf = source.toRtf();
    RichTextBox box;
    for (auto _ : state) {
        const bool loaded = box.fromRtf(rtf);
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["characters"] = double(box.length());
}
BENCHMARK(BM_LoadWorksheetFromRtf)->Unit(benchmark::kMillisecond);

} // namespace
