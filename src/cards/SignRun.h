#pragma once

#include <QString>

class Printer;
class RichTextBox;
struct SharedState;

// Bulletin board signs: one landscape page per word, the word sized to the page's width, its
// definition under it, or both, in the fonts and colours of the sign options.

// The largest whole point size, counting down from 120, at which the word in the bold face is
// narrower than 0.9 of the printable width, measured on the printer as it is set; 1 when it fits
// at no size.
int SignWordSize(Printer& printer, const QString& word, const QString& fontName);

// Empties the box and writes sign i into it (the printer measures the word on a landscape page).
void ComposeSign(RichTextBox& box, Printer& printer, const SharedState& state, int i);

// What the sign run did: how many signs were printed, and whether every one was.
struct SignRunResult
{
    bool complete = false;
    int signsPrinted = 0;
};

// Composes and prints each sign as a landscape job of its own, in list order; stops at the first
// job that could not be printed.
SignRunResult PrintSigns(RichTextBox& box, Printer& printer, const SharedState& state);
