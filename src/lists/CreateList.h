#pragma once

#include "platform/windows/Form.h"

#include <QImage>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog that starts a new list: its name, words only or not, and its language. Modal over
// the teacher-management screen; its OK hands over to the new-list window, which takes that
// screen's place.
class CreateList final : public Form
{
    Q_OBJECT

public:
    explicit CreateList(QWidget* parent = nullptr);

private:
    void Form_Load() override;
    void paintEvent(QPaintEvent* event) override;

    void Check1_Click(bool ticked);
    void Check2_Click(bool ticked);
    void Command2_Click();
    void Command1_Click();

    QLabel* Label1 = nullptr;        // "Type in the name of your new list:"
    QLineEdit* NewName = nullptr;
    QCheckBox* Check1 = nullptr;     // "Check here to make a words-only list (no definitions)"
    QCheckBox* Check2 = nullptr;     // "Check here to make a foreign language list"
    QComboBox* Combo1 = nullptr;     // the supported languages
    QPushButton* Command1 = nullptr; // "Cancel"
    QPushButton* Command2 = nullptr; // "OK"

    // The code of each language of Combo1 after its first entry, in file order.
    QStringList m_languageCodes;
    QImage m_background;
};
