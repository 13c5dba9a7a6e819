#pragma once

#include "platform/windows/WizardStep.h"

class HandwritingStripView;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The Handwriting Practice option screen: whether each strip shows the word in tracing letters,
// the word typed and the definition typed, with a preview strip that follows the choice.
class HWPreviewForm final : public WizardStep
{
    Q_OBJECT

public:
    explicit HWPreviewForm(QWidget* parent = nullptr);

    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;

private:
    // Label3 at the left of Label2, reading "Typed Definition".
    void moveDefinitionLeft();

    QLabel* Label1 = nullptr;                // "Select the formatting options ..."
    QGroupBox* Frame1 = nullptr;             // "Preview:"
    HandwritingStripView* m_preview = nullptr; // the guide lines and the tracing letters TestLabel
    QLabel* Label2 = nullptr;                // "Typed Word"
    QLabel* Label3 = nullptr;                // "-- Typed Definition"
    QGroupBox* Frame2 = nullptr;             // "Options:"
    QCheckBox* Check1 = nullptr;             // "Show Tracing Letters"
    QCheckBox* Check2 = nullptr;             // "Show Typed Word"
    QCheckBox* Check3 = nullptr;             // "Show Typed Definition"
    QPushButton* Command1 = nullptr;         // "Continue>>"
    QPushButton* Command2 = nullptr;         // "<<Back"

    // Label3's left as laid out, where it returns beside a shown Label2 (pixels).
    int m_label3Left = 0;
};
