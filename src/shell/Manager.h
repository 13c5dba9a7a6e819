#pragma once

#include "platform/files/FileReplacement.h"
#include "platform/windows/Form.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace ListBackup {
struct Copy;
}

class QFrame;
class QLabel;
class QPushButton;
class QToolBar;

// The teacher-management screen: three tabs of list tools and program options under a toolbar.
// The list tools are windows of their own, modal over this one; the file-level commands (link,
// backup, restore) and the AutoClipArt switch are its own (ManagerListFile.cpp holds the first
// three).
class Manager final : public Form
{
    Q_OBJECT

public:
    explicit Manager(QWidget* parent = nullptr);

private:
    void Form_Load() override;

    void TLabel_Click(int index);
    void Command1_Click();
    void Command4_Click();
    void Command2_Click();
    void Command10_Click();
    void Command8_Click();
    void Command9_Click();
    void Command11_Click();
    void Command12_Click();
    void Command5_Click();
    void QuitButton_Click();
    void Toolbar1_ButtonClick(const QString& caption);

    // Command5's caption and AutoClipArtOn.
    void showAutoClipArt(bool on);

    // Backup and Restore: the list file's lines copied to the backup or back, after a question.
    struct LinesCopy
    {
        QString title;
        QString question;
        QString from;
        QString to;
        // What a target that is there keeps: its own access, or no more than the source's too.
        FileReplacement::CopyOf::Replaced replaced;
        // The error to show instead of copying the source as read, or nullopt.
        std::function<std::optional<QString>(const ListBackup::Copy&)> refusal;
        QString losesLists; // the second question, when the copy would leave no list anywhere
        QString unwritten;
        QString doneTitle;
        QString done;
    };
    void copyLines(const LinesCopy& copying);

    QLabel* Image3 = nullptr;                // the background picture
    QLabel* Label2 = nullptr;                // the heading's black shadow
    QLabel* Label1 = nullptr;                // "Tessivo Teacher Management"
    QToolBar* Toolbar1 = nullptr;
    QLabel* Image1 = nullptr;                // the thin picture under the toolbar
    QList<QLabel*> TLabel;                   // the three tab labels
    QFrame* ListManFrame = nullptr;          // "Common List Tasks"
    QFrame* ListOptionsFrame = nullptr;      // "Advanced List Options"
    QFrame* ProgOptionsFrame = nullptr;      // "Program Options"
    QPushButton* Command1 = nullptr;         // "Create New Vocabulary List"
    QPushButton* Command4 = nullptr;         // "View / Edit Vocabulary List"
    QPushButton* Command2 = nullptr;         // "Delete Vocabulary List"
    QPushButton* Command10 = nullptr;        // "Link to Alternate Vocabulary List File"
    QPushButton* Command8 = nullptr;         // "Backup Lists"
    QPushButton* Command9 = nullptr;         // "Restore Backup Lists"
    QPushButton* Command11 = nullptr;        // "Merge Word Lists"
    QPushButton* Command12 = nullptr;        // "Create List from Existing Lists"
    QPushButton* Command5 = nullptr;         // "Enable Auto ClipArt" or "Disable Auto ClipArt"
    QPushButton* QuitButton = nullptr;       // "Quit Management"
};
