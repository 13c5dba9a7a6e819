#include "document/AddPic.h"

#include "document/QuizForm.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/FileFilter.h"
#include "platform/Pictures.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"
#include "platform/WizardLook.h"
#include "state/SharedState.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

namespace {

const QString kPictureFiles = QStringLiteral("*.jpg;*.bmp;*.wmf;*.gif;*.ico;*.dib");

QFont controlFont()
{
    return WizardLook::timesBold(12);
}

} // namespace

AddPic::AddPic(QWidget* parent)
    : Form(parent)
{
    setWindowTitle(QStringLiteral("Add A Picture"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::toPxX(9360), Twips::toPxY(5040));
    setAutoFillBackground(true);
    QPalette green = palette();
    green.setColor(QPalette::Window, QColor(128, 255, 128));
    setPalette(green);

    auto label = [this](const char* name, const QString& text, double left, double top) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setFont(controlFont());
        l->setGeometry(Twips::toPx(left, top, 3000, 300));
        return l;
    };
    m_label1 = label("Label1", QStringLiteral("File Location:"), 240, 180);
    m_label2 = label("Label2", QStringLiteral("Pictures Available:"), 3480, 180);
    m_label3 = label("Label3", QStringLiteral("Change Drive:"), 240, 3300);

    m_dirModel = new QFileSystemModel(this);
    m_dirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_dirModel->setRootPath(QString());
    m_dir1 = new QTreeView(this);
    m_dir1->setObjectName(QStringLiteral("Dir1"));
    m_dir1->setModel(m_dirModel);
    m_dir1->setHeaderHidden(true);
    for (int column = 1; column < m_dirModel->columnCount(); ++column)
        m_dir1->hideColumn(column);
    m_dir1->setGeometry(Twips::toPx(240, 480, 3000, 2700));
    connect(m_dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { Dir1_Change(); });

    m_drive1 = new QComboBox(this);
    m_drive1->setObjectName(QStringLiteral("Drive1"));
    for (const QFileInfo& drive : QDir::drives())
        m_drive1->addItem(drive.absolutePath());
    m_drive1->setGeometry(Twips::toPx(240, 3600, 3000, 360));
    connect(m_drive1, &QComboBox::activated, this, &AddPic::Drive1_Change);

    m_file1 = new QListWidget(this);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setSortingEnabled(false);
    m_file1->setGeometry(Twips::toPx(3480, 480, 2520, 4200));
    connect(m_file1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { File1_Click(item->text()); });

    m_image1 = new QLabel(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setFrameShape(QFrame::Box);
    m_image1->setScaledContents(true);
    m_image1->setGeometry(Twips::toPx(6240, 480, 2880, 2880));
    m_image1->hide();

    m_command1 = new QPushButton(QStringLiteral("Add This Picture"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setFont(controlFont());
    m_command1->setGeometry(Twips::toPx(6240, 3600, 2880, 495));
    m_command1->setEnabled(false);
    connect(m_command1, &QPushButton::clicked, this, &AddPic::Command1_Click);

    m_command2 = new QPushButton(QStringLiteral("Cancel"), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command2->setFont(controlFont());
    m_command2->setGeometry(Twips::toPx(6240, 4200, 2880, 495));
    connect(m_command2, &QPushButton::clicked, this, &AddPic::Command2_Click);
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
    setDirPath(QDir::currentPath());
    showFiles(ProgramFolder::file(QStringLiteral("images")));
}

void AddPic::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    if (m_background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
}

QString AddPic::dirPath() const
{
    return m_dirModel->filePath(m_dir1->currentIndex());
}

void AddPic::setDirPath(const QString& folder)
{
    const QModelIndex index = m_dirModel->index(folder);
    m_dir1->setCurrentIndex(index);
    m_dir1->scrollTo(index);
}

void AddPic::showFiles(const QString& folder)
{
    m_fileFolder = folder;
    m_file1->clear();
    QDir dir(folder);
    dir.setNameFilters(m_patterns);
    m_file1->addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void AddPic::Drive1_Change()
{
    setDirPath(m_drive1->currentText());
    m_image1->hide();
}

void AddPic::Dir1_Change()
{
    const QString folder = dirPath();
    if (!folder.isEmpty())
        showFiles(folder);
    m_image1->hide();
}

void AddPic::File1_Click(const QString& fileName)
{
    const QImage picture = Pictures::load(m_fileFolder + QLatin1Char('/') + fileName);
    if (picture.isNull()) {
        MsgBox(QStringLiteral("\"%1\" could not be opened as a picture.").arg(fileName), MsgButtons::OK, QString(),
               MsgIcon::Exclamation);
        return;
    }
    m_command1->setEnabled(true);
    m_picture = picture;
    m_image1->setPixmap(QPixmap::fromImage(m_picture));
    m_image1->show();
}

void AddPic::Command1_Click()
{
    Clipboard::clear();
    Clipboard::setPicture(m_picture);
    if (auto* worksheet = Form::find<QuizForm>())
        worksheet->PastePicture();
    Unload();
}

void AddPic::Command2_Click()
{
    Unload();
}
