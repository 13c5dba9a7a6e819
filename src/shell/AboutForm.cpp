/*
 * Builds the about box on a fixed-size pale yellow frame of 7020 by 6195 twips. It shows a
 * shadowed heading, two notice lines, an invitation line, a clickable web address, a version label
 * and an OK button. The headings and notices span the full width and centre their text. The
 * address label is instead sized to its text and centred, so only the text reacts to clicks.
 * Clicking the address hands it to the desktop shell and reports a failure. OK unloads the form,
 * and Form_Load only centres the window on the screen.
 */
#include "shell/AboutForm.h"

#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/Twips.h"
#include "platform/windows/LabelClick.h"
#include "platform/windows/WizardLook.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The maker's web page: the address shown and the one opened.
const QString MakerWebAddressShown = QStringLiteral("www.tavrinsoftware.example");
const QString MakerWebAddress = QStringLiteral("https://www.tavrinsoftware.example/");

constexpr double FormWidth = 7020;
constexpr double FormHeight = 6195;

// The label uses Times New Roman at the given size with only its WindowText colour changed, so the
// form's background shows behind it.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, double points, bool bold, const QColor& colour)
{
    QLabel* label = WizardLook::makeLabel(name, text,
                                          WizardLook::font(QStringLiteral("Times New Roman"), points,
                                                           bold ? WizardLook::Bold : WizardLook::Plain),
                                          parent);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

} // namespace

AboutForm::AboutForm(QWidget* parent)
    : Form(parent)
{
    setWindowTitle(QStringLiteral("About Tessivo"));
    setFixedDialogFrame(FormWidth, FormHeight);
    WizardLook::setBackground(this, QColor(0xFF, 0xFF, 0xC0));

    const QString name = QStringLiteral("Tessivo");
    // A black copy just above and to the left gives the red heading its shadow.
    Label8 = makeLabel(this, "Label8", name, 26.25, true, Qt::black);
    Label1 = makeLabel(this, "Label1", name, 26.25, true, Qt::red);
    for (QLabel* heading : {Label8, Label1})
        heading->setAlignment(Qt::AlignCenter);
    // The black copy sits 15 twips left of and above the red copy at (0, 360). The red copy is
    // created later, so it paints over the black one and leaves a one-pixel shadow at 15 twips a
    // pixel.
    WizardLook::placeTwips(Label8, -15, 345, FormWidth, 800);
    WizardLook::placeTwips(Label1, 0, 360, FormWidth, 800);

    Label3 = makeLabel(this, "Label3", QStringLiteral("Tessivo is a product of Tavrin Software."), 8.25, false, Qt::black);
    Label4 = makeLabel(this, "Label4", QStringLiteral("All rights reserved."), 8.25, false, Qt::black);
    for (QLabel* notice : {Label3, Label4})
        notice->setAlignment(Qt::AlignCenter);
    WizardLook::placeTwips(Label3, 0, 1320, FormWidth, 300);
    WizardLook::placeTwips(Label4, 0, 1620, FormWidth, 300);

    Label6 = makeLabel(this, "Label6", QStringLiteral("For other great educational products, visit:"), 12, true, Qt::red);
    Label6->setAlignment(Qt::AlignCenter);
    WizardLook::placeTwips(Label6, 0, 2700, FormWidth, 400);

    Label2 = makeLabel(this, "Label2", MakerWebAddressShown, 14.25, true, Qt::blue);
    QFont linkFont = Label2->font();
    linkFont.setUnderline(true);
    Label2->setFont(linkFont);
    Label2->setCursor(Qt::PointingHandCursor);
    // adjustSize shrinks the label to its underlined text, and the move centres it: left = (form
    // width in pixels − label width) / 2, top at 3240 twips.
    Label2->adjustSize();
    Label2->move((Twips::toPxX(FormWidth) - Label2->width()) / 2, Twips::toPxY(3240));
    onLabelClick(Label2, [this] { Label2_Click(); });

    Label5 = makeLabel(this, "Label5", QStringLiteral("Version 2.08"), 9, true, Qt::black);
    WizardLook::placeTwips(Label5, 240, 5280, 2400, 300);

    Command1 = WizardLook::named<QPushButton>("Command1", this, QStringLiteral("OK"));
    QFont okFont = Command1->font();
    okFont.setPointSize(12);
    okFont.setBold(true);
    Command1->setFont(okFont);
    Command1->setDefault(true);
    // The right edge is 5280 + 1335 = 6615 twips, which leaves 405 twips of margin inside the
    // 7020-twip width.
    WizardLook::placeTwips(Command1, 5280, 5160, 1335, 495);
    connect(Command1, &QPushButton::clicked, this, &AboutForm::Command1_Click);

    closeWhenAnotherWindowActivates();
}

void AboutForm::Form_Load()
{
    centreOnScreen();
}

void AboutForm::Command1_Click()
{
    Unload();
}

void AboutForm::Label2_Click()
{
    // Any result other than Failed counts as opened. The true is the same flag that openHelpPage
    // passes as maximised.
    if (Shell::Execute(MakerWebAddress, true) != Shell::Failed)
        return;
    MsgBox(QStringLiteral("Unable to connect to web site."));
}
