/*
 * Drives the picture picker opened from a worksheet, and the copying of window pictures to the
 * clipboard, inside the program folder fixture. SetUp writes a temporary folder of sample files:
 * pictures of known sizes, a file with an upper-case suffix, a PNG and a text file, and a
 * subfolder. worksheet() loads a form whose text is "abcdef" with the caret at 3, so an added
 * picture lands at position 3. picturesIn reads the document back as image positions with their
 * shown sizes. The later tests copy a drawn widget, or a PersistentPicture, to the clipboard and
 * paste it into the worksheet.
 */
#include "document/AddPic.h"
#include "document/QuizForm.h"

#include "generation/ClipBoardModule.h"
#include "platform/Clipboard.h"
#include "platform/printing/PrinterBackends.h"
#include "platform/richtext/DocumentPictures.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RichTextView.h"
#include "state/SharedState.h"
#include "support/FileFaults.h"
#include "support/GuiKit.h"
#include "support/MetafileWriting.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// The picture sizes the document shows, in document order, with their positions.
QList<std::pair<int, QSize>> picturesIn(const QTextDocument& document)
{
    // Walks every fragment of every block and records each image fragment's position with the size
    // DocumentPictures gives for display, converted to a QSize.
    QList<std::pair<int, QSize>> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat())
                pictures.append({fragment.position(),
                                 DocumentPictures::displaySize(document, fragment.charFormat().toImageFormat())
                                     .toSize()});
        }
    return pictures;
}

QImage filled(int width, int height, const QColor& color)
{
    // RGB32 has no alpha channel, so every pixel is the fill colour.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

class PicturesTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // Clearing the clipboard keeps a picture left by an earlier test from reaching this one.
        Clipboard::clear();
        ASSERT_TRUE(m_pictures.isValid());
        ASSERT_TRUE(filled(900, 700, Qt::red).save(m_pictures.filePath(QStringLiteral("big.bmp"))));
        // The format is named outright for the file with the upper-case suffix.
        ASSERT_TRUE(filled(30, 20, Qt::blue).save(m_pictures.filePath(QStringLiteral("Small.BMP")), "BMP"));
        ASSERT_TRUE(filled(10, 10, Qt::green).save(m_pictures.filePath(QStringLiteral("apple.jpg"))));
        // The PNG is not among the picker's kinds and must not be listed.
        ASSERT_TRUE(filled(10, 10, Qt::green).save(m_pictures.filePath(QStringLiteral("photo.png"))));
        QFile notes(m_pictures.filePath(QStringLiteral("notes.txt")));
        // Opening the file for writing creates it empty: a file in the folder that is not a
        // picture.
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        // The subfolder and its sun.jpg serve the folder-change test.
        QDir(m_pictures.path()).mkdir(QStringLiteral("more"));
        ASSERT_TRUE(filled(50, 40, Qt::yellow).save(m_pictures.filePath(QStringLiteral("more/sun.jpg"))));
    }

    QuizForm* worksheet()
    {
        auto* form = new QuizForm;
        form->Load();
        form->QuizBox()->setText(QStringLiteral("abcdef"));
        // The caret sits between "abc" and "def".
        form->QuizBox()->setSelStart(3);
        return form;
    }

    AddPic* openPicker(QuizForm* form)
    {
        Gui::control<QToolButton>(form, "Clipart")->click();
        // The expectation only records a failure, so a null picker is still returned to the
        // caller.
        AddPic* picker = Form::find<AddPic>();
        EXPECT_NE(picker, nullptr);
        return picker;
    }

    static QStringList listed(AddPic* picker)
    {
        QStringList names;
        auto* list = Gui::control<QListWidget>(picker, "File1");
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }

    static QPushButton* addButton(AddPic* picker)
    {
        return Gui::control<QPushButton>(picker, "Command1");
    }

    static QLabel* preview(AddPic* picker) { return Gui::control<QLabel>(picker, "Image1"); }

    // The folder and everything written into it are removed when the fixture ends.
    QTemporaryDir m_pictures;
};

TEST_F(PicturesTest, PickerListsTheImagesFolderWithThePictureFilter)
{
    QuizForm* form = worksheet();
    AddPic* picker = openPicker(form);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Add A Picture"));
    EXPECT_EQ(QDir(picker->fileFolder()).canonicalPath(), QDir(file(QStringLiteral("images"))).canonicalPath());
    const QStringList names = listed(picker);
    EXPECT_FALSE(names.isEmpty());
    const QStringList kinds = {"jpg", "bmp", "wmf", "gif", "ico", "dib"};
    for (const QString& name : names)
        EXPECT_TRUE(kinds.contains(QFileInfo(name).suffix().toLower())) << name.toStdString();
    // Until a file is chosen, Add stays disabled and the preview stays hidden.
    EXPECT_FALSE(addButton(picker)->isEnabled());
    EXPECT_TRUE(preview(picker)->isHidden());

    picker->setDirPath(m_pictures.path());
    // The listing is sorted without regard to case, and it leaves out the PNG, the text file and
    // the subfolder.
    EXPECT_EQ(listed(picker), QStringList({"apple.jpg", "big.bmp", "Small.BMP"}));
}

// The list shows the folder's own picture files: no hidden file, and no link, which the read
// would refuse without a word where another account made it.
TEST_F(PicturesTest, PickerListsNoLinkAndNoHiddenFile)
{
    const QString apple = m_pictures.filePath(QStringLiteral("apple.jpg"));
    // Three extra files are made: a link created under another account, a link of this account's
    // own, and a hidden copy. None of them may appear in the list.
    makeLinkAs(TeacherB, apple, m_pictures.filePath(QStringLiteral("linked.jpg")));
    ASSERT_TRUE(QFile::link(apple, m_pictures.filePath(QStringLiteral("mine.jpg"))));
    ASSERT_TRUE(QFile::copy(apple, m_pictures.filePath(QStringLiteral("._apple.jpg"))));
    QuizForm* form = worksheet();
    AddPic* picker = openPicker(form);
    picker->setDirPath(m_pictures.path());
    EXPECT_EQ(listed(picker), QStringList({"apple.jpg", "big.bmp", "Small.BMP"}));
}

// "File Location:" names the folder whose pictures "Pictures Available:" lists, not the folder
// the program happened to start in.
TEST_F(PicturesTest, TheFolderListShowsTheFolderOfThePicturesListed)
{
    const QString startedIn = QDir::currentPath();
    // Starting in the root folder makes sure the picker cannot take its folder from the current
    // directory, which is restored as soon as the picker is open.
    ASSERT_TRUE(QDir::setCurrent(QDir::rootPath()));
    QuizForm* form = worksheet();
    AddPic* picker = openPicker(form);
    QDir::setCurrent(startedIn);
    auto* folders = Gui::control<QTreeView>(picker, "Dir1");
    const auto* model = qobject_cast<const QFileSystemModel*>(folders->model());
    ASSERT_NE(model, nullptr);
    const QString images = QDir(file(QStringLiteral("images"))).canonicalPath();
    EXPECT_EQ(QDir(model->filePath(folders->currentIndex())).canonicalPath(), images);
    EXPECT_EQ(QDir(picker->fileFolder()).canonicalPath(), images);
    // The drive box shows the root of the images folder's path.
    EXPECT_EQ(Gui::control<QComboBox>(picker, "Drive1")->currentText(), QDir(images).rootPath());
    EXPECT_FALSE(listed(picker).isEmpty());
}

TEST_F(PicturesTest, AddThisPicturePastesAtTheCaretAtItsOwnSizeAndKeepsItOnTheClipboard)
{
    QuizForm* form = worksheet();
    AddPic* picker = openPicker(form);
    // The QPointer becomes null if the picker is deleted after adding.
    QPointer<AddPic> alive(picker);
    picker->setDirPath(m_pictures.path());
    picker->File1_Click(QStringLiteral("big.bmp"));
    EXPECT_TRUE(addButton(picker)->isEnabled());
    EXPECT_TRUE(preview(picker)->isVisible());
    EXPECT_TRUE(preview(picker)->hasScaledContents()) << "the preview stretches the picture";

    addButton(picker)->click();
    const auto pictures = picturesIn(*form->QuizBox()->document());
    ASSERT_EQ(pictures.size(), 1);
    // The picture is inserted at caret 3 and takes one character position, so the caret moves on
    // to 4.
    EXPECT_EQ(pictures.first().first, 3);
    EXPECT_EQ(pictures.first().second, QSize(900, 700));
    EXPECT_EQ(form->QuizBox()->SelStart(), 4);

    // Adding the picture also leaves it on the clipboard.
    EXPECT_EQ(Clipboard::picture().size(), QSize(900, 700));
    form->QuizBox()->setSelStart(0);
    EXPECT_FALSE(Gui::control<QAction>(form, "mnuPaste")->isEnabled());
    // Adding closes the picker, which is either deleted or unloaded.
    EXPECT_TRUE(alive.isNull() || alive->isUnloaded());
}

// A metafile of 2 x 1 inches, as clip art, comes into the worksheet at 2 x 1 inches on paper: the
// worksheet laid out for the printer, at its dots per inch, gives the picture that much room.
TEST_F(PicturesTest, AMetafileOfTwoInchesByOnePrintsSo)
{
    using namespace MetafileWriting;
    QFile clip(m_pictures.filePath(QStringLiteral("wide.wmf")));
    ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
    // The window spans 2880 by 1440 units, and the placeable header sets 1440 units per inch,
    // which gives 2 by 1 inches. The 192 by 96 on screen is that size at 96 per inch.
    clip.write(metafile(window({0, 0}, {2880, 1440}) + brush(qRgb(255, 0, 0), 0) + rectangle({0, 0, 2880, 1440}), 1,
                        Placeable{{0, 0, 2880, 1440}, 1440}));
    clip.close();
    QuizForm* form = worksheet();
    form->QuizBox()->setText(QString());
    AddPic* picker = openPicker(form);
    picker->setDirPath(m_pictures.path());
    picker->File1_Click(QStringLiteral("wide.wmf"));
    addButton(picker)->click();
    ASSERT_EQ(picturesIn(*form->QuizBox()->document()), (QList<std::pair<int, QSize>>{{0, QSize(192, 96)}}));

    // The laying out is done on a clone, so the form's own document keeps its screen metrics.
    const std::unique_ptr<QTextDocument> printed(form->QuizBox()->document()->clone());
    RecordingPrinterBackend printer;
    printed->documentLayout()->setPaintDevice(printer.metricsDevice());
    printed->setPageSize(printer.printableSize(PrintOrientation::Portrait));
    const QTextLine line = printed->begin().layout()->lineAt(0);
    // Laid out with the printer's metrics, the line is about 2 inches wide and 1 inch high in
    // printer dots, within one dot.
    EXPECT_NEAR(line.naturalTextWidth(), 2 * Printer::DotsPerInch, 1);
    EXPECT_NEAR(line.ascent(), Printer::DotsPerInch, 1);
}

TEST_F(PicturesTest, AFileChosenByMouseOrKeyboardIsPreviewedAndAdded)
{
    const struct {
        const char* label;
        // A null name means the file is chosen by the keys alone.
        const char* clicked; // or none: the keys
        QList<Qt::Key> keys;
        QSize added;
    } cases[] = {
        {"a click", "Small.BMP", {}, QSize(30, 20)},
        {"Home and Down", nullptr, {Qt::Key_Home, Qt::Key_Down}, QSize(900, 700)},
        {"a first letter", nullptr, {Qt::Key_S}, QSize(30, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QuizForm* form = worksheet();
        AddPic* picker = openPicker(form);
        picker->setDirPath(m_pictures.path());
        auto* files = Gui::control<QListWidget>(picker, "File1");
        if (c.clicked)
            Gui::clickEntry(files, QString::fromUtf8(c.clicked));
        for (const Qt::Key key : c.keys)
            Gui::pressKey(files, key);
        EXPECT_TRUE(addButton(picker)->isEnabled());
        EXPECT_TRUE(preview(picker)->isVisible());

        addButton(picker)->click();
        const auto pictures = picturesIn(*form->QuizBox()->document());
        ASSERT_EQ(pictures.size(), 1);
        EXPECT_EQ(pictures.first().second, c.added);
        // Unloading here lets the next case open a fresh worksheet and picker.
        form->Unload();
    }
}

TEST_F(PicturesTest, ChangingFolderHidesThePreviewButAddsThePictureClickedBefore)
{
    QuizForm* form = worksheet();
    AddPic* picker = openPicker(form);
    picker->setDirPath(m_pictures.path());
    picker->File1_Click(QStringLiteral("Small.BMP"));
    // Changing folder hides the preview but keeps the earlier choice, so Add stays enabled.
    picker->setDirPath(m_pictures.filePath(QStringLiteral("more")));
    EXPECT_EQ(listed(picker), QStringList({"sun.jpg"}));
    EXPECT_TRUE(preview(picker)->isHidden());
    EXPECT_TRUE(addButton(picker)->isEnabled());

    addButton(picker)->click();
    const auto pictures = picturesIn(*form->QuizBox()->document());
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures.first().second, QSize(30, 20));
}

TEST_F(PicturesTest, ClipArtAddedInTheAnswerViewGoesIntoTheWorksheet)
{
    QuizForm* form = worksheet();
    // With the answer view shown, clip art must still go into the worksheet and not into the
    // answers.
    form->AnswerBox()->setText(QStringLiteral("key"));
    Gui::control<QToolButton>(form, "AnswersButton")->click();
    AddPic* picker = openPicker(form);
    picker->setDirPath(m_pictures.path());
    picker->File1_Click(QStringLiteral("apple.jpg"));
    addButton(picker)->click();
    EXPECT_EQ(picturesIn(*form->QuizBox()->document()).size(), 1);
    EXPECT_TRUE(picturesIn(*form->AnswerBox()->document()).isEmpty());
    EXPECT_TRUE(form->answerViewShown());
}

TEST_F(PicturesTest, FileThatIsNoPictureSaysSoAndAddsNothing)
{
    QuizForm* form = worksheet();
    AddPic* picker = openPicker(form);
    QFile broken(m_pictures.filePath(QStringLiteral("broken.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    picker->setDirPath(m_pictures.path());
    // The scripted OK answers the message that the unreadable file brings up.
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    picker->File1_Click(QStringLiteral("broken.jpg"));
    EXPECT_FALSE(addButton(picker)->isEnabled());
    EXPECT_TRUE(preview(picker)->isHidden());
}

TEST_F(PicturesTest, CancelAndBackToMainScreenCloseThePicker)
{
    QuizForm* form = worksheet();
    AddPic* picker = openPicker(form);
    // Command2 is the cancel button.
    Gui::control<QPushButton>(picker, "Command2")->click();
    EXPECT_TRUE(picker->isUnloaded());
    EXPECT_TRUE(picturesIn(*form->QuizBox()->document()).isEmpty());

    AddPic* second = openPicker(form);
    // Reopening creates a new picker, not the one that was unloaded.
    EXPECT_NE(second, picker);
    Gui::control<QAction>(form, "Back")->trigger();
    EXPECT_TRUE(second->isUnloaded());
}

TEST_F(PicturesTest, PasteMessageInsertsTheClipboardPictureReplacingTheSelection)
{
    QuizForm* form = worksheet();
    form->QuizBox()->setSelStart(1);
    form->QuizBox()->setSelLength(2);
    Clipboard::setPicture(filled(40, 30, Qt::magenta));
    // The selection "bc" is replaced by a single picture character, so 6 - 2 + 1 gives 5.
    form->pastePicture();
    EXPECT_EQ(form->QuizBox()->Text().size(), 5);
    const auto pictures = picturesIn(*form->QuizBox()->document());
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures.first(), std::make_pair(1, QSize(40, 30)));
    EXPECT_EQ(Clipboard::picture().size(), QSize(40, 30));
}

// --- The window picture on the clipboard ---------------------------------------------------------

class DrawnWindow : public QWidget
{
public:
    // With this attribute, show() makes the widget paintable without putting a window on screen.
    DrawnWindow() { setAttribute(Qt::WA_DontShowOnScreen); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(QRect(0, 0, 20, 20), Qt::darkGreen);
    }
};

// Gives a red 100 by 50 picture over a blue background. At 300 by 200, the copy shows the picture
// at the top left and blue everywhere else.
class KeepingWindow : public QWidget, public PersistentPicture
{
public:
    KeepingWindow()
    {
        setAttribute(Qt::WA_DontShowOnScreen);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::blue);
        setPalette(p);
        m_picture = filled(100, 50, Qt::red);
    }
    QImage persistentPicture() const override { return m_picture; }

private:
    QImage m_picture;
};

TEST_F(PicturesTest, WindowPictureIsItsDrawingAtTheInnerSize)
{
    DrawnWindow window;
    window.resize(627, 119);
    window.show();
    // The text is there to show that copying the picture replaces it.
    Clipboard::setText(QStringLiteral("replaced"));
    ClipBoardModule::CopyFormPictureToClipboard(&window);
    const QImage copied = Clipboard::picture();
    EXPECT_EQ(copied.size(), QSize(627, 119));
    // The dark green square covers only the top-left 20 by 20 pixels, and the rest is white.
    EXPECT_EQ(copied.pixelColor(5, 5), QColor(Qt::darkGreen));
    EXPECT_EQ(copied.pixelColor(600, 100), QColor(Qt::white));
    EXPECT_FALSE(Clipboard::hasText());
}

TEST_F(PicturesTest, WindowWithAPersistentPictureGivesThatPicture)
{
    KeepingWindow window;
    window.resize(300, 200);
    window.show();
    ClipBoardModule::CopyFormPictureToClipboard(&window);
    const QImage copied = Clipboard::picture();
    EXPECT_EQ(copied.size(), QSize(300, 200));
    EXPECT_EQ(copied.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(copied.pixelColor(200, 150), QColor(Qt::blue));

    // Pasted into the worksheet at the caret.
    QuizForm* form = worksheet();
    form->pastePicture();
    const auto pictures = picturesIn(*form->QuizBox()->document());
    ASSERT_EQ(pictures.size(), 1);
    // The picture is pasted at caret 3, at the window's full size.
    EXPECT_EQ(pictures.first(), std::make_pair(3, QSize(300, 200)));
}

TEST_F(PicturesTest, WindowWithoutAnInnerAreaLeavesTheClipboardAlone)
{
    DrawnWindow window;
    // The window is never shown and has zero size, so no picture is made and the text stays on the
    // clipboard.
    window.resize(0, 0);
    Clipboard::setText(QStringLiteral("kept"));
    ClipBoardModule::CopyFormPictureToClipboard(&window);
    EXPECT_EQ(Clipboard::text(), QStringLiteral("kept"));
}

} // namespace
