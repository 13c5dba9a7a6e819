#pragma once

#include "platform/windows/WizardStep.h"
#include "setup/LanguageBlanks.h"

#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The last wizard step of a worksheet: the fill-in blanks under the heading, the language of
// their captions and of the directions, and the directions, which may be kept as the new
// default of the activity in the language blanks file.
class GetBlanks final : public WizardStep
{
    Q_OBJECT

public:
    explicit GetBlanks(QWidget* parent = nullptr);

    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    // The teacher changed the directions (a key that changes them, a paste or a drop).
    void DirBox_Change();

protected:
    void Form_Load() override;

private:
    void layOut();
    void loadLanguages();
    void ApplyLanguage();
    void BuildHeadingBlanks();
    // False when the teacher is to change the directions first, or may try the save again (the
    // folder's lock refused it).
    bool saveDirections();
    // Where the directions of the language and activity chosen stand in the language file.
    static LanguageBlanks::DirectionsPlace directionsPlace();
    // Says once per load that the language file could not be read or is damaged.
    void reportLanguageFile(const QString& path);

    QLabel* Label1 = nullptr;          // "Select the blanks and the wording of the directions ..."
    std::array<QCheckBox*, 4> Check{}; // Check1 to Check4: "Name", "Date", "Class", "Period"
    QPushButton* Command3 = nullptr;   // "Change Language"
    QLabel* Label3 = nullptr;          // "Language:"
    QComboBox* Combo1 = nullptr;       // the languages
    QPushButton* Command4 = nullptr;   // "Edit Worksheet Directions"
    QLabel* Label2 = nullptr;          // "Worksheet Directions:"
    QPlainTextEdit* DirBox = nullptr;  // the directions
    QPushButton* Command2 = nullptr;   // "<<Back"
    QPushButton* Command1 = nullptr;   // "Continue>>"

    // The code of each entry of Combo1, by index; entry 0 is English.
    QStringList LanguageCodes;
    // Every line of the language blanks file.
    QStringList LangList;
    // The line of LangList that holds the directions shown; -1 when none is known.
    int DirectionsLine = -1;
    bool DirectionsEdited = false;
    QStringList m_reportedFiles;
};
