#include "shell/Title.h"

#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"
#include "platform/files/FilePlace.h"
#include "platform/windows/CaptionToolbar.h"
#include "platform/windows/Program.h"
#include "platform/windows/WizardLook.h"
#include "platform/windows/WizardRoute.h"
#include "shell/AboutForm.h"
#include "shell/HelpPage.h"
#include "shell/Manager.h"
#include "shell/ProgramFiles.h"
#include "shell/SettingsFile.h"
#include "state/SharedState.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

#include <array>

using namespace WizardLook;

namespace {

// One activity button's caption and its grid cell, which ArrangeScreen turns into twips.
struct ActivityButton
{
    const char* caption;
    int column; // 0 = A, 1 = B
    int row;    // 1 at the top
};

// Index = the activity code the button sets.
constexpr std::array<ActivityButton, Activity::Count> ActivityButtons{{
    {"Flash Cards", 1, 2},
    {"Concentration Game", 1, 3},
    {"Bulletin Board Signs", 1, 4},
    {"CLOZE Fill-In Worksheet", 0, 2},
    {"Bingo Cards", 1, 1},
    {"BlackOut Worksheet", 0, 3},
    {"Vocabulary Color-In", 0, 5},
    {"Handwriting Practice", 1, 5},
    {"Dictionary Hunt", 1, 6},
    {"Spelling Quiz", 0, 1},
    {"Riddle BlackOut", 0, 4},
    {"Vocabulary Maze", 0, 6},
}};

// Toolbar1_ButtonClick matches these captions as written, including the doubled ampersand (Qt
// shows it as a single "&"), so a caption changed here must also change there.
constexpr std::array<ToolbarButton, 5> ToolbarButtons{{
    {"Open Worksheet", "Open a saved worksheet", "toolbar/open-worksheet.png"},
    {"Vocabulary Lists && Options", "Vocabulary List Tools and Program Options", "toolbar/vocabulary-lists.png"},
    {"Program Info", "About Tavrin Software's Tessivo", "toolbar/program-info.png"},
    {"Help", "Tessivo Help", "toolbar/help.png"},
    {"Quit", "Exit Program", "toolbar/quit.png"},
}};

// The activity buttons as designed, in twips.
constexpr double ButtonWidth = 4700;
// Each row's top lies 1.2 heights below the previous one, which leaves a 100-twip gap between
// rows.
constexpr double ButtonHeight = 500;
constexpr double Label3Left = 240;

} // namespace

Title::Title(QWidget* parent)
    : Form(parent)
{
    setWindowTitle(QStringLiteral("Tessivo!"));
    setMaximisedFrame();
    setBackground(this, QColor(0xFF, 0xFF, 0xC0));

    Image1 = named<QLabel>("Image1", this);
    Image1->setScaledContents(true);

    // The loop index is both the activity code the button sets and the number in its object name,
    // so Command1_Click can cast it straight to Activity::Code.
    for (int i = 0; i < Activity::Count; ++i) {
        QPushButton* button = makeButton(QStringLiteral("Command1(%1)").arg(i),
                                                     QString::fromLatin1(ActivityButtons[i].caption), 18, this);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1.append(button);
    }

    Toolbar1 = makeCaptionToolbar(this, ToolbarButtons, [this](const QString& caption) { Toolbar1_ButtonClick(caption); });

    Label3 = named<QLabel>("Label3", this, QStringLiteral("Tessivo \u00A9 Tavrin Software. All rights reserved."));
}

void Title::Form_Load()
{
    ArrangeScreen();
    ProgramFiles::supplyShippedDefaults(ProgramFolder::path());
    shared().FLCaller.clear();
    // On failure the program has already been ended and this form unloaded, so the folder and file
    // steps below must not run.
    if (!ReadSettingsFile())
        return;
    EnsureWorksheetsFolder();
    ClearWordArrays();
    DeleteTempWorksheets();
    // Uses ListFilePath, which only ReadSettingsFile sets, so this step must come after the
    // settings have been read.
    ProgramFiles::RemoveUnfinishedWrites(ProgramFolder::path(), shared().ListFilePath);
}

void Title::ArrangeScreen()
{
    const double screenW = Twips::screenWidth();
    const double screenH = Twips::screenHeight();
    const int toolbarPx = Toolbar1->sizeHint().height();
    // The bar is at least as wide as the screen, so it still spans the display when the form is
    // narrower.
    Toolbar1->setGeometry(0, 0, qMax(width(), Twips::toPxX(screenW)), toolbarPx);

    Image1->setPixmap(QPixmap::fromImage(Pictures::loadImage(QStringLiteral("keztitle.jpg"))));
    // The picture starts half a toolbar height down, converted from pixels to twips, and is sized
    // to the whole screen.
    placeTwips(Image1, 0, toolbarPx * Twips::perPixelY() / 2, screenW, screenH);
    Image1->lower();

    // 2.1 rather than 2.2 button widths: the pair sits a little right of the centre.
    const double columnA = (screenW - 2.1 * ButtonWidth) / 2;
    // Column B starts 1.2 button widths after column A, leaving a 940-twip gap. For a 19200-twip
    // screen: columnA = (19200 - 9870) / 2 = 4665 and column B = 10305.
    const double columnLeft[2] = {columnA, columnA + 1.2 * ButtonWidth};
    for (int i = 0; i < Activity::Count; ++i) {
        const ActivityButton& b = ActivityButtons[i];
        // Row 1 starts at 40% of the screen height. For a 14400-twip screen, row 1 is at 5760 and
        // row 6 at 5760 + 5 * 600 = 8760.
        const double top = 0.4 * screenH + (b.row - 1) * 1.2 * ButtonHeight;
        placeTwips(Command1[i], columnLeft[b.column], top, ButtonWidth, ButtonHeight);
    }

    Label3->adjustSize();
    // The label's pixel height is converted to twips so that its top can be set 2.5 label heights
    // above the bottom of the screen.
    const double labelHeight = Label3->height() * Twips::perPixelY();
    Label3->move(Twips::toPxX(Label3Left), Twips::toPxY(screenH - 2.5 * labelHeight));
}

bool Title::ReadSettingsFile()
{
    SharedState& s = shared();
    const auto values = SettingsFile::read(s.AutoClipArtPicture);
    // An empty result means the settings could not be read. The message then explains whether the
    // folder cannot be written to or files are missing.
    if (!values) {
        // Re-installing would not help a program folder that cannot be written.
        const QString folder = ProgramFolder::path();
        const QString why =
            ProgramFiles::SettingsCannotBeSupplied(folder)
                ? QStringLiteral("The program cannot change the files of its folder, %1. Please ask the person "
                                 "who installed the program to let you write to this folder.")
                      .arg(QDir::toNativeSeparators(folder))
                : QStringLiteral("Some required files cannot be found by the program. This could have been "
                                 "caused if the program's directory has been changed or if some files have "
                                 "been deleted. Please re-install the program to correct these errors.");
        // When FilePlace has a refusal message for the settings path, that message is shown
        // instead of either explanation.
        MsgBox(FilePlace::refusalMessage(SettingsFile::path()).value_or(why), MsgButtons::OK,
               QStringLiteral("Error!"));
        Program::End();
        Unload();
        return false;
    }
    // The three settings are copied into shared state only after a successful read, so a failed
    // read leaves them unchanged.
    s.ListFilePath = values->listFilePath;
    s.AutoClipArtOn = values->autoClipArtOn;
    s.AutoClipArtPicture = values->autoClipArtPicture;
    return true;
}

void Title::EnsureWorksheetsFolder()
{
    ProgramFiles::EnsureWorksheetsFolder(ProgramFolder::path());
}

void Title::ClearWordArrays()
{
    shared().clearWordArrays();
    shared().ClipArtFromWorksheet = false;
}

void Title::DeleteTempWorksheets()
{
    ProgramFiles::DeleteTempWorksheets(ProgramFolder::path());
}

void Title::Command1_Click(int index)
{
    // This cast is valid because ActivityButtons is indexed by activity code, so indices 0 to
    // Count - 1 are exactly the title screen's codes.
    shared().ActivityCode = static_cast<Activity::Code>(index);
    WizardRoute::showNext(WizardScreen::Title);
    Unload();
}

void Title::Toolbar1_ButtonClick(const QString& caption)
{
    if (caption == QLatin1String("Open Worksheet")) {
        openWorksheet();
    } else if (caption == QLatin1String("Vocabulary Lists && Options")) {
        // The manager window replaces the title screen; the title screen is unloaded rather than
        // hidden.
        auto* manager = new Manager;
        manager->Show();
        Unload();
    } else if (caption == QLatin1String("Program Info")) {
        auto* about = new AboutForm;
        // Program Info opens as a modal dialog over the title screen, so the title screen stays
        // loaded.
        about->ShowModal(this);
    } else if (caption == QLatin1String("Help")) {
        openHelpPage(false);
    } else if (caption == QLatin1String("Quit")) {
        // Quit ends the program without unloading the form first.
        Program::End();
    }
}

void Title::openWorksheet()
{
    FileDialogRequest request;
    // The filter is written as a description and a pattern separated by "|".
    request.filter = QStringLiteral("Activities (*.rtf)|*.rtf");
    request.startFolder = ProgramFolder::file(QStringLiteral("worksheets"));
    const auto chosen = Dialogs::current().openFile(request);
    // If the dialog is cancelled, the path, the activity code and the current screen are all left
    // unchanged.
    if (!chosen)
        return;
    // The path and the OpenedWorksheet code are both set before the quiz window is shown.
    shared().WorksheetFilePath = *chosen;
    shared().ActivityCode = Activity::OpenedWorksheet;
    Program::Show(Program::Window::QuizForm);
    Unload();
}
