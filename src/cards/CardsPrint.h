#pragma once

#include "platform/windows/WizardStep.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The print screen of flash cards and Concentration cards: the word and definition sizes, one
// font and the two captions, shown on a live preview card, then the sheets printed on "Print!".
class CardsPrint final : public WizardStep
{
    Q_OBJECT

public:
    explicit CardsPrint(QWidget* parent = nullptr);

    void WSize_Click(int index);
    void DSize_Click(int index);
    void cmbFontName_Click(int index);
    void Text3_Change();
    void Text4_Change();
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;

private:
    void FillFormatLists();
    void ShowIntroduction();
    void ReadCaptions();
    void HideDefinitionOptions();
    // Each prints every sheet and says so; false (after saying how far it got) when a sheet
    // could not be printed.
    bool PrintFlashCards();
    bool PrintConcentrationCards();

    QLabel* Label1 = nullptr;                 // the introduction
    QGroupBox* Frame2 = nullptr;              // Frame2(0): "Format Your Flash Cards Below"
    QLabel* Label3 = nullptr;                 // the white word half of the preview card
    QLabel* Label2 = nullptr;                 // the preview's word caption, "Word:"
    QLabel* WLabel = nullptr;                 // "Word" at the word size
    QLabel* Label5 = nullptr;                 // the white definition half
    QLabel* Label6 = nullptr;                 // the preview's definition caption, "Definition:"
    QLabel* DLabel = nullptr;                 // "Definition" at the definition size
    std::array<QLineEdit*, 4> Text1{};        // "Word Size:", "Definition Size:", "Word Label:", "Definition Label:"
    QLineEdit* Text2 = nullptr;               // Text2(0): "Font:"
    QComboBox* WSize = nullptr;               // WSize(0): "10" to "40"
    QComboBox* DSize = nullptr;               // DSize(1): "10" to "40"
    QComboBox* cmbFontName = nullptr;         // cmbFontName(0): the screen fonts
    QLineEdit* Text3 = nullptr;               // the word caption
    QLineEdit* Text4 = nullptr;               // the definition caption
    QPushButton* Command1 = nullptr;          // "Print!"
    QPushButton* Command2 = nullptr;          // "<<Back"
};
