/*
 * Runs the worksheet heading step. Form_Load lays out the controls, fills the language list, and
 * reads the language blanks file into LangList; ApplyLanguage then fills the checkbox captions and
 * directions for the shared language and activity. Combo1 changes the shared LanguageCode and
 * applies it again. Continue builds the heading lines from the ticked boxes, stores the directions
 * in the shared state, and may save edited directions back into the file as the new default.
 */
#include "setup/GetBlanks.h"

#include "platform/Dialogs.h"
#include "platform/files/TextFile.h"
#include "platform/windows/WizardLook.h"
#include "setup/HeadingBlanks.h"
#include "setup/LanguageBlanks.h"
#include "lists/LanguageCodes.h"
#include "setup/LanguageFileNotice.h"
#include "shell/SettingsFile.h"
#include "state/SharedState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace WizardLook;

namespace {

// These captions show until a language block supplies its own.
const char* const DesignCaptions[] = {"Name", "Date", "Class", "Period"};

// A caption that stays hidden until the button that reveals it is clicked.
QLabel* makeHiddenCaption(QAnyStringView name, const QString& caption, double pointSize, const QColor& background,
                          QWidget* parent)
{
    QLabel* label = makeLabel(name, caption, timesBold(pointSize, true), parent);
    setFaceAndButtonColours(label, background, Qt::black);
    label->hide();
    return label;
}

} // namespace

GetBlanks::GetBlanks(QWidget* parent)
    : WizardStep(WizardScreen::GetBlanks, QStringLiteral("kezback1.jpg"), parent)
{
    setWindowTitle(QStringLiteral("Worksheet Heading Options"));
    // The buttons take the window's colour; the list and edit boxes keep theirs.
    setFaceAndButtonColours(this, QColor(255, 255, 192), Qt::black);

    Label1 = makeLabel("Label1",
                       QStringLiteral("Select the blanks and the wording of the directions that you would like "
                                      "printed at the top of the worksheet:"),
                       timesBold(15.75, true), this);
    Label1->setWordWrap(true);

    for (int i = 0; i < int(Check.size()); ++i) {
        // Each box's object name is Check1 to Check4, one higher than its index.
        Check[i] = named<QCheckBox>(QStringLiteral("Check%1").arg(i + 1), this, QLatin1String(DesignCaptions[i]));
        Check[i]->setFont(timesBold(12));
        setFaceAndButtonColours(Check[i], QColor(255, 255, 128), Qt::black);
    }

    Command3 = makeButton("Command3", QStringLiteral("Change Language"), 14.25, this);
    connect(Command3, &QPushButton::clicked, this, &GetBlanks::Command3_Click);
    Label3 = makeHiddenCaption("Label3", QStringLiteral("Language:"), 18, QColor(255, 224, 192), this);
    Combo1 = named<QComboBox>("Combo1", this);
    Combo1->setFont(timesBold(9.75));
    Combo1->hide();
    connect(Combo1, &QComboBox::activated, this, &GetBlanks::Combo1_Click);

    Command4 = makeButton("Command4", QStringLiteral("Edit Worksheet Directions"), 14.25, this);
    connect(Command4, &QPushButton::clicked, this, &GetBlanks::Command4_Click);
    Label2 = makeHiddenCaption("Label2", QStringLiteral("Worksheet Directions:"), 14.25, QColor(0, 255, 255), this);
    DirBox = named<QPlainTextEdit>("DirBox", this);
    DirBox->setFont(timesBold(12));
    connect(DirBox, &QPlainTextEdit::textChanged, this, &GetBlanks::DirBox_Change);
    DirBox->hide();

    Command2 = makeBackButton("Command2", &GetBlanks::Command2_Click);
    Command1 = makeContinueButton("Command1", &GetBlanks::Command1_Click);
}

void GetBlanks::Form_Load()
{
    // loadLanguages must run before ApplyLanguage, because it sets the shared LanguageCode that
    // ApplyLanguage reads.
    layOut();
    Check[0]->setChecked(true);
    Check[1]->setChecked(true);
    loadLanguages();
    LangList = LanguageBlanks::readLines();
    ApplyLanguage();
    // Cleared after the directions are filled in, so the text shown counts as unedited until the
    // teacher types.
    DirectionsEdited = false;
}

void GetBlanks::layOut()
{
    const double W = coverScreen().width;

    // The rows stand one below the other: each one's top follows from the heights above it.
    constexpr double label1Top = 300;
    constexpr double label1Height = 780;
    constexpr double checkHeight = 375;
    constexpr double label3Height = 435;
    constexpr double buttonHeight = 495;
    constexpr double label2Height = 375;
    constexpr double dirBoxHeight = 1035;
    std::vector<ColumnRow> rows{{label1Top, label1Height}};
    for (int i = 0; i < int(Check.size()); ++i)
        rows.push_back({label1Top + label1Height + 2 * (i + 1) * checkHeight, checkHeight});
    const double check4Top = rows.back().top;
    // The language row is 4080 + 3 × 375 = 5205; the directions label is 5205 + 2 × 435 = 6075,
    // and the box under it is at 6450.
    const double label3Top = check4Top + 3 * checkHeight;
    rows.push_back({label3Top, buttonHeight});
    const double label2Top = label3Top + 2 * label3Height;
    rows.push_back({label2Top, label2Height});
    rows.push_back({label2Top + label2Height, dirBoxHeight});
    // On a low screen the rows close up, so that the whole directions box stands above the buttons.
    const std::vector<double> tops = fitAboveButtons(rows);

    placeInset(Label1, 735, tops[0], label1Height);
    for (int i = 0; i < int(Check.size()); ++i)
        placeCentred(Check[i], tops[1 + i], 6540, checkHeight);
    // tops follows the order of rows: 0 is Label1, 1 to 4 are the boxes, 5 is the language row, 6
    // is the directions label and 7 is the directions box.
    const double languageTop = tops[5];
    constexpr double label3Width = 2000;
    placeCentred(Label3, languageTop, label3Width, label3Height);
    // The combo starts 2100 twips right of Label3's left edge, just past its 2000-twip width.
    placeTwips(Combo1, (W - label3Width) / 2 + 2100, languageTop + 60, 1935, 345);
    const double directionsTop = tops[6];
    placeTwips(Label2, 1020, directionsTop, 3300, label2Height);
    placeInset(DirBox, 1020, tops[7], dirBoxHeight);

    // The two buttons stand where the controls they reveal appear.
    placeCentred(Command3, languageTop, 4200, buttonHeight);
    // Each button hides itself when clicked and shows the controls under it, so the two never show
    // at once.
    placeCentred(Command4, directionsTop, 4200, buttonHeight);
}

void GetBlanks::loadLanguages()
{
    SharedState& state = shared();
    // Entry 0 of Combo1 and of LanguageCodes is English ("E"), so the two lists share their
    // indexes.
    state.LanguageCode = QStringLiteral("E");
    LanguageCodes.clear();
    LanguageCodes.append(QStringLiteral("E"));
    Combo1->clear();
    Combo1->addItem(QStringLiteral("English"));
    const QList<LanguageRecord> records = ::LanguageCodes::readRecords();
    // An unreadable or empty codes file is reported, but English stays available.
    if (records.isEmpty())
        reportLanguageFile(::LanguageCodes::filePath());
    for (const LanguageRecord& record : records) {
        LanguageCodes.append(record.code);
        Combo1->addItem(::LanguageCodes::languageName(record.captionB));
    }

    const QStringList settings = TextFile::readLines(SettingsFile::path()).value_or(QStringList());
    const QString stored = settings.value(SettingsFile::WorksheetLanguageLine);
    const int entry = int(LanguageCodes.indexOf(stored));
    // A stored code that is not in the list falls back to entry 0, English.
    Combo1->setCurrentIndex(entry < 0 ? 0 : entry);
    state.LanguageCode = entry < 0 ? QStringLiteral("E") : stored;
}

void GetBlanks::ApplyLanguage()
{
    const LanguageBlanks::DirectionsPlace place = directionsPlace();
    const auto found = LanguageBlanks::findDirections(LangList, place.languageCode, place.activityCode, place.marker);
    // A missing block, or a block without a directions line, is reported once per file path by
    // reportLanguageFile.
    if (!found || !found->hasDirectionsLine())
        reportLanguageFile(LanguageBlanks::filePath());
    if (!found) {
        // A language without a block keeps what is shown, but no line of the file belongs to it.
        DirectionsLine = -1;
        return;
    }
    // The captions follow the language, so BuildHeadingBlanks prints them in that language.
    for (int i = 0; i < int(Check.size()); ++i)
        Check[i]->setText(found->captions[i]);
    {
        // The program's own change is no edit of the teacher's.
        const QSignalBlocker blocker(DirBox);
        DirBox->setPlainText(found->directions);
    }
    DirectionsLine = found->directionsLine;
}

LanguageBlanks::DirectionsPlace GetBlanks::directionsPlace()
{
    const SharedState& state = shared();
    return {state.LanguageCode, state.ActivityCode,
            LanguageBlanks::directionsMarker(state.ActivityCode, state.GiveDefinitions, state.ColorClueType,
                                             state.MazeClueType)};
}

void GetBlanks::reportLanguageFile(const QString& path)
{
    // Changing the language again does not repeat a message that was already shown for the same
    // file.
    if (m_reportedFiles.contains(path))
        return;
    m_reportedFiles.append(path);
    MsgBox(languageFileNotice(path, ShownInstead::CaptionsAndDirections));
}

void GetBlanks::BuildHeadingBlanks()
{
    QStringList ticked;
    // The ticked boxes are taken in screen order, with their current captions.
    for (QCheckBox* box : Check)
        if (box->isChecked())
            ticked.append(box->text());
    const HeadingBlanksLines lines = ::BuildHeadingBlanks(ticked);
    shared().HeadingBlanksLine1 = lines.line1;
    shared().HeadingBlanksLine2 = lines.line2;
}

void GetBlanks::DirBox_Change()
{
    DirectionsEdited = true;
}

void GetBlanks::Combo1_Click()
{
    const int entry = Combo1->currentIndex();
    // Guards against an index outside LanguageCodes, such as -1 when no entry is current.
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
               == MsgAnswer::Yes
        && !saveDirections())
        return;
    goNext();
}

bool GetBlanks::saveDirections()
{
    // Reads the trimmed directions that Command1_Click has just stored, so it must run after that.
    const QString directions = shared().WorksheetDirections;
    // The teacher may take the letter out, or answer No to use it on this worksheet only.
    if (const auto character = TextFile::firstUnstorableCharacter(directions)) {
        MsgBox(TextFile::unstorableCharacterMessage(*character));
        DirBox->setFocus();
        return false;
    }
    if (!LanguageBlanks::canStoreDirections(directions)) {
        MsgBox(QStringLiteral("These directions cannot be saved as the default directions because they begin "
                              "with a number or are a single character. They will be used on this worksheet only."));
        // True lets the worksheet go on with these directions, even though they are not saved.
        return true;
    }
    const QString path = LanguageBlanks::filePath();
    const TextFile::Changed saved = LanguageBlanks::saveDirections(path, directionsPlace(), directions);
    // The teacher may try again in a moment, or answer No to use them on this worksheet only.
    if (saved.refusal) {
        MsgBox(*saved.refusal);
        return false;
    }
    // Any outcome other than Written is reported, but the directions are still used on this
    // worksheet.
    if (saved.outcome != TextFile::Outcome::Written)
        MsgBox(QStringLiteral("The directions could not be saved. They will be used on this worksheet only."));
    return true;
}

void GetBlanks::Command2_Click()
{
    goBack();
}
