#include "shell/Manager.h"

#include "lists/ListFile.h"
#include "lists/ListFormat.h"
#include "lists/TypedText.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "platform/windows/CaptionToolbar.h"
#include "platform/windows/LabelClick.h"
#include "platform/windows/Program.h"
#include "platform/windows/WizardLook.h"
#include "shell/AboutForm.h"
#include "shell/HelpPage.h"
#include "shell/SettingsFile.h"
#include "state/SharedState.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

#include <algorithm>
#include <array>

namespace {

using WizardLook::timesBold;

constexpr std::array<ToolbarButton, 4> ToolbarButtons{{
    {"Return to Main Screen", "Back to Title Screen", "toolbar/return-to-main.png"},
    {"Program Info", "About This Program", "toolbar/program-info.png"},
    {"Help", "How to Use this Program", "toolbar/help.png"},
    {"Quit", "Quit", "toolbar/quit.png"},
}};

struct Tab
{
    const char* caption;
    double points;
    QColor colour;
};

const std::array<Tab, 3> Tabs{{
    {"Common List Tasks", 14.25, QColor(0xC0, 0xC0, 0xFF)},
    {"Advanced List Options", 12, QColor(0xFF, 0xFF, 0xC0)},
    {"Program Options", 12, QColor(0xC0, 0xFF, 0xC0)},
}};

// In twips. The heading's top and the buttons' places inside their frames are the screen's own.
constexpr double HeadingWidth = 8355;
constexpr double HeadingTop = 1200;
constexpr double FrameWidth = 8745;
constexpr double FrameHeight = 4785;
constexpr double ButtonWidth = 5295;
constexpr double ButtonHeight = 600;
constexpr double FirstButtonTop = 360;
constexpr double ButtonPitch = 840;
constexpr double TabGap = 100;
// The black copy of the heading lies this far left of it and above it.
constexpr double ShadowLeft = 50;
constexpr double ShadowRise = 70;
// Between the heading's last line and the tabs where the screen is low, so that its letters that
// reach below the line ("g") stay off them.
constexpr double LowHeadingGap = 45;
// Around a tab's caption, in pixels.
constexpr QSize TabPadding(16, 4);
constexpr double StripHeight = 180;

QLabel* makeHeading(QAnyStringView name, const QColor& colour, QWidget* parent)
{
    QLabel* label = WizardLook::makeLabel(name, QStringLiteral("Tessivo Teacher Management"), timesBold(36), parent);
    label->setAlignment(Qt::AlignCenter);
    // Two lines when the name does not fit the box on one.
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QPushButton* makeFrameButton(QAnyStringView name, const QString& caption, QWidget* parent)
{
    return WizardLook::makeButton(name, caption, 15.75, parent);
}

} // namespace

Manager::Manager(QWidget* parent)
    : Form(parent)
{
    setWindowTitle(QStringLiteral("Tessivo Teacher Management"));
    setMaximisedFrame();
    WizardLook::setBackground(this, QColor(0x00, 0x00, 0x80));

    Image3 = WizardLook::named<QLabel>("Image3", this);
    Image3->setScaledContents(true);
    Image1 = WizardLook::named<QLabel>("Image1", this);
    Image1->setScaledContents(true);
    // The black copy lies behind the yellow heading; on a low screen the empty space above its
    // letters reaches over the thin picture under the toolbar.
    Label2 = makeHeading("Label2", Qt::black, this);
    Label1 = makeHeading("Label1", Qt::yellow, this);

    Toolbar1 = makeCaptionToolbar(this, ToolbarButtons, [this](const QString& caption) { Toolbar1_ButtonClick(caption); });

    const std::array<QFrame*, 3> frames{
        ListManFrame = WizardLook::named<QFrame>("ListManFrame", this),
        ListOptionsFrame = WizardLook::named<QFrame>("ListOptionsFrame", this),
        ProgOptionsFrame = WizardLook::named<QFrame>("ProgOptionsFrame", this),
    };
    for (int i = 0; i < int(Tabs.size()); ++i) {
        WizardLook::setBackground(frames[i], Tabs[i].colour);
        QLabel* tab = WizardLook::makeLabel(QStringLiteral("TLabel(%1)").arg(i), QString::fromLatin1(Tabs[i].caption),
                                            timesBold(Tabs[i].points), this);
        tab->setAlignment(Qt::AlignCenter);
        tab->setCursor(Qt::PointingHandCursor);
        WizardLook::setBackground(tab, Tabs[i].colour);
        onLabelClick(tab, [this, i] { TLabel_Click(i); });
        TLabel.append(tab);
    }

    Command1 = makeFrameButton("Command1", QStringLiteral("Create New Vocabulary List"), ListManFrame);
    Command4 = makeFrameButton("Command4", QStringLiteral("View / Edit Vocabulary List"), ListManFrame);
    Command2 = makeFrameButton("Command2", QStringLiteral("Delete Vocabulary List"), ListManFrame);
    Command10 = makeFrameButton("Command10", QStringLiteral("Link to Alternate Vocabulary List File"), ListOptionsFrame);
    Command8 = makeFrameButton("Command8", QStringLiteral("Backup Lists"), ListOptionsFrame);
    Command9 = makeFrameButton("Command9", QStringLiteral("Restore Backup Lists"), ListOptionsFrame);
    Command11 = makeFrameButton("Command11", QStringLiteral("Merge Word Lists"), ListOptionsFrame);
    Command12 = makeFrameButton("Command12", QStringLiteral("Create List from Existing Lists"), ListOptionsFrame);
    Command5 = makeFrameButton("Command5", QStringLiteral("Enable Auto ClipArt"), ProgOptionsFrame);
    QuitButton = makeFrameButton("QuitButton", QStringLiteral("Quit Management"), this);

    const std::array<std::pair<QPushButton*, void (Manager::*)()>, 10> clicks{{
        {Command1, &Manager::Command1_Click},
        {Command4, &Manager::Command4_Click},
        {Command2, &Manager::Command2_Click},
        {Command10, &Manager::Command10_Click},
        {Command8, &Manager::Command8_Click},
        {Command9, &Manager::Command9_Click},
        {Command11, &Manager::Command11_Click},
        {Command12, &Manager::Command12_Click},
        {Command5, &Manager::Command5_Click},
        {QuitButton, &Manager::QuitButton_Click},
    }};
    for (const auto& [button, click] : clicks)
        connect(button, &QPushButton::clicked, this, click);

    // Top to bottom in each frame.
    for (QFrame* frame : frames) {
        double top = FirstButtonTop;
        for (QPushButton* button : frame->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
            placeTwips(button, (FrameWidth - ButtonWidth) / 2, top, ButtonWidth, ButtonHeight);
            top += ButtonPitch;
        }
    }
}

void Manager::Form_Load()
{
    const double W = Twips::screenWidth();
    const double H = Twips::screenHeight();

    Image3->setPixmap(QPixmap::fromImage(Pictures::loadImage(QStringLiteral("mgrback.jpg"))));
    placeTwips(Image3, 0, 0, W, H);
    Image3->lower();

    const double toolbarBottom = Toolbar1->height() * Twips::perPixelY();
    Image1->setPixmap(QPixmap::fromImage(Pictures::loadImage(QStringLiteral("mgrstrip.png"))));
    placeTwips(Image1, 0, toolbarBottom, W, StripHeight);

    // The heading's lines end above the tabs: at the heading's own top where the screen has room,
    // higher on a low screen, but never higher than the strip's bottom, so that its lines stand
    // whole between the strip and the tabs; on the lowest screens the tabs and frames stand a
    // little lower. Of its black copy, which rises above it, only the empty space above its
    // letters may go under the strip.
    const double headingLeft = (W - HeadingWidth) / 2;
    const double headingHeight = Label1->heightForWidth(Twips::toPxX(HeadingWidth)) * Twips::perPixelY();
    const QFontMetricsF metrics(Label1->font());
    const double spaceAboveLetters =
        (metrics.ascent() + metrics.tightBoundingRect(Label1->text()).top()) * Twips::perPixelY();
    const double lowestHeadingTop =
        toolbarBottom + StripHeight + std::max(0.0, ShadowRise + Twips::perPixelY() - spaceAboveLetters);
    const double tabHeight = (TLabel[0]->sizeHint().height() + TabPadding.height()) * Twips::perPixelY();

    const double frameTop = std::max(0.33 * H, lowestHeadingTop + headingHeight + LowHeadingGap + tabHeight);
    const double frameLeft = (W - FrameWidth) / 2;
    for (QFrame* frame : {ListManFrame, ListOptionsFrame, ProgOptionsFrame})
        placeTwips(frame, frameLeft, frameTop, FrameWidth, FrameHeight);

    // Every tab stands on the frame at the first one's top, as high as the first one.
    const double tabTop = frameTop - tabHeight;
    double tabLeft = frameLeft;
    for (QLabel* tab : TLabel) {
        const double width = (tab->sizeHint().width() + TabPadding.width()) * Twips::perPixelX();
        placeTwips(tab, tabLeft, tabTop, width, tabHeight);
        tabLeft += width + TabGap;
    }
    TLabel_Click(0);

    const double headingTop = std::min(HeadingTop, tabTop - LowHeadingGap - headingHeight);
    placeTwips(Label1, headingLeft, headingTop, HeadingWidth, headingHeight);
    placeTwips(Label2, headingLeft - ShadowLeft, headingTop - ShadowRise, HeadingWidth, headingHeight);

    placeTwips(QuitButton, (W - ButtonWidth) / 2, frameTop + FrameHeight + 0.5 * ButtonHeight, ButtonWidth,
               ButtonHeight);

    // The picture itself is looked at by the title screen's next load.
    showAutoClipArt(SettingsFile::readAutoClipArtOn());
}

void Manager::TLabel_Click(int index)
{
    const std::array<QFrame*, 3> frames{ListManFrame, ListOptionsFrame, ProgOptionsFrame};
    for (int i = 0; i < int(frames.size()); ++i)
        frames[i]->setVisible(i == index);
}

// The list tools are windows of their own, modal over this one. The create-list dialog and the
// list editor's choice close this window when they hand over to the window that takes its place,
// so nothing of it is touched after they return.

void Manager::Command1_Click()
{
    Program::ShowModal(Program::Window::CreateList, this);
}

void Manager::Command4_Click()
{
    Program::ShowModal(Program::Window::EditChooseList, this);
}

void Manager::Command2_Click()
{
    Program::ShowModal(Program::Window::DeleteList, this);
}

void Manager::Command11_Click()
{
    Program::ShowModal(Program::Window::MergeForm, this);
}

void Manager::Command12_Click()
{
    SharedState& s = shared();
    s.NewListName.clear();
    QString offered;
    // A screen left while one of its boxes is open opens nothing more.
    while (!isUnloaded()) {
        s.NewListName = InputBox(QStringLiteral("Type in the name for your new vocabulary list."), {}, offered)
                            .value_or(QString());
        if (isUnloaded() || ListFormat::isBlank(s.NewListName))
            return;
        if (const auto refused = TypedText::refusal(s.NewListName, TypedText::Kind::ListName)) {
            MsgBox(*refused);
            offered = s.NewListName;
            continue;
        }
        if (!ListFile::ListNameExists(s.ListFilePath, s.NewListName)) {
            Program::ShowModal(Program::Window::BuildListForm, this);
            return;
        }
        MsgBox(QStringLiteral("The list name you typed already exists. Please choose another name for your new list."));
        offered.clear();
    }
}

void Manager::Command5_Click()
{
    if (shared().AutoClipArtOn) {
        if (const auto switched = SettingsFile::switchAutoClipArtOff();
            switched.outcome != TextFile::Outcome::Written) {
            MsgBox(SettingsFile::unwrittenMessage(switched), MsgButtons::OK, QStringLiteral("Error"));
            showAutoClipArt(SettingsFile::readAutoClipArtOn());
            return;
        }
        showAutoClipArt(false);
        MsgBox(QStringLiteral("Auto ClipArt has been disabled."));
        return;
    }

    FileDialogRequest request;
    request.title = QStringLiteral("Choose a picture to use with AutoClipArt");
    request.filter = QStringLiteral("Picture Files|*.jpg;*.gif;*.bmp;*.wmf");
    const auto picture = Dialogs::current().openFile(request);
    // A screen left while its file box is open changes nothing more.
    if (isUnloaded())
        return;
    if (!picture) {
        showAutoClipArt(false);
        return;
    }
    if (const auto refused = SettingsFile::unstorablePathMessage(*picture)) {
        MsgBox(*refused);
        showAutoClipArt(false);
        return;
    }
    if (const auto switched = SettingsFile::switchAutoClipArtOn(*picture);
        switched.outcome != TextFile::Outcome::Written) {
        MsgBox(SettingsFile::unwrittenMessage(switched), MsgButtons::OK, QStringLiteral("Error"));
        showAutoClipArt(SettingsFile::readAutoClipArtOn());
        return;
    }
    showAutoClipArt(true);
    MsgBox(QStringLiteral("Auto ClipArt has been enabled. This picture will now be automatically added to all of your "
                          "worksheets!"));
}

void Manager::showAutoClipArt(bool on)
{
    shared().AutoClipArtOn = on;
    Command5->setText(on ? QStringLiteral("Disable Auto ClipArt") : QStringLiteral("Enable Auto ClipArt"));
}

// The title screen is shown before this one goes, so that the program never runs without a window.
void Manager::QuitButton_Click()
{
    Program::ShowTitle();
    Unload();
}

void Manager::Toolbar1_ButtonClick(const QString& caption)
{
    if (caption == QLatin1String("Return to Main Screen")) {
        Program::ShowTitle();
        Unload();
    } else if (caption == QLatin1String("Program Info")) {
        auto* about = new AboutForm;
        about->ShowModal(this);
    } else if (caption == QLatin1String("Help")) {
        openHelpPage(true);
    } else if (caption == QLatin1String("Quit")) {
        Program::End();
    }
}
