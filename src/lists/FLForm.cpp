/*
 * Builds a palette of 90 cells, 5 rows of 18, and fills the first 65 of them with the characters
 * for codes 191 to 255. Clicking a cell frames it and enables the add buttons. An add button looks
 * up the caller's word box or definition box through the FLCaller tag, closes the palette, and
 * then inserts the chosen character into that box. The palette also closes when another window
 * becomes active.
 */
#include "lists/FLForm.h"

#include "platform/files/TextFile.h"
#include "platform/windows/LabelClick.h"
#include "platform/windows/WizardLook.h"
#include "state/SharedState.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace {

using WizardLook::timesBold;

// The callers' tags and the boxes of theirs that the two add buttons fill.
struct Target
{
    const char* caller;
    const char* wordBox;
    const char* definitionBox;
};
constexpr std::array<Target, 3> Targets{{
    {"addword", "Text1", "Text2"},
    {"editword", "TheWord", "TheMeaning"},
    {"create", "TheWord", "TheMeaning"},
}};

// Compares tags without regard to case; an unknown tag gives nullptr.
const Target* targetOf(const QString& caller)
{
    for (const Target& t : Targets)
        if (caller.compare(QLatin1String(t.caller), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

constexpr int Rows = 5;
constexpr int Columns = 18;
constexpr int FirstCode = 191;
constexpr int LastCode = 255;

// In twips. The cells stand a pixel apart, so that the white cells read as cells.
constexpr double CellWidth = 285;
constexpr double CellHeight = 330;
constexpr double CellPitchX = 300;
constexpr double CellPitchY = 345;
constexpr double CellsLeft = 120;
constexpr double CellsTop = 360;
// With these values, FrameWidth = 120 + 18 × 300 + 105 = 5625 and FrameHeight = 360 + 5 × 345 +
// 105 = 2190 twips.
constexpr double FrameWidth = CellsLeft + Columns * CellPitchX + 105;
constexpr double FrameHeight = CellsTop + Rows * CellPitchY + 105;
constexpr double ButtonWidth = 1845;
constexpr double ButtonHeight = 495;
constexpr double FormWidth = FrameWidth + 240;
constexpr double ButtonsTop = FrameHeight + 240;
// With these values, FormWidth = 5865 twips and the buttons start at 2430, so FormHeight = 2430 +
// 495 + 180 = 3105.
constexpr double FormHeight = ButtonsTop + ButtonHeight + 180;

} // namespace

FLForm::FLForm(QWidget* parent)
    : Form(parent)
{
    setWindowTitle(QStringLiteral("Foreign Language Characters"));
    setFixedDialogFrame(FormWidth, FormHeight);
    WizardLook::setBackground(this, QColor(0xE0, 0xE0, 0xE0));

    Frame1 = WizardLook::named<QGroupBox>("Frame1", this, QStringLiteral("Foreign Language Characters"));
    Frame1->setFont(WizardLook::font(QStringLiteral("Times New Roman"), 9.75, WizardLook::Bold | WizardLook::Underline));
    WizardLook::setBackground(Frame1, QColor(0xFF, 0xFF, 0xC0));
    placeTwips(Frame1, 120, 120, FrameWidth, FrameHeight);

    // The frame's caption is underlined, its cells are not.
    QFont cellFont = timesBold(12);
    cellFont.setUnderline(false);
    for (int k = 0; k < Rows * Columns; ++k) {
        QLabel* cell = WizardLook::makeLabel(QStringLiteral("Label1(%1)").arg(k), QString(), cellFont, Frame1);
        cell->setAlignment(Qt::AlignCenter);
        WizardLook::setColours(cell, Qt::white);
        // Cell k sits in column k % 18 and row k / 18. For example, cell 19 sits at 420, 705.
        placeTwips(cell, CellsLeft + (k % Columns) * CellPitchX, CellsTop + (k / Columns) * CellPitchY, CellWidth,
                   CellHeight);
        onLabelClick(cell, [this, k] { Label1_Click(k); });
        Label1.append(cell);
    }

    const std::array<const char*, 2> addCaptions{"Add to word", "Add to definition"};
    for (int i = 0; i < int(addCaptions.size()); ++i) {
        QPushButton* button = WizardLook::makeButton(QStringLiteral("FLButton(%1)").arg(i),
                                                     QString::fromLatin1(addCaptions[i]), 12, this);
        // The add buttons stay disabled until a cell is picked, so m_selected is a real cell
        // whenever they are clicked.
        button->setEnabled(false);
        connect(button, &QPushButton::clicked, this, [this, i] { FLButton_Click(i); });
        FLButton.append(button);
    }
    FLButton[1]->hide();
    Command1 = WizardLook::makeButton("Command1", QStringLiteral("Cancel"), 12, this);
    connect(Command1, &QPushButton::clicked, this, &FLForm::Command1_Click);
    // Three equal buttons with four equal gaps: (5865 − 3 × 1845) / 4 = 82.5 twips.
    const double gap = (FormWidth - 3 * ButtonWidth) / 4;
    placeTwips(FLButton[0], gap, ButtonsTop, ButtonWidth, ButtonHeight);
    placeTwips(Command1, 2 * gap + ButtonWidth, ButtonsTop, ButtonWidth, ButtonHeight);
    placeTwips(FLButton[1], 3 * gap + 2 * ButtonWidth, ButtonsTop, ButtonWidth, ButtonHeight);

    closeWhenAnotherWindowActivates();
}

void FLForm::Form_Load()
{
    centreOnScreen();
    const SharedState& s = shared();
    // Adding to the definition is offered only for a known caller whose list has meanings.
    if (targetOf(s.FLCaller) && !s.WordsOnlyList)
        FLButton[1]->show();
    for (QLabel* cell : Label1)
        cell->clear();
    // The program's files are Windows-1252, whatever the system's own code page is.
    for (int code = FirstCode; code <= LastCode; ++code)
        Label1[code - FirstCode]->setText(TextFile::decode(QByteArray(1, char(code))));
}

void FLForm::Label1_Click(int index)
{
    for (QLabel* cell : Label1)
        cell->setFrameStyle(QFrame::NoFrame);
    Label1[index]->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_selected = int16_t(index);
    for (QPushButton* button : FLButton)
        button->setEnabled(true);
}

QLineEdit* FLForm::targetBox(int button) const
{
    const Target* target = targetOf(shared().FLCaller);
    if (!target || !parentWidget())
        return nullptr;
    // Finds the box by its object name among the children of the window under the palette.
    return parentWidget()->findChild<QLineEdit*>(QLatin1String(button == 0 ? target->wordBox : target->definitionBox));
}

void FLForm::FLButton_Click(int index)
{
    const QString character = Label1[m_selected]->text();
    // The box is looked up before Unload, while the caller tag and the parent are still at hand.
    QLineEdit* box = targetBox(index);
    Unload();
    if (!box)
        return;
    // In front of the selection, which stays.
    const QString text = box->text();
    // Inserts at the start of the selection, or at the cursor. For example, "abc" with the cursor
    // at 1 and X picked becomes "aXbc", with the cursor then moved to the end, 4.
    const int at = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    box->setText(text.left(at) + character + text.mid(at));
    box->setFocus();
    box->setCursorPosition(box->text().size());
}

void FLForm::Command1_Click()
{
    Unload();
}
