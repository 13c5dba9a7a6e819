#include "setup/GetBlanks.h"

#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "platform/WizardLook.h"
#include "setup/HeadingBlanks.h"
#include "setup/LanguageBlanks.h"
#include "lists/LanguageCodes.h"
#include "shell/SettingsFile.h"
#include "state/SharedState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using WizardLook::named;
using WizardLook::setFaceAndButtonColours;
using WizardLook::timesBold;

constexpr double kLabel1Left = 735;
constexpr double kLabel1Top = 300;
constexpr double kLabel1Height = 780;
constexpr double kCheckWidth = 6540;
constexpr double kCheckHeight = 375;
constexpr double kLabel3Width = 2000;
constexpr double kLabel3Height = 435;
constexpr double kCombo1Width = 1935;
constexpr double kCombo1Height = 345;
constexpr double kLabel2Left = 1020;
constexpr double kLabel2Width = 3300;
constexpr double kLabel2Height = 375;
constexpr double kDirBoxLeft = 1020;
constexpr double kDirBoxHeight = 1035;
constexpr double kCommandWidth = 4200;
constexpr double kCommandHeight = 495;

const char* const DesignCaptions[] = {"Name", "Date", "Class", "Period"};

QPushButton* makeButton(QAnyStringView name, const QString& caption, QWidget* parent)
{
    return WizardLook::makeButton(name, caption, 14.25, parent);
}

} // namespace

GetBlanks::GetBlanks(QWidget* parent)
    : WizardStep(WizardScreen::GetBlanks, QStringLiteral("kezback1.jpg"), parent)
{
    setWindowTitle(QStringLiteral("Worksheet Heading Options"));
    // The buttons take the window's colour; the list and edit boxes keep theirs.
    setFaceAndButtonColours(this, QColor(255, 255, 192), Qt::black);

    Label1 = named<QLabel>("Label1", this,
                           QStringLiteral("Select the blanks and the wording of the directions that you would like "
                                          "printed at the top of the worksheet:"));
    Label1->setWordWrap(true);
    Label1->setFont(timesBold(15.75, true));

    for (int i = 0; i < int(Check.size()); ++i) {
        Check[i] = named<QCheckBox>(QStringLiteral("Check%1").arg(i + 1), this, QLatin1String(DesignCaptions[i]));
        Check[i]->setFont(timesBold(12));
        setFaceAndButtonColours(Check[i], QColor(255, 255, 128), Qt::black);
    }

    Command3 = makeButton("Command3", QStringLiteral("Change Language"), this);
    connect(Command3, &QPushButton::clicked, this, &GetBlanks::Command3_Click);
    Label3 = WizardLook::makeLabel("Label3", QStringLiteral("Language:"), timesBold(18, true), this);
    setFaceAndButtonColours(Label3, QColor(255, 224, 192), Qt::black);
    Label3->hide();
    Combo1 = named<QComboBox>("Combo1", this);
    Combo1->setFont(timesBold(9.75));
    Combo1->hide();
    connect(Combo1, &QComboBox::activated, this, &GetBlanks::Combo1_Click);

    Command4 = makeButton("Command4", QStringLiteral("Edit Worksheet Directions"), this);
    connect(Command4, &QPushButton::clicked, this, &GetBlanks::Command4_Click);
    Label2 = WizardLook::makeLabel("Label2", QStringLiteral("Worksheet Directions:"), timesBold(14.25, true), this);
    setFaceAndButtonColours(Label2, QColor(0, 255, 255), Qt::black);
    Label2->hide();
    DirBox = named<QPlainTextEdit>("DirBox", this);
    DirBox->setFont(timesBold(12));
    DirBox->installEventFilter(this);
    DirBox->hide();

    Command2 = makeNavButton("Command2", QStringLiteral("<<Back"), &GetBlanks::Command2_Click);
    Command1 = makeNavButton("Command1", QStringLiteral("Continue>>"), &GetBlanks::Command1_Click);
}

void GetBlanks::Form_Load()
{
    layOut();
    Check[0]->setChecked(true);
    Check[1]->setChecked(true);
    loadLanguages();
    LangList = LanguageBlanks::readLines();
    ApplyLanguage();
    DirectionsEdited = false;
}

void GetBlanks::layOut()
{
    coverScreen();
    const double W = screenW();
    placeSetupNavButtons(Command2, Command1);
    placeTwips(Label1, kLabel1Left, kLabel1Top, W - 2 * kLabel1Left, kLabel1Height);

    const double checkLeft = (W - kCheckWidth) / 2;
    double checkTop = kLabel1Top + kLabel1Height + 2 * kCheckHeight;
    for (QCheckBox* box : Check) {
        placeTwips(box, checkLeft, checkTop, kCheckWidth, kCheckHeight);
        checkTop += 2 * kCheckHeight;
    }
    const double check4Top = checkTop - 2 * kCheckHeight;

    const double label3Top = check4Top + 3 * kCheckHeight;
    const double label3Left = (W - kLabel3Width) / 2;
    placeTwips(Label3, label3Left, label3Top, kLabel3Width, kLabel3Height);
    placeTwips(Combo1, label3Left + 2100, label3Top + 60, kCombo1Width, kCombo1Height);

    const double label2Top = check4Top + 3 * kCheckHeight + 2 * kLabel3Height;
    placeTwips(Label2, kLabel2Left, label2Top, kLabel2Width, kLabel2Height);
    placeTwips(DirBox, kDirBoxLeft, label2Top + kLabel2Height, W - 2 * kDirBoxLeft, kDirBoxHeight);

    // The two buttons stand where the controls they reveal appear.
    const double commandLeft = (W - kCommandWidth) / 2;
    placeTwips(Command3, commandLeft, label3Top, kCommandWidth, kCommandHeight);
    placeTwips(Command4, commandLeft, label2Top, kCommandWidth, kCommandHeight);
}

void GetBlanks::loadLanguages()
{
    SharedState& state = shared();
    state.LanguageCode = QStringLiteral("E");
    LanguageCodes.clear();
    LanguageCodes.append(QStringLiteral("E"));
    Combo1->clear();
    Combo1->addItem(QStringLiteral("English"));
    for (const LanguageRecord& record : ::LanguageCodes::readRecords()) {
        LanguageCodes.append(record.code);
        Combo1->addItem(::LanguageCodes::languageName(record.captionB));
    }

    const QStringList settings = TextFile::readLines(SettingsFile::path()).value_or(QStringList());
    const QString stored = settings.value(SettingsFile::WorksheetLanguageLine);
    const int entry = int(LanguageCodes.indexOf(stored));
    Combo1->setCurrentIndex(entry < 0 ? 0 : entry);
    state.LanguageCode = entry < 0 ? QStringLiteral("E") : stored;
}

void GetBlanks::ApplyLanguage()
{
    const SharedState& state = shared();
    const QString marker = LanguageBlanks::directionsMarker(state.ActivityCode, state.GiveDefinitions,
                                                            state.ColorClueType, state.MazeClueType);
    const auto found = LanguageBlanks::findDirections(LangList, state.LanguageCode, state.ActivityCode, marker);
    if (!found) {
        // A language without a block keeps what is shown, but no line of the file belongs to it.
        DirectionsLine = -1;
        return;
    }
    for (int i = 0; i < int(Check.size()); ++i)
        Check[i]->setText(found->captions[i]);
    DirBox->setPlainText(found->directions);
    DirectionsLine = found->directionsLine;
}

void GetBlanks::BuildHeadingBlanks()
{
    QStringList ticked;
    for (QCheckBox* box : Check)
        if (box->isChecked())
            ticked.append(box->text());
    const HeadingBlanksLines lines = ::BuildHeadingBlanks(ticked);
    shared().HeadingBlanksLine1 = lines.line1;
    shared().HeadingBlanksLine2 = lines.line2;
}

bool GetBlanks::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DirBox && event->type() == QEvent::KeyPress)
        DirBox_KeyPress();
    return WizardStep::eventFilter(watched, event);
}

void GetBlanks::DirBox_KeyPress()
{
    DirectionsEdited = true;
}

void GetBlanks::Combo1_Click()
{
    const int entry = Combo1->currentIndex();
    if (entry < 0 || entry >= LanguageCodes.size())
        return;
    shared().LanguageCode = LanguageCodes.at(entry);
    ApplyLanguage();
}

void GetBlanks::Command3_Click()
{
    Label3->show();
    Combo1->show();
    Command3->hide();
}

void GetBlanks::Command4_Click()
{
    Command4->hide();
    Label2->show();
    DirBox->show();
}

void GetBlanks::Command1_Click()
{
    BuildHeadingBlanks();
    SharedState& state = shared();
    state.WorksheetDirections = DirBox->toPlainText().trimmed();
    // Edited directions can only become a default where the file has a line for them.
    if (DirectionsEdited && DirectionsLine >= 0
        && MsgBox(QStringLiteral("Do you want to save these directions as the new default directions for this "
                                 "activity?"),
                  MsgButtons::YesNo)
               == MsgAnswer::Yes)
        saveDirections();
    goNext();
}

void GetBlanks::saveDirections()
{
    const QString directions = shared().WorksheetDirections;
    if (!LanguageBlanks::canStoreDirections(directions)) {
        MsgBox(QStringLiteral("These directions cannot be saved as the default directions because they begin "
                              "with a number or are a single character. They will be used on this worksheet only."));
        return;
    }
    if (!LanguageBlanks::saveDirections(LanguageBlanks::filePath(), LangList, DirectionsLine, directions))
        MsgBox(QStringLiteral("The directions could not be saved. They will be used on this worksheet only."));
}

void GetBlanks::Command2_Click()
{
    goBack();
}
