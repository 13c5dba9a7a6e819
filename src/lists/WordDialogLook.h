#pragma once

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The add-word and edit-word dialogs look alike: a word box and a meaning box under their labels,
// then the foreign-character button, "Cancel" and the button that hands the pair over.
namespace WordDialogLook {

struct Design
{
    const char* title;
    const char* wordLabelName;
    const char* wordBoxName;
    const char* meaningLabelName;
    const char* meaningBoxName;
    double labelPoints;
    const char* foreignCaption;
    const char* okCaption;
    double commandPoints; // "Cancel" and the hand-over button
};

// The dialog's own members, which build() fills.
struct Controls
{
    QLabel*& wordLabel;
    QLineEdit*& word;
    QLabel*& meaningLabel;
    QLineEdit*& meaning;
    QPushButton*& foreign; // Command3
    QPushButton*& cancel;  // Command2
    QPushButton*& ok;      // Command1
};

// Lays the controls out on the dialog and gives it its frame, colour and title.
void build(QWidget* dialog, const Design& design, const Controls& c);

// For a words-only list the meaning and its label are hidden.
void hideMeaningOfWordsOnlyList(QLabel* meaningLabel, QLineEdit* meaning);

// Whether the pair may be handed over: a beep when a box is empty (a meaning of blanks only
// counts); a message when the list file could not hold what was typed, with that box's text
// selected for mending.
bool acceptable(QLineEdit* word, QLineEdit* meaning);

// The foreign-character palette over the dialog, filling its boxes (FLCaller names them).
void openPalette(QWidget* dialog, const char* caller);

} // namespace WordDialogLook
