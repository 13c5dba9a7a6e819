#pragma once

#include "platform/windows/Form.h"

#include <QList>

#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The palette of letters the keyboard may lack: the characters 191 to 255 of Windows-1252 (the
// inverted question mark, the accented capitals and small letters, the multiplication and
// division signs). Modal over the window that opened it, whose FLCaller tag says which word and
// meaning boxes the chosen character goes into.
class FLForm final : public Form
{
    Q_OBJECT

public:
    explicit FLForm(QWidget* parent = nullptr);

private:
    void Form_Load() override;

    void Label1_Click(int index);
    void FLButton_Click(int index);
    void Command1_Click();

    // The box of the window under the palette that the button fills, or nullptr.
    QLineEdit* targetBox(int button) const;

    QGroupBox* Frame1 = nullptr;        // "Foreign Language Characters"
    QList<QLabel*> Label1;              // the 90 character cells
    QList<QPushButton*> FLButton;       // "Add to word", "Add to definition"
    QPushButton* Command1 = nullptr;    // "Cancel"

    int16_t m_selected = -1;
};
