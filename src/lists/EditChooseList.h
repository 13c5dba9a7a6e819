#pragma once

#include "platform/windows/Form.h"

#include <QImage>

class ListBox;
class QGroupBox;
class QPushButton;

// Picks the list to view or edit, modally over the management screen; the list editor then
// takes that screen's place.
class EditChooseList final : public Form
{
    Q_OBJECT

public:
    explicit EditChooseList(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load() override;

    void TheLists_Click();
    void Command1_Click();
    void Command2_Click();

    void LoadListNames();
    void DetectWordsOnlyList();

    QGroupBox* Frame2 = nullptr;     // "Choose a List to View or Edit"
    ListBox* TheLists = nullptr;     // the list names without prefix, over Frame2
    QPushButton* Command1 = nullptr; // "OK"
    QPushButton* Command2 = nullptr; // "Cancel"

    QImage m_background;
};
