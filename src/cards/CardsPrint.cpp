/*
 * Builds the card-format screen for flash cards and Concentration, lays it out in twips when it
 * loads, and prints through CardSheets once Print! is confirmed. The size and font boxes drive a
 * live preview in WLabel and DLabel, and the label boxes Text3 and Text4 feed the captions Label2
 * and Label6. Command1_Click copies the preview's font, the chosen sizes and the captions into the
 * shared state before printing, so the printed cards follow the screen's choices. A complete print
 * returns to the title screen; a partial one keeps this screen open so Print! can be tried again.
 */
#include "cards/CardsPrint.h"

#include "cards/CardLabels.h"
#include "cards/CardSheets.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "platform/printing/Printer.h"
#include "platform/windows/Program.h"
#include "platform/windows/TextBox.h"
#include "platform/windows/WizardLook.h"
#include "setup/LanguageFileNotice.h"
#include "state/Activity.h"
#include "state/SharedState.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

using WizardLook::named;
using WizardLook::timesBold;

const QColor PanelYellow(255, 255, 192);
constexpr double kFrameWidth = 9195;
constexpr double kFrameHeight = 2985;
constexpr double kLabel1Left = 315;
constexpr double kLabel1Height = 1920;
constexpr double kButtonWidth = 3045;
constexpr double kButtonHeight = 660;
constexpr double kBoxHeight = 285;
// The word preview is this many points larger than the size chosen.
constexpr double kPreviewWordPoints = 8;
constexpr int kDefaultWordSize = 6;       // "22"
constexpr int kDefaultDefinitionSize = 1; // "12"

const QString DefaultFont = QStringLiteral("Times New Roman");

// A label sized to its text, its top left corner at a point in twips.
void placeSizedToText(QLabel* label, double left, double top)
{
    // Positions are given in twips and converted to pixels; adjustSize then fits the label to its
    // current text and font.
    label->move(Twips::toPxX(left), Twips::toPxY(top));
    label->adjustSize();
}

void setFontFamily(QLabel* label, const QString& family)
{
    QFont font = label->font();
    font.setFamily(family);
    label->setFont(font);
    // Each font change resizes the label, so the preview grows and shrinks with the chosen font
    // and size.
    label->adjustSize();
}

void setPointSize(QLabel* label, double points)
{
    QFont font = label->font();
    font.setPointSizeF(points);
    label->setFont(font);
    label->adjustSize();
}

// A borderless text box that cannot be edited, in the panel's colour, as a caption.
QLineEdit* makeCaption(QAnyStringView name, const QString& caption, Qt::Alignment alignment, QWidget* parent)
{
    QLineEdit* box = TextBox::makeCaption(caption, parent);
    box->setObjectName(name);
    box->setAlignment(alignment);
    box->setFont(timesBold(9.75, true));
    WizardLook::setColours(box, PanelYellow);
    return box;
}

QLabel* makeWhiteBox(QAnyStringView name, QWidget* parent)
{
    auto* box = named<QLabel>(name, parent);
    WizardLook::setBackground(box, Qt::white);
    return box;
}

int sizeChosen(const QComboBox* box)
{
    // The list entries are whole even numbers, so the conversion keeps the value exactly; text
    // that is not a number gives 0.
    return int(box->currentText().toDouble());
}

CardGame currentGame()
{
    // Any activity other than the Concentration game is treated as flash cards.
    return shared().ActivityCode == Activity::ConcentrationGame ? CardGame::Concentration : CardGame::FlashCards;
}

// Prints the cards of the game; false, after saying how far it got, when a sheet failed.
bool printCards(CardGame game)
{
    Printer& printer = Printer::current();
    const CardPrintResult result = CardSheets::print(game, printer, CardRun::fromSharedState());
    if (!result.complete()) {
        // An empty folder gives the printer wording; otherwise the message speaks of PDF files in
        // that folder and adds Printer::fileFolderAdvice.
        const QString folder = printer.backend().fileFolder();
        const QString text =
            folder.isEmpty()
                ? QStringLiteral("Only %1 of the %2 sheet(s) could be sent to the printer. Check the printer, then "
                                 "click Print! to print the cards again.")
                      .arg(result.sheetsPrinted)
                      .arg(result.sheets)
                : QStringLiteral("Only %1 of the %2 sheet(s) could be saved as PDF files in the folder \"%3\". %4, "
                                 "then click Print! to print the cards again.")
                      .arg(QString::number(result.sheetsPrinted), QString::number(result.sheets), folder,
                           Printer::fileFolderAdvice(folder));
        MsgBox(text, MsgButtons::OK, QString(), MsgIcon::Exclamation);
        return false;
    }
    MsgBox(QStringLiteral("Your cards have been sent to the printer."));
    return true;
}

} // namespace

CardsPrint::CardsPrint(QWidget* parent)
    : WizardStep(WizardScreen::CardsPrint, QStringLiteral("kezback2.jpg"), parent)
{
    setWindowTitle(QStringLiteral("Print Cards"));

    Label1 = WizardLook::makeLabel("Label1", QString(), timesBold(18), this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Frame2 = named<QGroupBox>("Frame2(0)", this, QStringLiteral("Format Your Flash Cards Below"));
    Frame2->setFont(timesBold(12));
    WizardLook::setFaceColours(Frame2, PanelYellow, Qt::black);

    // The white halves first, so that the captions and sample texts lie on them.
    Label3 = makeWhiteBox("Label3", Frame2);
    Label5 = makeWhiteBox("Label5", Frame2);
    Label2 = WizardLook::makeLabel("Label2", QStringLiteral("Word:"), timesBold(8.25, true), Frame2);
    WLabel = WizardLook::makeLabel("WLabel", QStringLiteral("Word"), timesBold(8.25), Frame2);
    WLabel->setAlignment(Qt::AlignCenter);
    Label6 = WizardLook::makeLabel("Label6", QStringLiteral("Definition:"), timesBold(8.25, true), Frame2);
    DLabel = WizardLook::makeLabel("DLabel", QStringLiteral("Definition"), timesBold(8.25), Frame2);
    DLabel->setAlignment(Qt::AlignCenter);

    Text1[0] = makeCaption("Text1(0)", QStringLiteral("Word Size:"), Qt::AlignRight, Frame2);
    Text1[1] = makeCaption("Text1(1)", QStringLiteral("Definition Size:"), Qt::AlignRight, Frame2);
    Text1[2] = makeCaption("Text1(2)", QStringLiteral("Word Label:"), Qt::AlignLeft, Frame2);
    Text1[3] = makeCaption("Text1(3)", QStringLiteral("Definition Label:"), Qt::AlignLeft, Frame2);
    Text2 = makeCaption("Text2(0)", QStringLiteral("Font:"), Qt::AlignLeft, Frame2);

    WSize = named<QComboBox>("WSize(0)", Frame2);
    // Each handler is passed a fixed index that it ignores. The connections are made before the
    // lists are filled in Form_Load, so filling can already run the handlers.
    connect(WSize, &QComboBox::currentIndexChanged, this, [this] { WSize_Click(0); });
    DSize = named<QComboBox>("DSize(1)", Frame2);
    connect(DSize, &QComboBox::currentIndexChanged, this, [this] { DSize_Click(1); });
    cmbFontName = named<QComboBox>("cmbFontName(0)", Frame2);
    connect(cmbFontName, &QComboBox::currentIndexChanged, this, [this] { cmbFontName_Click(0); });
    // Not the panel's large caption font: the boxes show their entries whole.
    for (QComboBox* box : {WSize, DSize, cmbFontName})
        WizardLook::usePlatformFont(box);

    Text3 = named<QLineEdit>("Text3", Frame2);
    Text3->setFont(timesBold(8.25));
    connect(Text3, &QLineEdit::textChanged, this, &CardsPrint::Text3_Change);
    Text4 = named<QLineEdit>("Text4", Frame2);
    Text4->setFont(timesBold(8.25));
    connect(Text4, &QLineEdit::textChanged, this, &CardsPrint::Text4_Change);

    Command2 = makeNavButton("Command2", QStringLiteral("<<Back"), &CardsPrint::Command2_Click);
    Command1 = makeNavButton("Command1", QStringLiteral("Print!"), &CardsPrint::Command1_Click);
}

void CardsPrint::Form_Load()
{
    coverScreen();
    const double W = screenW();
    const double H = screenH();
    // Label1 is inset by the same 315 twips on the left and the top, and spans the screen width
    // less that inset on both sides.
    placeTwips(Label1, kLabel1Left, kLabel1Left, W - 2 * kLabel1Left, kLabel1Height);
    // The format frame is centred horizontally and starts at 30% of the screen height.
    placeTwips(Frame2, (W - kFrameWidth) / 2, 0.3 * H, kFrameWidth, kFrameHeight);
    placeBackButton(Command2, kButtonWidth, kButtonHeight, NavRow::BelowByButtonHeights);
    placeForwardButton(Command1, kButtonWidth, kButtonHeight, NavRow::BelowByButtonHeights);

    placeTwips(Label3, 900, 540, 2865, 1305);
    placeTwips(Label5, 5040, 540, 2865, 1305);
    placeSizedToText(Label2, 945, 525);
    placeSizedToText(Label6, 5085, 525);
    placeSizedToText(WLabel, 1620, 540);
    placeSizedToText(DLabel, 5880, 1050);
    // Each caption reaches to the box it names.
    placeTwips(Text1[0], 210, 2100, 1470 - 60 - 210, kBoxHeight);
    placeTwips(Text1[1], 105, 2520, 1470 - 60 - 105, kBoxHeight);
    placeTwips(Text2, 3360, 2100, 2040, 210);
    placeTwips(Text1[2], 6090, 2100, 7245 - 6090, kBoxHeight);
    placeTwips(Text1[3], 5775, 2520, 7245 - 5775, kBoxHeight);
    placeTwips(WSize, 1470, 2100, 1275, kBoxHeight + 30);
    placeTwips(DSize, 1470, 2520, 1275, kBoxHeight + 30);
    placeTwips(cmbFontName, 3360, 2310, 2040, kBoxHeight + 30);
    placeTwips(Text3, 7245, 2100, 1695, kBoxHeight);
    placeTwips(Text4, 7245, 2520, 1695, kBoxHeight);

    // The lists are filled first so the preview fonts and sizes are set before the captions
    // arrive. ReadCaptions' setText calls then fire Text3_Change and Text4_Change, which fill
    // Label2 and Label6. Definition controls are hidden last, after their values have been set.
    FillFormatLists();
    ShowIntroduction();
    ReadCaptions();
    if (shared().WordsOnlyList)
        HideDefinitionOptions();
}

void CardsPrint::FillFormatLists()
{
    // Sixteen entries, 10 to 40 in steps of 2, so index 6 is 22 and index 1 is 12.
    for (int size = 10; size <= 40; size += 2) {
        WSize->addItem(QString::number(size));
        DSize->addItem(QString::number(size));
    }
    {
        // The first entry is chosen below, as a selection that runs the box's handler.
        const QSignalBlocker blocker(cmbFontName);
        cmbFontName->addItems(Fonts::screenFonts());
        // Clearing the selection while blocked makes the next setCurrentIndex(0) a real change, so
        // it emits currentIndexChanged and cmbFontName_Click applies the first font.
        cmbFontName->setCurrentIndex(-1);
    }
    cmbFontName->setCurrentIndex(0);
    // If the default face is not among the screen fonts, the first font stays selected.
    const int times = cmbFontName->findText(DefaultFont);
    if (times >= 0)
        cmbFontName->setCurrentIndex(times);
    setFontFamily(WLabel, DefaultFont);

    // Filling selected the first sizes without a handler running; these selections run them.
    WSize->setCurrentIndex(kDefaultWordSize);
    DSize->setCurrentIndex(kDefaultDefinitionSize);
}

void CardsPrint::ShowIntroduction()
{
    if (currentGame() == CardGame::Concentration) {
        Label1->setText(QStringLiteral("Tessivo will now generate a set of Concentration Game cards from the words you "
                                       "chose. After you have chosen your card formats below, click on the Print "
                                       "button to print your cards."));
        Frame2->setTitle(QStringLiteral("Format Your Concentration Game Cards Below"));
    } else {
        Label1->setText(QStringLiteral("Tessivo will now generate a set of flash cards from the words you chose. After "
                                       "you have chosen your card formats below, click on the Print button to print "
                                       "your cards."));
    }
}

void CardsPrint::ReadCaptions()
{
    Text3->clear();
    Text4->clear();
    const CardLabels::StartingCaptions starting = CardLabels::startingCaptions(shared().LanguageCode);
    // The notice is shown and the screen still goes on, with the default captions filled in below.
    if (starting.fileUnusable)
        MsgBox(languageFileNotice(LanguageBlanks::filePath(), ShownInstead::Captions));
    Text3->setText(starting.captions.word);
    Text4->setText(starting.captions.definition);
}

void CardsPrint::HideDefinitionOptions()
{
    // A words-only list prints no definitions, so the definition preview and its size and label
    // controls are hidden.
    for (QWidget* control : std::initializer_list<QWidget*>{Label5, DLabel, Label6, Text1[1], DSize, Text1[3], Text4})
        control->hide();
}

void CardsPrint::WSize_Click(int)
{
    // Example: choosing 22 shows the preview word at 30 pt.
    setPointSize(WLabel, sizeChosen(WSize) + kPreviewWordPoints);
    // Resizing changes the label's height, so it is re-centred vertically inside Label3 at
    // Label3.y + (Label3.height − WLabel.height) / 2; its left edge stays where it was.
    WLabel->move(WLabel->x(), Label3->y() + (Label3->height() - WLabel->height()) / 2);
}

void CardsPrint::DSize_Click(int)
{
    setPointSize(DLabel, sizeChosen(DSize));
}

void CardsPrint::cmbFontName_Click(int)
{
    const QString family = cmbFontName->currentText();
    for (QLabel* label : {WLabel, DLabel, Label2, Label6})
        setFontFamily(label, family);
}

void CardsPrint::Text3_Change()
{
    // The colon becomes part of the caption that Command1_Click stores for printing. For example,
    // "Word" prints as "Word:".
    Label2->setText(Text3->text() + QLatin1Char(':'));
    Label2->adjustSize();
}

void CardsPrint::Text4_Change()
{
    Label6->setText(Text4->text() + QLatin1Char(':'));
    Label6->adjustSize();
}

void CardsPrint::Command1_Click()
{
    SharedState& s = shared();
    s.CardWordSize = sizeChosen(WSize);
    // The family is taken from the preview label, not from the font box.
    s.WordFontName = WLabel->font().family();
    s.CardDefinitionSize = int16_t(sizeChosen(DSize));
    s.CardWordLabel = Label2->text();
    s.CardDefinitionLabel = Label6->text();

    const CardGame game = currentGame();
    // Declining leaves the new choices already stored in the shared state, so a later print uses
    // them.
    if (MsgBox(CardSheets::printQuestion(game, s.WordCount), MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    const bool printed = game == CardGame::FlashCards ? PrintFlashCards() : PrintConcentrationCards();
    // A partial print has already shown its message inside printCards; returning here keeps the
    // screen open for another try.
    if (!printed)
        return;
    Program::ShowTitle();
    Unload();
}

void CardsPrint::Command2_Click()
{
    goBack();
}

bool CardsPrint::PrintFlashCards()
{
    return printCards(CardGame::FlashCards);
}

bool CardsPrint::PrintConcentrationCards()
{
    return printCards(CardGame::Concentration);
}
