/*
 * Asks how a foreign-language word list is played, with two radio options captioned from
 * LanguageCodes for the current LanguageCode. fitToCaptions sizes the dialog to the widest
 * caption. It runs in the constructor and again once the real captions are set, and the dialog is
 * then centred on the primary screen. OK with the first option sets LanguageCode to "E". The
 * second option leaves the list's own code.
 */
#include "setup/LangChoose.h"

#include "platform/Dialogs.h"
#include "platform/windows/WizardLook.h"
#include "lists/LanguageCodes.h"
#include "setup/LanguageFileNotice.h"
#include "state/SharedState.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace {

using WizardLook::setColours;
using WizardLook::timesBold;

QRadioButton* makeOption(QAnyStringView name, QWidget* parent)
{
    // A placeholder caption until Form_Load sets the real one.
    auto* option = WizardLook::named<QRadioButton>(name, parent, QStringLiteral("Option1"));
    option->setFont(timesBold(18));
    setColours(option, QColor(255, 255, 0));
    return option;
}

} // namespace

LangChoose::LangChoose(QWidget* parent)
    : Form(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Choose Options for Foreign Language List"));
    setColours(this, QColor(255, 255, 192));

    Label1 = WizardLook::makeLabel("Label1", QStringLiteral("How do you want to play this word list?"), timesBold(15.75),
                                   this);
    Label1->setAlignment(Qt::AlignCenter);

    Option1 = makeOption("Option1", this);
    Option2 = makeOption("Option2", this);

    Command1 = WizardLook::makeButton("Command1", QStringLiteral("OK"), 20.25, this);
    connect(Command1, &QPushButton::clicked, this, &LangChoose::Command1_Click);
    fitToCaptions();
}

void LangChoose::Form_Load()
{
    if (const auto captions = LanguageCodes::findCaptions(shared().LanguageCode)) {
        Option1->setText(captions->first);
        Option2->setText(captions->second);
    } else {
        // With no captions found, the notice is shown and both options keep their placeholder
        // text.
        MsgBox(languageFileNotice(LanguageCodes::filePath(), ShownInstead::CaptionsAndDirections));
    }
    // The first option is checked by default, so OK then sets the code to "E".
    Option1->setChecked(true);
    fitToCaptions();
    // Centring comes after fitToCaptions because that can change the dialog's width.
    if (auto* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void LangChoose::fitToCaptions()
{
    constexpr int kMargin = 20;
    const int widest = std::max({Label1->sizeHint().width(), Option1->sizeHint().width(), Option2->sizeHint().width()});
    // The width is at least 480 pixels and is capped at the screen's available width. For example,
    // a widest caption of 600 gives 640, and one of 300 gives 480.
    int width = std::max(480, widest + 2 * kMargin);
    if (auto* screen = QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width());
    setFixedSize(width, 260);
    Label1->setGeometry(10, 10, width - 20, 40);
    Option1->setGeometry(kMargin, 60, width - 2 * kMargin, 50);
    Option2->setGeometry(kMargin, 120, width - 2 * kMargin, 50);
    // The OK button is centred: at a width of 640 its left is (640 - 120) / 2 = 260.
    Command1->setGeometry((width - 120) / 2, 190, 120, 50);
}

void LangChoose::Command1_Click()
{
    // The second way keeps the list's own code.
    if (Option1->isChecked())
        shared().LanguageCode = QStringLiteral("E");
    Unload();
}
