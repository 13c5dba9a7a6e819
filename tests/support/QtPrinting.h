#pragma once

#include <QByteArray>
#include <QRect>
#include <QRectF>
#include <QString>

#include <ostream>

// Qt values as GoogleTest prints them in failure messages: a text as UTF-8 in double quotes; bytes
// likewise, with their line endings shown as \r and \n. Every test that compares Qt values
// includes this (the GUI kit does).
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
// A rectangle as "(left, top width x height)".
void PrintTo(const QRect& rect, std::ostream* out);
void PrintTo(const QRectF& rect, std::ostream* out);
