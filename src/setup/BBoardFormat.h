#pragma once

#include "platform/windows/WizardStep.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The sign format: whether each sign shows the word, the definition or both, and the font and
// colour of each, with a live preview whose labels hold the choice.
class BBoardFormat final : public WizardStep
{
    Q_OBJECT

public:
    explicit BBoardFormat(QWidget* parent = nullptr);

    void FillFormatLists();
    void Check1_Click(int index);
    void cmbFontColor_Click(int index);
    void cmbFontName_Click(int index);
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;

private:
    // The preview label of a frame: the word (0) or the definition (1).
    QLabel* previewLabel(int index) const;
    // Puts the word's label, sized to its text, in the middle of the preview's top.
    void centreWordLabel();

    QGroupBox* Frame1 = nullptr;     // "Preview:"
    QLabel* WLabel = nullptr;        // "WORD"
    QLabel* DLabel = nullptr;        // "The definition will be printed here"
    std::array<QGroupBox*, 2> Frame2{};       // "The Word", "The Definition"
    std::array<QCheckBox*, 2> Check1{};       // captioned by Label3
    std::array<QLabel*, 2> Label3{};          // "Show Word", "Show Definition"
    std::array<QComboBox*, 2> cmbFontColor{}; // "Color:"
    std::array<QComboBox*, 2> cmbFontName{};  // "Font:"
    std::array<QLabel*, 2> m_colorCaption{};  // "Color:"
    std::array<QLabel*, 2> m_fontCaption{};   // "Font:"
    QPushButton* Command1 = nullptr; // "Continue>>"
    QPushButton* Command2 = nullptr; // "<<Back"
};
