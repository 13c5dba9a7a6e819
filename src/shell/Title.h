#pragma once

#include "platform/windows/Form.h"

#include <QList>

class QLabel;
class QPushButton;
class QToolBar;

// The program's main screen: twelve activity buttons and the toolbar. Every load starts the
// program afresh (shipped defaults, settings, worksheets folder, word arrays, temporary files).
class Title final : public Form
{
    Q_OBJECT

public:
    explicit Title(QWidget* parent = nullptr);

private:
    void Form_Load() override;

    void Command1_Click(int index);
    void Toolbar1_ButtonClick(const QString& caption);

    void ArrangeScreen();
    // False when the program has been ended because the file could not be read.
    bool ReadSettingsFile();
    void EnsureWorksheetsFolder();
    void ClearWordArrays();
    void DeleteTempWorksheets();

    void openWorksheet();

    QLabel* Image1 = nullptr;     // the title picture
    QList<QPushButton*> Command1; // Command1(0) to Command1(11): the activities, by ActivityCode
    QToolBar* Toolbar1 = nullptr;
    QLabel* Label3 = nullptr;     // the copyright line
};
