/*
 * Runs the worksheet window: a maximised form with a menu bar, a toolbar of four buttons and a
 * formatting bar, and two rich text boxes, the worksheet and its answer key, of which one view
 * shows at a time. The formatting bar and the Edit menu act on whichever box is visible, found by
 * whether the worksheet view is hidden. Only the worksheet box's selection changes flow back into
 * the bar's boxes and the Edit menu's items. The File menu opens, saves and prints through the
 * dialogs, the boxes' own file calls and the shared printer.
 */
#include "document/QuizForm.h"

#include "document/AddPic.h"
#include "document/FormattingBar.h"
#include "document/WorksheetFiles.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/Twips.h"
#include "platform/files/FilePlace.h"
#include "platform/files/FileReplacement.h"
#include "platform/printing/Printer.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RichTextView.h"
#include "platform/windows/Program.h"
#include "platform/windows/TextBox.h"
#include "platform/windows/WizardLook.h"
#include "shell/HelpPage.h"
#include "state/SharedState.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// In twips; it sets the toolbar's height and is taken off the worksheet box's height in
// Form_Resize.
constexpr double kToolbarHeight = 870;
constexpr double kBoxLeft = -30;
// The box starts 30 twips left of the client area and 30 twips above the toolbar's bottom edge.
constexpr double kBoxTop = 840;

const QString kWorksheetFilter = QStringLiteral("Worksheets (*.rtf)|*.rtf");

const QString kTimes = QStringLiteral("Times New Roman");

QFont captionFont()
{
    return WizardLook::timesBold(12, true);
}

QFont styleButtonFont(bool italic, bool underline)
{
    using namespace WizardLook;
    return font(kTimes, 9.75, Bold | (italic ? Italic : Plain) | (underline ? Underline : Plain));
}

} // namespace

QuizForm::QuizForm(QWidget* parent)
    : Form(parent)
{
    setWindowTitle(Dialogs::programTitle());
    // A window of no size is never mapped; start from the screen's size, then maximise.
    if (auto* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    WizardLook::setBackground(this, QColor(0, 0, 255));

    // The two boxes hold the documents; their views are made after the toolbar, in m_client.
    m_quizBox = WizardLook::named<RichTextBox>("QuizBox", this);
    m_answerBox = WizardLook::named<RichTextBox>("AnswerBox", this);

    // The menu bar sits in the layout's menu slot and m_client fills the rest; the toolbar and the
    // views are placed in m_client by hand, not by a layout.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menuBar = new QMenuBar(this);
    WizardLook::useDesktopColours(m_menuBar);
    layout->setMenuBar(m_menuBar);
    m_client = new QWidget(this);
    layout->addWidget(m_client);

    buildMenus();
    buildToolbar();

    m_quizView = WizardLook::named<RichTextView>("QuizBoxView", m_client, m_quizBox);
    m_quizBox->document()->setDefaultFont(WizardLook::font(kTimes, 12));
    WizardLook::placeTwips(m_quizView, kBoxLeft, kBoxTop, 9000, 6000);
    // The Edit menu pops up on the release of the right button, not on its press.
    m_quizView->setContextMenuPolicy(Qt::PreventContextMenu);
    // The viewport gets the mouse events, so the filter sits on it; see eventFilter.
    m_quizView->viewport()->installEventFilter(this);

    m_answerView = WizardLook::named<RichTextView>("AnswerBoxView", m_client, m_answerBox);
    m_answerBox->document()->setDefaultFont(WizardLook::font(kTimes, 14.25));
    // Hidden at the start; answerViewShown tests that the worksheet view is hidden.
    m_answerView->hide();

    // Only the worksheet box reports selection changes; the answer box's changes never update the
    // bar.
    connect(m_quizBox, &RichTextBox::selectionChanged, this, &QuizForm::QuizBox_SelChange);
}

QuizForm::~QuizForm() = default;

void QuizForm::buildMenus()
{
    auto* fileMenu = m_menuBar->addMenu(QStringLiteral("File"));
    fileMenu->setObjectName(QStringLiteral("Go"));
    // Names each action, ties it to its handler and returns it, so the Edit items can be kept for
    // QuizBox_SelChange to enable.
    auto add = [this](QMenu* menu, const QString& text, const char* name, void (QuizForm::*handler)()) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    add(fileMenu, QStringLiteral("Open File"), "OP", &QuizForm::OP_Click);
    add(fileMenu, QStringLiteral("Save File"), "SA", &QuizForm::SA_Click);
    fileMenu->addSeparator();
    add(fileMenu, QStringLiteral("Print Worksheet"), "PR", &QuizForm::PR_Click);
    add(fileMenu, QStringLiteral("Print Answer Key"), "PRA", &QuizForm::PRA_Click);
    fileMenu->addSeparator();
    add(fileMenu, QStringLiteral("Back to Main Screen"), "Back", &QuizForm::Back_Click);
    add(fileMenu, QStringLiteral("Quit"), "Quit", &QuizForm::Quit_Click);

    mnuEdit = m_menuBar->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuCut = add(mnuEdit, QStringLiteral("Cu&t"), "mnuCut", &QuizForm::mnuCut_Click);
    mnuCopy = add(mnuEdit, QStringLiteral("&Copy"), "mnuCopy", &QuizForm::mnuCopy_Click);
    mnuPaste = add(mnuEdit, QStringLiteral("&Paste"), "mnuPaste", &QuizForm::mnuPaste_Click);
    mnuDelete = add(mnuEdit, QStringLiteral("&Delete"), "mnuDelete", &QuizForm::mnuDelete_Click);
    mnuEdit->addSeparator();
    mnuSelectAll = add(mnuEdit, QStringLiteral("&Select All"), "mnuSelectAll", &QuizForm::mnuSelectAll_Click);

    auto* helpMenu = m_menuBar->addMenu(QStringLiteral("Help"));
    helpMenu->setObjectName(QStringLiteral("Help"));
    add(helpMenu, QStringLiteral("Help"), "Hlp", &QuizForm::Hlp_Click);
    add(helpMenu, QStringLiteral("About This Program"), "About", &QuizForm::About_Click);
}

void QuizForm::buildToolbar()
{
    Toolbar1 = WizardLook::named<QWidget>("Toolbar1", m_client);
    WizardLook::useDesktopColours(Toolbar1);
    Toolbar1->setFixedHeight(Twips::toPxY(kToolbarHeight));
    auto* row = new QHBoxLayout(Toolbar1);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(2);

    // The object name and text are both the caption. The click passes the button's text at click
    // time, so the Answers button sends "Answers" or "Worksheet" according to what showAnswerView
    // and showWorksheetView last set.
    auto addButton = [this, row](const QString& caption, const QString& tip, const char* picture) {
        auto* button = WizardLook::named<QToolButton>(caption, Toolbar1);
        button->setText(caption);
        button->setToolTip(tip);
        button->setIcon(QIcon(QPixmap::fromImage(
            Pictures::loadImage(QStringLiteral("toolbar/%1.png").arg(QLatin1String(picture))))));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        row->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, button] { Toolbar1_ButtonClick(button->text()); });
        return button;
    };
    m_clipartButton = addButton(QStringLiteral("Clipart"), QStringLiteral("Add Clipart"), "clipart");
    m_quickWordButton = addButton(QStringLiteral("QuickWord"), QStringLiteral("Open in Your Word Processor"),
                                  "quickword");
    m_answersButton = addButton(QStringLiteral("Answers"), QStringLiteral("View Answer Sheet/Worksheet"),
                                "answers");
    // named gave it "Answers"; its text later switches between "Answers" and "Worksheet" while
    // this name stays.
    m_answersButton->setObjectName(QStringLiteral("AnswersButton"));
    // Checked exactly while the answer view shows.
    m_answersButton->setCheckable(true);
    m_quitButton = addButton(QStringLiteral("Quit"), QStringLiteral("Quit"), "quit");

    auto* bar = WizardLook::named<QWidget>("FormattingBar", Toolbar1);
    auto* grid = new QGridLayout(bar);
    grid->setContentsMargins(4, 0, 4, 0);
    grid->setVerticalSpacing(0);
    // Each caption box spans the controls it names, and is never narrower than its caption.
    auto caption = [bar, grid](const QString& text, int column, int span) {
        QLineEdit* box = TextBox::makeCaption(text, bar);
        box->setFont(captionFont());
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(text));
        // Ignored horizontally, so the caption takes the width of the columns it spans rather than
        // deciding them; the minimum width keeps the caption readable.
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        grid->addWidget(box, 0, column, 1, span);
    };
    auto combo = [this, bar, grid](const char* name, int column, int characters, void (QuizForm::*handler)()) {
        auto* box = WizardLook::named<QComboBox>(name, bar);
        box->setEditable(true);
        // Typed text is never added to the list.
        box->setInsertPolicy(QComboBox::NoInsert);
        // Without a length, as wide as its entries.
        if (characters > 0) {
            box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            box->setMinimumContentsLength(characters);
        } else {
            box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        }
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        grid->addWidget(box, 1, column);
        // Only a choice from the list acts, not typing.
        connect(box, &QComboBox::activated, this, handler);
        return box;
    };
    auto button = [this, bar, grid](const char* name, const QString& text, int column, const QFont& font,
                                    void (QuizForm::*handler)()) {
        auto* b = WizardLook::named<QPushButton>(name, bar, text);
        b->setFont(font);
        // 24 pixels, so the three style buttons and three align buttons each fill one narrow
        // column.
        b->setFixedWidth(24);
        grid->addWidget(b, 1, column);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };

    caption(QStringLiteral("Color:"), 0, 1);
    // Four short names, leaving the room to the font box.
    cmbFontColor = combo("cmbFontColor", 0, 0, &QuizForm::cmbFontColor_Click);
    caption(QStringLiteral("Font:"), 1, 1);
    cmbFontName = combo("cmbFontName", 1, 14, &QuizForm::cmbFontName_Click);
    // The font box takes what room the toolbar has, up to the width of its longest family.
    cmbFontName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Column 1 takes any extra width the grid gets, up to the maximum that fitFontBoxToFamilies
    // sets.
    grid->setColumnStretch(1, 1);
    caption(QStringLiteral("Size:"), 2, 1);
    cmbFontSize = combo("cmbFontSize", 2, 3, &QuizForm::cmbFontSize_Click);
    caption(QStringLiteral("Style:"), 3, 3);
    BoldButton = button("BoldButton", QStringLiteral("B"), 3, styleButtonFont(false, false), &QuizForm::BoldButton_Click);
    ItalicButton =
        button("ItalicButton", QStringLiteral("I"), 4, styleButtonFont(true, false), &QuizForm::ItalicButton_Click);
    UnderlineButton = button("UnderlineButton", QStringLiteral("U"), 5, styleButtonFont(false, true),
                               &QuizForm::UnderlineButton_Click);
    caption(QStringLiteral("Align:"), 6, 3);
    Command3 = button("Command3", QStringLiteral("<"), 6, styleButtonFont(false, false), &QuizForm::Command3_Click);
    Command2 = button("Command2", QStringLiteral("C"), 7, styleButtonFont(false, false), &QuizForm::Command2_Click);
    Command1 = button("Command1", QStringLiteral(">"), 8, styleButtonFont(false, false), &QuizForm::Command1_Click);
    // The bar gets the row's spare width; the trailing stretch takes what the bar's maximum width
    // leaves over.
    row->addWidget(bar, 1);
    row->addStretch();
}

bool QuizForm::answersEnabled() const
{
    // Also decides whether SA_Click saves an answer key beside the worksheet.
    return m_answersButton->isEnabled();
}

void QuizForm::setAnswersEnabled(bool enabled)
{
    m_answersButton->setEnabled(enabled);
}

bool QuizForm::answerViewShown() const
{
    // showAnswerView and showWorksheetView keep the two views opposite, so a hidden worksheet view
    // means the answer view shows.
    return m_quizView->isHidden();
}

RichTextBox* QuizForm::visibleBox() const
{
    return answerViewShown() ? m_answerBox : m_quizBox;
}

RichTextView* QuizForm::visibleView() const
{
    return answerViewShown() ? m_answerView : m_quizView;
}

void QuizForm::focusVisibleBox()
{
    visibleView()->setFocus();
}

void QuizForm::pastePicture()
{
    // Read back from the clipboard, where AddPic put it; it always goes into the worksheet box,
    // even while the answer key shows. Nothing happens when the clipboard holds no picture.
    const QImage picture = Clipboard::picture();
    if (!picture.isNull())
        m_quizBox->insertPicture(picture);
}

// --- Load, resize, leaving ---------------------------------------------------------------------

void QuizForm::Form_Load()
{
    // Filled first: each fill applies its default to the worksheet box, and a handed-over
    // worksheet loaded after it then shows its own formatting in the boxes through
    // QuizBox_SelChange.
    fillFormatLists();
    if (shared().ActivityCode == Activity::OpenedWorksheet)
        loadHandedOverFile();
}

void QuizForm::fillFormatLists()
{
    cmbFontColor->addItems(FormattingBar::colorNames());
    cmbFontColor->setCurrentIndex(0);
    // Black, entry 0, goes to the visible box; cmbFontColor_Click also shows the window.
    cmbFontColor_Click();

    cmbFontName->addItems(Fonts::screenFonts());
    fitFontBoxToFamilies();
    cmbFontName->setCurrentIndex(0);
    cmbFontName_Click();
    // The box then shows "Courier New" while the font applied is the first family listed.
    cmbFontName->setEditText(QStringLiteral("Courier New"));

    cmbFontSize->addItems(FormattingBar::sizeEntries());
    // Entry 1 of the text-sorted list "10", "12", "14", ... is "12", so 12 pt is applied.
    cmbFontSize->setCurrentIndex(1);
    cmbFontSize_Click();
}

void QuizForm::fitFontBoxToFamilies()
{
    // Family names that differ only late ("DejaVu Sans Condensed", "DejaVu Serif Condensed") are
    // told apart only when shown whole: the list always, the box where the toolbar has the room.
    QAbstractItemView* list = cmbFontName->view();
    // Widest entry plus the scroll bar plus the frame on both sides.
    list->setMinimumWidth(list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width()
                          + 2 * list->frameWidth());
    int longest = 0;
    for (int i = 0; i < cmbFontName->count(); ++i)
        longest = std::max(longest, cmbFontName->fontMetrics().horizontalAdvance(cmbFontName->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(cmbFontName);
    option.editable = cmbFontName->isEditable();
    // The style adds the frame and arrow to the longest family's width, giving the width that
    // shows it whole.
    const int whole = cmbFontName->style()
                          ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(longest, cmbFontName->height()), cmbFontName)
                          .width();
    // Never below the hint of 14 characters set in buildToolbar.
    const int grown = std::max(whole, cmbFontName->sizeHint().width());
    cmbFontName->setMaximumWidth(grown);
    // The bar grows by what the font box grows, no more: the rest of the toolbar stays empty.
    QWidget* bar = cmbFontName->parentWidget();
    // Example: a bar hint of 600, a font box hint of 150 and a grown width of 260 give a bar of at
    // most 710 pixels.
    bar->setMaximumWidth(bar->sizeHint().width() + grown - cmbFontName->sizeHint().width());
}

void QuizForm::loadHandedOverFile()
{
    const QString path = shared().WorksheetFilePath;
    const bool loaded = m_quizBox->loadFile(path);
    // With Answers off, the answer view cannot be opened and SA_Click saves no key.
    setAnswersEnabled(false);
    if (loaded)
        setWindowTitle(QStringLiteral("Loaded Worksheet"));
    // Caret at the start, then the bar is brought in line with the formatting there.
    m_quizBox->setSelStart(0);
    cmbFontColor->setEditText(QStringLiteral("Black"));
    QuizBox_SelChange();
    // The window is shown and painted before any message, so the message stands over it.
    Show();
    QApplication::processEvents();
    if (!loaded)
        MsgBox(FilePlace::refusalMessage(path).value_or(
                   QStringLiteral("The worksheet \"%1\" could not be opened. It may not be an RTF file, or it may "
                                  "have been moved or deleted.")
                       .arg(path)),
               MsgButtons::OK, QString(), MsgIcon::Exclamation);
}

void QuizForm::Form_Resize()
{
    // Frame size in twips; for a frame of 12000 by 9000 twips the box becomes 11900 wide and 9000
    // - 870 - 600 = 7530 high. A frame no larger than 100 or 600 twips keeps that side as it was.
    const double width = frameGeometry().width() * Twips::perPixelX();
    const double height = frameGeometry().height() * Twips::perPixelY();
    QRect box = m_quizView->geometry();
    if (width > 100)
        box.setWidth(Twips::toPxX(width - 100));
    if (height > 600)
        box.setHeight(Twips::toPxY(height - kToolbarHeight - 600));
    m_quizView->setGeometry(box);
    // The toolbar spans the client area but never shrinks below its own hint.
    Toolbar1->setFixedWidth(qMax(m_client->width(), Toolbar1->sizeHint().width()));
}

bool QuizForm::Form_QueryUnload(UnloadMode mode)
{
    // Only an unload of mode ControlMenu ends the program here; any other mode just lets the
    // window close. The unload is never refused.
    if (mode == UnloadMode::ControlMenu)
        leaveToEnd(true);
    return true;
}

void QuizForm::leaveToEnd(bool emptyAnswerBoxAndClipboard)
{
    // The worksheet box is always cleared; the answer box and clipboard only when asked. Quit from
    // the menu keeps them; the Quit button and closing the window empty them.
    if (emptyAnswerBoxAndClipboard) {
        m_answerBox->clear();
        Clipboard::clear();
    }
    m_quizBox->clear();
    Program::End();
}

void QuizForm::Back_Click()
{
    m_answerBox->clear();
    m_quizBox->clear();
    Clipboard::clear();
    // The picker pastes into this window; it goes with it.
    if (auto* picker = Form::find<AddPic>())
        picker->Unload();
    // The title screen is shown before this window unloads.
    Program::ShowTitle();
    Unload();
}

void QuizForm::Quit_Click()
{
    leaveToEnd(false);
}

// --- Toolbar -----------------------------------------------------------------------------------

void QuizForm::Toolbar1_ButtonClick(const QString& caption)
{
    // "Worksheet" is the Answers button's text while the key shows.
    if (caption == QLatin1String("Answers"))
        showAnswerView();
    else if (caption == QLatin1String("Worksheet"))
        showWorksheetView();
    else if (caption == QLatin1String("QuickWord"))
        handOffToWordProcessor();
    else if (caption == QLatin1String("Quit"))
        leaveToEnd(true);
    else if (caption == QLatin1String("Clipart"))
        showClipart();
}

void QuizForm::showAnswerView()
{
    m_answersButton->setChecked(true);
    m_answersButton->setText(QStringLiteral("Worksheet"));
    // The answer view takes the worksheet view's place and size, since Form_Resize sizes only the
    // worksheet view.
    m_answerView->setGeometry(m_quizView->geometry());
    m_quizView->hide();
    m_answerView->show();
    // Edit menu off while the key shows.
    mnuEdit->menuAction()->setEnabled(false);
}

void QuizForm::showWorksheetView()
{
    m_answersButton->setChecked(false);
    m_answersButton->setText(QStringLiteral("Answers"));
    m_quizView->show();
    m_answerView->hide();
    mnuEdit->menuAction()->setEnabled(true);
}

void QuizForm::showClipart()
{
    // Tells AddPic's Form_Load to list only picture files.
    shared().ClipArtFromWorksheet = true;
    // An open picker is reused and brought up rather than a second one made.
    auto* picker = Form::find<AddPic>();
    if (!picker)
        picker = new AddPic;
    picker->Show();
}

void QuizForm::handOffToWordProcessor()
{
    MsgBox(QStringLiteral("Note: This worksheet has a one-half (.5) inch margin. If the formatting looks wrong when it "
                          "is opened in your word processor, change the margins to one-half (.5) inch to correct it."));
    // The worksheet is saved to the file WorksheetFiles::nextWordProcessorFile names, and that
    // file is opened, not the worksheet's own file.
    const QString path = WorksheetFiles::nextWordProcessorFile();
    if (const auto saved = m_quizBox->saveFile(path); saved.result != FileReplacement::Result::Written) {
        MsgBox(saved.refusal
                   .value_or(QStringLiteral("The worksheet could not be written to \"%1\", so it was not opened in "
                                            "your word processor.")
                                 .arg(path)),
               MsgButtons::OK, QString(), MsgIcon::Exclamation);
        return;
    }
    // Only a Failed result from the shell is reported.
    if (Shell::Execute(path, true) == Shell::Failed)
        MsgBox(QStringLiteral("No default Word Processor found on this machine."));
}

// --- Formatting bar ----------------------------------------------------------------------------

void QuizForm::cmbFontColor_Click()
{
    Show();
    // Index -1 (text typed, or no entry chosen) gives nullopt, and the colour is left alone.
    if (const auto color = FormattingBar::colorAt(cmbFontColor->currentIndex()))
        visibleBox()->setSelColor(*color);
    focusVisibleBox();
}

void QuizForm::cmbFontName_Click()
{
    visibleBox()->setSelFontName(cmbFontName->currentText());
    focusVisibleBox();
}

void QuizForm::cmbFontSize_Click()
{
    bool ok = false;
    // Typed text is read as a number; "abc", "0" or a negative size changes nothing.
    const double size = cmbFontSize->currentText().toDouble(&ok);
    if (ok && size > 0)
        visibleBox()->setSelFontSize(size);
    focusVisibleBox();
}

void QuizForm::BoldButton_Click()
{
    RichTextBox* box = visibleBox();
    box->setSelBold(FormattingBar::toggled(box->SelBold()));
}

void QuizForm::ItalicButton_Click()
{
    RichTextBox* box = visibleBox();
    box->setSelItalic(FormattingBar::toggled(box->SelItalic()));
}

void QuizForm::UnderlineButton_Click()
{
    RichTextBox* box = visibleBox();
    box->setSelUnderline(FormattingBar::toggled(box->SelUnderline()));
}

void QuizForm::Command3_Click()
{
    visibleBox()->setSelAlignment(RichTextBox::Alignment::Left);
}

void QuizForm::Command2_Click()
{
    visibleBox()->setSelAlignment(RichTextBox::Alignment::Center);
}

void QuizForm::Command1_Click()
{
    visibleBox()->setSelAlignment(RichTextBox::Alignment::Right);
}

void QuizForm::QuizBox_SelChange()
{
    // When the box reports no single size or name, that box's text stays as it is.
    if (const auto size = m_quizBox->SelFontSize())
        cmbFontSize->setEditText(FormattingBar::sizeText(*size));
    if (const auto name = m_quizBox->SelFontName())
        cmbFontName->setEditText(*name);
    const FormattingBar::ColorBoxUpdate color = FormattingBar::colorBoxFor(m_quizBox->SelColor());
    switch (color.kind) {
    case FormattingBar::ColorBoxUpdate::Kind::BlackWithoutEntry:
        // Set only when it shows something else: every setting repaints the box.
        if (cmbFontColor->currentIndex() != -1 || cmbFontColor->currentText() != QLatin1String("Black")) {
            cmbFontColor->setCurrentIndex(-1);
            cmbFontColor->setEditText(QStringLiteral("Black"));
        }
        break;
    case FormattingBar::ColorBoxUpdate::Kind::Entry:
        // Position 1 to 3: Blue, Red or Green.
        cmbFontColor->setCurrentIndex(color.position);
        break;
    case FormattingBar::ColorBoxUpdate::Kind::Unchanged:
        break;
    }

    // Cut, Copy and Delete need a selection; Paste needs text on the clipboard (a picture alone
    // does not enable it); Select All needs any text.
    const bool selected = m_quizBox->SelLength() > 0;
    mnuCut->setEnabled(selected);
    mnuCopy->setEnabled(selected);
    mnuDelete->setEnabled(selected);
    mnuPaste->setEnabled(Clipboard::hasText());
    mnuSelectAll->setEnabled(m_quizBox->length() > 0);
}

bool QuizForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only the right button's release on the worksheet view pops the Edit menu at the pointer;
    // that release is consumed, and everything else passes on.
    if (watched == m_quizView->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            mnuEdit->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

// --- Edit menu ---------------------------------------------------------------------------------

void QuizForm::mnuCut_Click()
{
    RichTextBox* box = visibleBox();
    // The selected text goes to the clipboard, then the selection is replaced with nothing.
    Clipboard::setText(box->SelText());
    box->setSelText(QString());
}

void QuizForm::mnuCopy_Click()
{
    Clipboard::setText(visibleBox()->SelText());
}

void QuizForm::mnuPaste_Click()
{
    // Only clipboard text is pasted here; pictures come in through pastePicture.
    visibleBox()->setSelText(Clipboard::text());
}

void QuizForm::mnuDelete_Click()
{
    visibleBox()->setSelText(QString());
}

void QuizForm::mnuSelectAll_Click()
{
    RichTextBox* box = visibleBox();
    box->setSelStart(0);
    box->setSelLength(box->length());
}

// --- File menu ---------------------------------------------------------------------------------

void QuizForm::OP_Click()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Open a Saved Worksheet");
    request.filter = kWorksheetFilter;
    const auto path = Dialogs::current().openFile(request);
    if (!path)
        return;
    // Recorded before the load, so a file that fails to load still stays as the shared path.
    shared().WorksheetFilePath = *path;
    if (!m_quizBox->loadFile(*path)) {
        // Another account's link is named; any other file that does not load is passed over.
        if (const auto refused = FilePlace::refusalMessage(*path))
            MsgBox(*refused, MsgButtons::OK, QString(), MsgIcon::Exclamation);
        return;
    }
    setAnswersEnabled(false);
    // The caret goes after the first character.
    m_quizBox->setSelStart(1);
    // Only the box's text: no colour is applied.
    cmbFontColor->setEditText(QStringLiteral("Black"));
    setWindowTitle(QStringLiteral("Loaded Worksheet"));
}

void QuizForm::SA_Click()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Save Worksheet");
    request.filter = kWorksheetFilter;
    const auto path = Dialogs::current().saveFile(request);
    if (!path)
        return;
    // A save that fails silently would lose the teacher's work: say so.
    if (const auto saved = m_quizBox->saveFile(*path); saved.result != FileReplacement::Result::Written) {
        MsgBox(saved.refusal
                   .value_or(QStringLiteral("The worksheet was not saved: \"%1\" could not be written. Check that "
                                            "the folder exists and can be written to and that the disk is not full, "
                                            "then save again.")
                                 .arg(*path)),
               MsgButtons::OK, QString(), MsgIcon::Exclamation);
        return;
    }
    // The key is saved only while the Answers button is enabled, under the name answerKeyPath
    // derives from the worksheet's path.
    if (!answersEnabled())
        return;
    const QString keyPath = WorksheetFiles::answerKeyPath(*path);
    if (const auto saved = m_answerBox->saveFile(keyPath); saved.result != FileReplacement::Result::Written)
        MsgBox(QStringLiteral("The worksheet was saved, but its answer key was not: %1")
                   .arg(saved.refusal
                            .value_or(QStringLiteral("\"%1\" could not be written.").arg(keyPath))),
               MsgButtons::OK, QString(), MsgIcon::Exclamation);
}

void QuizForm::PR_Click()
{
    // Switching views first puts the printed box on screen.
    showWorksheetView();
    printBox(m_quizBox, QStringLiteral("worksheet"), QStringLiteral("This activity has been sent to your printer."));
}

void QuizForm::PRA_Click()
{
    showAnswerView();
    printBox(m_answerBox, QStringLiteral("answer key"),
             QStringLiteral("The answer key has been sent to your printer."));
}

void QuizForm::printBox(RichTextBox* box, const QString& what, const QString& printedMessage)
{
    PrinterDialogRequest request;
    request.copies = 1;
    // The dialog may offer printing the selection alone; choice->selectionOnly carries the answer
    // into print.
    request.offerSelection = true;
    const auto choice = Dialogs::current().printer(request);
    if (!choice)
        return;
    if (!choice->selectionOnly)
        box->setSelStart(box->SelStart());
    Printer& printer = Printer::current();
    // The shared printer takes the choices made in the dialog.
    printer.use(*choice);
    // Worksheets are laid out for portrait pages; signs and bingo cards leave the printer at landscape.
    printer.setOrientation(PrintOrientation::Portrait);
    if (!box->print(printer, choice->selectionOnly)) {
        // A printer's own failure is the printer's to show; a folder that takes no file is ours.
        const QString folder = printer.backend().fileFolder();
        // A non-empty folder means the printer writes PDF files there; the message names it and
        // gives the advice for it.
        if (!folder.isEmpty())
            MsgBox(QStringLiteral("The %1 was not printed: no PDF file could be saved in the folder \"%2\". %3, then "
                                  "print again; the %1 is unchanged.")
                       .arg(what, folder, Printer::fileFolderAdvice(folder)),
                   MsgButtons::OK, QString(), MsgIcon::Exclamation);
        return;
    }
    // Shown only after the print call succeeded.
    MsgBox(printedMessage, MsgButtons::OK, QStringLiteral("Activity Printed"));
}

// --- Help menu ---------------------------------------------------------------------------------

void QuizForm::Hlp_Click()
{
    openHelpPage(false);
}

void QuizForm::About_Click()
{
    // Modal over this window.
    Program::ShowModal(Program::Window::AboutForm, this);
}
