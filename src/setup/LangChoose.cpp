#include "setup/LangChoose.h"

#include "platform/WizardLook.h"
#include "lists/LanguageCodes.h"
#include "state/SharedState.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

using WizardLook::setColours;
using WizardLook::timesBold;

QRadioButton* makeOption(QAnyStringView name, QWidget* parent)
{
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
    setFixedSize(480, 260);

    Label1 = WizardLook::makeLabel("Label1", QStringLiteral("How do you want to play this word list?"), timesBold(15.75),
                                   this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(10, 10, 460, 40);

    Option1 = makeOption("Option1", this);
    Option1->setGeometry(20, 60, 440, 50);
    Option2 = makeOption("Option2", this);
    Option2->setGeometry(20, 120, 440, 50);

    Command1 = WizardLook::makeButton("Command1", QStringLiteral("OK"), 20.25, this);
    Command1->setGeometry(180, 190, 120, 50);
    connect(Command1, &QPushButton::clicked, this, &LangChoose::Command1_Click);
}

void LangChoose::Form_Load()
{
    if (auto* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    if (const auto captions = LanguageCodes::findCaptions(shared().LanguageCode)) {
        Option1->setText(captions->first);
        Option2->setText(captions->second);
    }
    Option1->setChecked(true);
}

void LangChoose::Command1_Click()
{
    // The second way keeps the list's own code.
    if (Option1->isChecked())
        shared().LanguageCode = QStringLiteral("E");
    Unload();
}
