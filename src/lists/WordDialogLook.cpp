/*
 * Builds and checks the shared layout of the add-word and edit-word dialogs. build() creates each
 * control through the Controls references, so the dialog's own member pointers end up pointing at
 * them. Design supplies the names, captions and font sizes that differ between the two dialogs.
 * acceptable() is the check before a pair is handed over, and openPalette() opens the
 * foreign-character palette over a dialog.
 */
#include "lists/WordDialogLook.h"

#include "lists/FLForm.h"
#include "lists/ListFormat.h"
#include "lists/ListToolLook.h"
#include "lists/TypedText.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "platform/windows/WizardLook.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace WizardLook;

namespace WordDialogLook {

void build(QWidget* dialog, const Design& design, const Controls& c)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                           | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setWindowTitle(QString::fromLatin1(design.title));
    setBackground(dialog, ListToolLook::LightYellow);
    // A fixed 7200 by 2640 twips, converted to pixels.
    dialog->setFixedSize(Twips::toPx(0, 0, 7200, 2640).size());

    // Assigning through c.wordLabel writes into the dialog's own member, as with every control
    // below.
    c.wordLabel = makeLabel(design.wordLabelName, QStringLiteral("Word:"), timesBold(design.labelPoints, true), dialog);
    placeTwips(c.wordLabel, 240, 240, 1455, 435);
    c.word = named<QLineEdit>(design.wordBoxName, dialog);
    c.word->setFont(timesBold(12));
    placeTwips(c.word, 1800, 240, 5160, 435);

    c.meaningLabel = makeLabel(design.meaningLabelName, QStringLiteral("Meaning:"), timesBold(design.labelPoints, true),
                               dialog);
    placeTwips(c.meaningLabel, 240, 840, 1455, 435);
    c.meaning = named<QLineEdit>(design.meaningBoxName, dialog);
    c.meaning->setFont(timesBold(12));
    placeTwips(c.meaning, 1800, 840, 5160, 435);

    // The palette button always uses 12 points and the name Command3; the other two buttons take
    // design.commandPoints.
    c.foreign = makeButton("Command3", QString::fromLatin1(design.foreignCaption), 12, dialog);
    placeTwips(c.foreign, 240, 1560, 3735, 615);
    c.cancel = makeButton("Command2", QStringLiteral("Cancel"), design.commandPoints, dialog);
    placeTwips(c.cancel, 4080, 1560, 1395, 615);
    c.ok = makeButton("Command1", QString::fromLatin1(design.okCaption), design.commandPoints, dialog);
    placeTwips(c.ok, 5565, 1560, 1395, 615);
}

void hideMeaningOfWordsOnlyList(QLabel* meaningLabel, QLineEdit* meaning)
{
    // shared().WordsOnlyList is read at the moment of the call, so the flag must already be set
    // for the list in use.
    if (shared().WordsOnlyList) {
        meaning->hide();
        meaningLabel->hide();
    }
}

bool acceptable(QLineEdit* word, QLineEdit* meaning)
{
    // An empty box only beeps, with no message and no change of focus. Both boxes are tested for
    // blanks before either goes to TypedText.
    if (ListFormat::isBlank(word->text()) || ListFormat::isBlank(meaning->text())) {
        Beep();
        return false;
    }
    // The word box is checked first. The first refused box gets the focus and its text selected,
    // and the other box is not checked.
    for (QLineEdit* box : {word, meaning}) {
        if (const auto refused = TypedText::refusal(box->text(), TypedText::Kind::WordOrDefinition)) {
            MsgBox(*refused);
            box->setFocus();
            box->selectAll();
            return false;
        }
    }
    return true;
}

void openPalette(QWidget* dialog, const char* caller)
{
    // FLCaller is set before the palette opens, so the palette knows which dialog's boxes it
    // fills.
    shared().FLCaller = QString::fromLatin1(caller);
    (new FLForm)->ShowModal(dialog);
}

} // namespace WordDialogLook
