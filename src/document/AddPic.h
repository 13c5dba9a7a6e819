#pragma once

#include "platform/windows/Form.h"

#include <QImage>
#include <QPixmap>

class ListBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

// The clip-art picker: browse for a picture, preview it, and paste it into the worksheet at the
// worksheet box's caret. Modeless; the worksheet window stays usable while it is open.
class AddPic final : public Form
{
    Q_OBJECT

public:
    explicit AddPic(QWidget* parent = nullptr);

    // The folder the file list shows.
    QString fileFolder() const { return m_fileFolder; }
    // The picture of the file clicked last (the preview's picture), at its own size.
    const QImage& picture() const { return m_picture; }

    void Drive1_Change();
    void Dir1_Change();
    void File1_Click(const QString& fileName);
    void Command1_Click();
    void Command2_Click();

    // Points the folder list at a folder, as a click in it does.
    void setDirPath(const QString& folder);

protected:
    void Form_Load() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showFiles(const QString& folder);
    QString dirPath() const;

    QLabel* Label1 = nullptr;               // "File Location:"
    QLabel* Label2 = nullptr;               // "Pictures Available:"
    QLabel* Label3 = nullptr;               // "Change Drive:"
    QTreeView* Dir1 = nullptr;              // the folders
    QFileSystemModel* m_dirModel = nullptr;
    ListBox* File1 = nullptr;               // the pictures of the folder
    QComboBox* Drive1 = nullptr;            // the drives
    QLabel* Image1 = nullptr;               // the preview
    QPushButton* Command1 = nullptr;        // "Add This Picture"
    QPushButton* Command2 = nullptr;        // "Cancel"

    QPixmap m_background;
    QString m_fileFolder;
    QStringList m_patterns;
    QImage m_picture;
};
