/*
 * Runs a modeless picker window: the drive box moves the folder tree, a change of folder refills
 * the file list, a click on a file loads it into the preview and into m_picture, and "Add This
 * Picture" hands m_picture to the worksheet window by way of the clipboard and closes.
 * m_fileFolder keeps the folder the list was filled from, so a click builds its path from that
 * folder rather than from the tree. Form_Load must run first: it sets the patterns, the starting
 * folder and the drive entry.
 */
#include "document/AddPic.h"

#include "document/QuizForm.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"
#include "platform/windows/FileFilter.h"
#include "platform/windows/ListBox.h"
#include "platform/windows/WizardLook.h"
#include "state/SharedState.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

using namespace WizardLook;

namespace {

// Used only when the picker was opened from the worksheet; otherwise m_patterns stays empty.
const QString kPictureFiles = QStringLiteral("*.jpg;*.bmp;*.wmf;*.gif;*.ico;*.dib");

} // namespace

AddPic::AddPic(QWidget* parent)
    : Form(parent)
{
    setWindowTitle(QStringLiteral("Add A Picture"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::toPxX(9360), Twips::toPxY(5040));
    setBackground(this, QColor(128, 255, 128));

    auto label = [this](const char* name, const QString& text, double left, double top) {
        QLabel* l = makeLabel(name, text, timesBold(12), this);
        placeTwips(l, left, top, 3000, 300);
        return l;
    };
    Label1 = label("Label1", QStringLiteral("File Location:"), 240, 180);
    Label2 = label("Label2", QStringLiteral("Pictures Available:"), 3480, 180);
    Label3 = label("Label3", QStringLiteral("Change Drive:"), 240, 3300);

    m_dirModel = new QFileSystemModel(this);
    // Folders only, without "." and "..": files are listed by File1, not by the tree.
    m_dirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // An empty root path lets the model reach every drive, so the drive box can point the tree
    // anywhere.
    m_dirModel->setRootPath(QString());
    Dir1 = named<QTreeView>("Dir1", this);
    Dir1->setModel(m_dirModel);
    Dir1->setHeaderHidden(true);
    // Column 0 is the name; the other columns (size, type, date) are hidden.
    for (int column = 1; column < m_dirModel->columnCount(); ++column)
        Dir1->hideColumn(column);
    placeTwips(Dir1, 240, 480, 3000, 2700);
    // Fires for a change of current folder made by a click, by the keyboard or by setDirPath.
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { Dir1_Change(); });

    Drive1 = named<QComboBox>("Drive1", this);
    for (const QFileInfo& drive : QDir::drives())
        Drive1->addItem(drive.absolutePath());
    placeTwips(Drive1, 240, 3600, 3000, 360);
    connect(Drive1, &QComboBox::activated, this, &AddPic::Drive1_Change);

    File1 = named<ListBox>("File1", this);
    // Keeps the order FileFilter::listedFiles gives.
    File1->setSortingEnabled(false);
    placeTwips(File1, 3480, 480, 2520, 4200);
    connect(File1, &ListBox::Click, this, [this] {
        if (const QListWidgetItem* chosen = File1->currentItem())
            File1_Click(chosen->text());
    });

    Image1 = named<QLabel>("Image1", this);
    Image1->setFrameShape(QFrame::Box);
    // The preview is stretched to its square box, whatever the picture's shape.
    Image1->setScaledContents(true);
    placeTwips(Image1, 6240, 480, 2880, 2880);
    Image1->hide();

    Command1 = makeButton("Command1", QStringLiteral("Add This Picture"), 12, this);
    placeTwips(Command1, 6240, 3600, 2880, 495);
    // Enabled by the first picture that loads, and not disabled again by a change of drive or
    // folder.
    Command1->setEnabled(false);
    connect(Command1, &QPushButton::clicked, this, &AddPic::Command1_Click);

    Command2 = makeButton("Command2", QStringLiteral("Cancel"), 12, this);
    placeTwips(Command2, 6240, 4200, 2880, 495);
    connect(Command2, &QPushButton::clicked, this, &AddPic::Command2_Click);
}

void AddPic::Form_Load()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2);
    }
    m_background = QPixmap::fromImage(Pictures::loadImage(QStringLiteral("kezback1.jpg")));
    if (shared().ClipArtFromWorksheet)
        m_patterns = FileFilter::patterns(kPictureFiles);
    // The folder list names the folder whose pictures the file list shows, on its drive.
    const QString images = ProgramFolder::file(QStringLiteral("images"));
    setDirPath(images);
    showFiles(images);
    // The root of the images folder (such as "C:/") is looked up among the drive entries; when it
    // is not there, the box keeps its first entry.
    const QString drive = QDir(images).rootPath();
    if (const int entry = Drive1->findText(drive); entry >= 0)
        Drive1->setCurrentIndex(entry);
}

void AddPic::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    if (m_background.isNull())
        return;
    QPainter painter(this);
    // The background picture is stretched over the whole window, on top of what the base class
    // painted.
    painter.drawPixmap(rect(), m_background);
}

QString AddPic::dirPath() const
{
    // Empty when the tree has no current folder; Dir1_Change then leaves the file list as it is.
    return m_dirModel->filePath(Dir1->currentIndex());
}

void AddPic::setDirPath(const QString& folder)
{
    const QModelIndex index = m_dirModel->index(folder);
    Dir1->setCurrentIndex(index);
    Dir1->scrollTo(index);
}

void AddPic::showFiles(const QString& folder)
{
    m_fileFolder = folder;
    File1->clear();
    // Regular files only: the read refuses a link that FilePlace does not follow, which would stand
    // in the list as a picture that cannot be opened.
    File1->addItems(FileFilter::listedFiles(folder, m_patterns));
}

void AddPic::Drive1_Change()
{
    setDirPath(Drive1->currentText());
    Image1->hide();
}

void AddPic::Dir1_Change()
{
    const QString folder = dirPath();
    if (!folder.isEmpty())
        showFiles(folder);
    Image1->hide();
}

void AddPic::File1_Click(const QString& fileName)
{
    // A picture that does not load leaves the preview, m_picture and the Add button as they were.
    const QImage picture = Pictures::load(m_fileFolder + QLatin1Char('/') + fileName);
    if (picture.isNull()) {
        MsgBox(QStringLiteral("\"%1\" could not be opened as a picture.").arg(fileName), MsgButtons::OK, QString(),
               MsgIcon::Exclamation);
        return;
    }
    Command1->setEnabled(true);
    m_picture = picture;
    Image1->setPixmap(QPixmap::fromImage(m_picture));
    Image1->show();
}

void AddPic::Command1_Click()
{
    // The clipboard is emptied first so that it holds only the picture; QuizForm::pastePicture
    // reads it back from there. With no worksheet window open, the picture is left on the
    // clipboard.
    Clipboard::clear();
    Clipboard::setPicture(m_picture);
    if (auto* worksheet = Form::find<QuizForm>())
        worksheet->pastePicture();
    Unload();
}

void AddPic::Command2_Click()
{
    Unload();
}
