#include "WizardTestSupport.h"
#include "platform/Pictures.h"
#include "platform/windows/WizardRoute.h"
#include "platform/windows/WizardStep.h"
#include "setup/ActivityDescription.h"
#include "state/Activity.h"
#include "state/SharedState.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A full-screen set-up or print screen as its activity reaches it, with the buttons that reveal
// its hidden controls clicked and, where it fills itself a moment after its load, the control it
// then shows.
struct Screen
{
    const char* name;
    WizardScreen screen;
    Activity::Code activity;
    QStringList reveal = {};
    const char* shownLater = nullptr;
};

const Screen Screens[] = {
    {"flash-card description", WizardScreen::WhatIsIt, Activity::FlashCards},
    {"Concentration description", WizardScreen::WhatIsIt, Activity::ConcentrationGame},
    {"handwriting description", WizardScreen::WhatIsIt, Activity::Handwriting},
    {"bingo description", WizardScreen::WhatIsIt, Activity::BingoCards},
    {"list choice", WizardScreen::ChooseList, Activity::Cloze, {}, "TheLists"},
    {"word marking", WizardScreen::PickWords, Activity::Cloze},
    {"CLOZE pattern", WizardScreen::GiveCLOZEPat, Activity::Cloze},
    {"Dictionary Hunt pattern", WizardScreen::GiveDHuntPat, Activity::DictionaryHunt},
    {"colour-in picture", WizardScreen::GiveColorOption, Activity::ColorIn},
    {"colour-in clues", WizardScreen::GiveColorClue, Activity::ColorIn},
    {"maze clues", WizardScreen::GiveMazeClues, Activity::Maze},
    {"handwriting options", WizardScreen::HWPreviewForm, Activity::Handwriting},
    {"riddle choice", WizardScreen::ChooseRiddle, Activity::RiddleBlackOut},
    {"bingo card count", WizardScreen::BingoDirs, Activity::BingoCards},
    {"sign format", WizardScreen::BBoardFormat, Activity::BulletinBoardSigns},
    {"worksheet heading", WizardScreen::GiveHeading, Activity::Cloze},
    {"heading options", WizardScreen::GetBlanks, Activity::Cloze, {"Command3", "Command4"}},
    {"flash-card printing", WizardScreen::CardsPrint, Activity::FlashCards},
    {"Concentration printing", WizardScreen::CardsPrint, Activity::ConcentrationGame},
    {"bingo printing", WizardScreen::BingoPrint, Activity::BingoCards},
    {"sign printing", WizardScreen::BingoPrint, Activity::BulletinBoardSigns},
};

const QStringList NavigationCaptions{"<<Back", "Continue>>", "Print!"};

class ScreenLayoutTest : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        // The language blanks as the title screen leaves them.
        ASSERT_TRUE(QFile::copy(file("kez-langblanks.new"), file("kez-langblanks.dat")));
        writeLists(QStringList{"Unit 1"} + wordPairs("word", 30));
    }

    // The screen with the list's 30 words marked, its controls revealed.
    WizardStep* open(const Screen& s)
    {
        SharedState& state = shared();
        state.ActivityCode = s.activity;
        state.CurrentListName = QStringLiteral("Unit 1");
        state.LanguageCode = QStringLiteral("E");
        state.BingoCardCount = 20;
        state.WordCount = 30;
        for (int k = 1; k <= state.WordCount; ++k) {
            state.Words[k] = QStringLiteral("word%1").arg(k);
            state.Definitions[k] = QStringLiteral("means word%1").arg(k);
        }
        WizardRoute::show(s.screen);
        WizardStep* step = Form::find<WizardStep>();
        EXPECT_NE(step, nullptr);
        if (!step)
            return nullptr;
        if (s.shownLater) {
            EXPECT_TRUE(Gui::waitFor([&] { return Gui::control<QWidget>(step, s.shownLater)->isVisible(); }));
        }
        for (const QString& name : s.reveal)
            Gui::click(step, name);
        return step;
    }
};

// The controls of the screen as it shows them, those inside its frames included.
QList<QWidget*> shownControls(QWidget* container)
{
    QList<QWidget*> controls;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisible())
            continue;
        controls.append(child);
        if (qobject_cast<QGroupBox*>(child))
            controls += shownControls(child);
    }
    return controls;
}

// Where the text of a label, check box or option button does not fit it, why; else empty.
std::string captionCut(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->text().isEmpty()) {
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (needed > label->height())
            return "its text needs " + std::to_string(needed) + " pixels of height, it has "
                   + std::to_string(label->height());
        if (!label->wordWrap() && label->sizeHint().width() > label->width())
            return "its text needs " + std::to_string(label->sizeHint().width()) + " pixels of width, it has "
                   + std::to_string(label->width());
    }
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
        const auto* button = static_cast<const QAbstractButton*>(control);
        if (!button->text().isEmpty() && button->sizeHint().width() > button->width())
            return "its caption needs " + std::to_string(button->sizeHint().width()) + " pixels of width, it has "
                   + std::to_string(button->width());
    }
    return {};
}

// Every control stands whole on the screen and inside its frame, none lies under "<<Back",
// "Continue>>" or "Print!", every caption fits its label, its wrapped lines included, and no
// frame's caption touches a control inside the frame.
TEST_F(ScreenLayoutTest, EveryControlIsClearOfTheButtonRowAndEveryCaptionWhole)
{
    for (const Screen& s : Screens) {
        SCOPED_TRACE(s.name);
        WizardStep* step = open(s);
        ASSERT_NE(step, nullptr);
        const QList<QWidget*> controls = shownControls(step);

        QList<QWidget*> buttons;
        for (QWidget* control : controls)
            if (auto* button = qobject_cast<QPushButton*>(control);
                button && button->parentWidget() == step && NavigationCaptions.contains(button->text()))
                buttons.append(button);
        EXPECT_EQ(buttons.size(), 2);

        for (QWidget* control : controls) {
            const std::string name = control->objectName().toStdString();
            const QRect place(control->mapTo(step, QPoint(0, 0)), control->size());
            EXPECT_TRUE(step->rect().contains(place)) << name << " runs off the screen";
            EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
                << name << " is cut by its frame";
            const std::string cut = captionCut(control);
            EXPECT_TRUE(cut.empty()) << name << ": " << cut;
            if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
                EXPECT_EQ(Gui::controlsTouchingCaption(frame), QStringList())
                    << "the caption of " << name << " touches these controls";
            }
            if (buttons.contains(control))
                continue;
            for (QWidget* button : buttons)
                EXPECT_FALSE(place.intersects(button->geometry()))
                    << name << " lies under " << button->objectName().toStdString();
        }
        destroyAllWindows();
    }
}

// Where the folding pictures, their descriptions and the buttons stand on the screens that have
// room for the pictures at their own size.
struct DesignedPlaces
{
    QSize screen;
    QRect text;
    QRect picture;
    QRect back;
    QRect forward;
};

const DesignedPlaces Designed[] = {
    {{1024, 768}, {36, 6, 952, 591}, {260, 262, 505, 340}, {60, 597, 193, 57}, {771, 597, 193, 57}},
    {{1280, 1024}, {36, 6, 1208, 847}, {388, 262, 505, 340}, {60, 853, 193, 57}, {1027, 853, 193, 57}},
};

// The height of the smallest capitals the teacher reads in a caption, in pixels.
constexpr double LegibleCaption = 9;

// The flash-card and Concentration descriptions' folding pictures: their step captions legible,
// clear of the description's text (the walk above keeps them clear of the buttons); where the
// screen has room for the picture at its size, all stand as designed.
TEST_F(ScreenLayoutTest, TheFoldingPicturesAreLegibleAndClearOfTheDescription)
{
    int walked = 0;
    for (const Screen& s : Screens) {
        const ActivityDescription description = describeActivity(s.activity);
        if (s.screen != WizardScreen::WhatIsIt || description.captionHeight <= 0)
            continue;
        SCOPED_TRACE(s.name);
        ++walked;
        WizardStep* step = open(s);
        ASSERT_NE(step, nullptr);
        const auto* picture = Gui::control<QLabel>(step, "DirPic");
        const auto* text = Gui::control<QLabel>(step, "DIR");
        const QImage source = Pictures::loadImage(description.picture);
        ASSERT_FALSE(source.isNull());

        const double caption = description.captionHeight * picture->height() / source.height();
        EXPECT_GE(caption, LegibleCaption) << "the picture is shown at " << picture->height() << " of its "
                                           << source.height() << " pixels' height";
        const QRect textPlace(text->pos(), QSize(text->width(), text->heightForWidth(text->width())));
        EXPECT_FALSE(picture->geometry().intersects(textPlace)) << "the picture covers the description";

        for (const DesignedPlaces& designed : Designed) {
            if (designed.screen != step->size())
                continue;
            EXPECT_EQ(text->geometry(), designed.text);
            EXPECT_EQ(picture->geometry(), designed.picture);
            EXPECT_EQ(Gui::control<QWidget>(step, "Command3")->geometry(), designed.back);
            EXPECT_EQ(Gui::control<QWidget>(step, "Command2")->geometry(), designed.forward);
        }
        destroyAllWindows();
    }
    EXPECT_EQ(walked, 2) << "the flash-card and Concentration descriptions";
}

TEST(ScreenLayoutSizes, EveryScreenIsWholeAtTheSmallestScreenAndLarger)
{
    for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)})
        EXPECT_TRUE(Gui::passesOnScreen("ScreenLayoutTest.*", size));
}

} // namespace
