#pragma once

#include "platform/windows/Form.h"

class QLabel;
class QPushButton;
class QRadioButton;

// Asks how a foreign-language list is played: as stored, or with words and definitions exchanged.
// Shown with LanguageCode holding the list's code; the first way sets it to "E".
class LangChoose final : public Form
{
    Q_OBJECT

public:
    explicit LangChoose(QWidget* parent = nullptr);

private:
    void Form_Load() override;
    // As wide as its widest caption, so that none is cut off.
    void fitToCaptions();

    void Command1_Click();

    QLabel* Label1 = nullptr;        // "How do you want to play this word list?"
    QRadioButton* Option1 = nullptr; // as stored
    QRadioButton* Option2 = nullptr; // words and definitions exchanged
    QPushButton* Command1 = nullptr; // "OK"
};
