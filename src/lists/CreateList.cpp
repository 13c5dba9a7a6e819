/*
 * Starts a new list: it checks the typed name and the chosen kind, stores them in SharedState,
 * then replaces itself and the management screen with a MakeNewList window. Form_Load fills the
 * language box after a placeholder, and m_languageCodes is kept so that combo index i has code
 * i-1. Ticking either box clears the other, and the language box shows only while the
 * foreign-language box is ticked. OK checks its conditions in a fixed order. WordsOnlyList,
 * LanguageCode and NewListName change only once all checks pass.
 */
#include "lists/CreateList.h"

#include "lists/LanguageCodes.h"
#include "lists/ListFile.h"
#include "lists/ListFormat.h"
#include "lists/MakeNewList.h"
#include "lists/TypedText.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/windows/WizardLook.h"
#include "state/SharedState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

using WizardLook::timesBold;

// In twips.
constexpr double FormWidth = 7200;
// The controls' width is FormWidth less a Margin on each side, leaving 6000 twips.
constexpr double FormHeight = 4320;
constexpr double Margin = 600;

const QString ChooseALanguage = QStringLiteral("Choose a Supported Language...");

} // namespace

CreateList::CreateList(QWidget* parent)
    : Form(parent)
    , m_background(Pictures::loadImage(QStringLiteral("kezback2.jpg")))
{
    setWindowTitle(QStringLiteral("Create New Vocabulary List"));
    setFixedDialogFrame(FormWidth, FormHeight);
    WizardLook::setBackground(this, QColor(255, 255, 192));

    Label1 = WizardLook::makeLabel("Label1", QStringLiteral("Type in the name of your new list:"),
                                   timesBold(20.25, true), this);
    Label1->setAlignment(Qt::AlignCenter);
    placeTwips(Label1, 0, 240, FormWidth, 540);

    NewName = WizardLook::named<QLineEdit>("NewName", this);
    NewName->setFont(timesBold(14.25));
    placeTwips(NewName, Margin, 900, FormWidth - 2 * Margin, 450);
    // Return in the name box acts as OK.
    connect(NewName, &QLineEdit::returnPressed, this, &CreateList::Command2_Click);

    Check1 = WizardLook::named<QCheckBox>("Check1", this,
                                          QStringLiteral("Check here to make a words-only list (no definitions)"));
    Check1->setFont(timesBold(12));
    placeTwips(Check1, Margin, 1560, FormWidth - 2 * Margin, 360);
    connect(Check1, &QCheckBox::clicked, this, &CreateList::Check1_Click);

    Check2 = WizardLook::named<QCheckBox>("Check2", this, QStringLiteral("Check here to make a foreign language list"));
    Check2->setFont(timesBold(12));
    placeTwips(Check2, Margin, 2000, FormWidth - 2 * Margin, 360);
    connect(Check2, &QCheckBox::clicked, this, &CreateList::Check2_Click);

    Combo1 = WizardLook::named<QComboBox>("Combo1", this);
    Combo1->setFont(timesBold(12));
    placeTwips(Combo1, Margin, 2460, FormWidth - 2 * Margin, 420);
    // The language box is hidden until the foreign-language box is ticked.
    Combo1->hide();

    Command1 = WizardLook::makeButton("Command1", QStringLiteral("Cancel"), 20.25, this);
    placeTwips(Command1, Margin, 3240, 2400, 660);
    connect(Command1, &QPushButton::clicked, this, &CreateList::Command1_Click);
    Command2 = WizardLook::makeButton("Command2", QStringLiteral("OK"), 20.25, this);
    placeTwips(Command2, FormWidth - Margin - 2400, 3240, 2400, 660);
    connect(Command2, &QPushButton::clicked, this, &CreateList::Command2_Click);

    closeWhenAnotherWindowActivates();
}

void CreateList::Form_Load()
{
    centreOnScreen();
    m_languageCodes.clear();
    // LanguageCode is emptied at each load, so a list that is not foreign is handed over with no
    // code.
    shared().LanguageCode.clear();
    for (const LanguageRecord& record : LanguageCodes::readRecords()) {
        m_languageCodes.append(record.code);
        Combo1->addItem(record.captionA);
    }
    // The placeholder goes in after the records, which moves each record one place down. For
    // example, the third record lands at index 3 and its code is m_languageCodes[2].
    Combo1->insertItem(0, ChooseALanguage);
    Combo1->setCurrentIndex(0);
}

void CreateList::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    // Stretched as on the full screens: at the dialog's size the paper's margin line and holes then
    // fall in the dialog's own left margin, clear of the controls.
    QPainter painter(this);
    painter.drawImage(rect(), m_background);
}

void CreateList::Check1_Click(bool ticked)
{
    // Unticking needs no warning.
    if (!ticked)
        return;
    if (MsgBox(QStringLiteral("Warning: If you create a words-only list with no definitions, this will greatly limit "
                              "gameplay choices. While some games will still be playable, games which require a "
                              "definition will not be. Are you sure you want to do this?"),
               MsgButtons::YesNo)
        != MsgAnswer::Yes) {
        // Declining the warning unticks the box again and leaves the foreign-language choice as it
        // was.
        Check1->setChecked(false);
        return;
    }
    Check2->setChecked(false);
    Combo1->hide();
}

void CreateList::Check2_Click(bool ticked)
{
    if (ticked)
        Check1->setChecked(false);
    Combo1->setVisible(ticked);
}

void CreateList::Command2_Click()
{
    SharedState& s = shared();
    const QString name = NewName->text();
    // The language is checked before the name, so an untyped name with no language reports the
    // language first.
    if (Check2->isChecked() && Combo1->currentIndex() <= 0) {
        MsgBox(QStringLiteral("Please choose a supported language for your vocabulary list from the drop-down selection "
                              "box..."));
        return;
    }
    if (ListFormat::isBlank(name)) {
        MsgBox(QStringLiteral("Type a name for your list before you continue..."));
        return;
    }
    // refusal returns a message only when the name is not accepted as a list name.
    if (const auto refused = TypedText::refusal(name, TypedText::Kind::ListName)) {
        MsgBox(*refused);
        return;
    }
    if (ListFile::ListNameExists(s.ListFilePath, name)) {
        MsgBox(QStringLiteral("The list name you typed already exists. Please choose another name for your new list."));
        return;
    }

    // Set on every successful OK, so an earlier words-only choice does not carry over.
    s.WordsOnlyList = Check1->isChecked();
    if (Check2->isChecked()) {
        // Index 0 was refused above, so currentIndex()-1 is never below zero here.
        s.LanguageCode = m_languageCodes.value(Combo1->currentIndex() - 1);
        MsgBox(QStringLiteral("Tip: When creating your Foreign Language list, the \"word\" should be the English word "
                              "and the \"definition\" should be the foreign language translation."));
        // Cancel, pressed while the tip was open, has closed the dialog.
        if (isUnloaded())
            return;
    }
    s.NewListName = name;

    // The new-list window takes the place of the teacher-management screen this dialog is over.
    Form* manager = qobject_cast<Form*>(parentWidget());
    Unload();
    auto* words = new MakeNewList;
    words->Show();
    if (manager)
        manager->Unload();
}

void CreateList::Command1_Click()
{
    Unload();
}
