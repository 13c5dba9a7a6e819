#pragma once

#include "platform/printing/Printer.h"

#include <QList>
#include <QString>

// The print jobs a recording printer kept, in the readable form of the expected-output files
// (pages.txt). A job is a header line, each of its pages a "page n" line, each drawing operation
// of the page a line indented by two blanks, in the order drawn; positions in printer pixels
// from the top left corner of the printable area:
//
//     job 1: default printer, 1 copy, landscape, 2 pages
//     page 1
//       line (240, 300) to (4800, 300)  width 5 solid
//       box (0, 0) to (2400, 1500)  width 1 dash
//       text (120, 60) "Word:"  Times New Roman 16 bold underline
//       rich text "first line\nsecond line"
//     page 2
//       ...
//
// Texts stand in double quotes as quotedText() of FixtureCase.h writes them; numbers as the
// shortest decimal that reads back the same.
QString readableForm(const QList<PrintJob>& jobs);
