/*
 * Tests the picture-set screen for colour-in. The screen lists the sets in the cs folder, shows
 * the before and after pictures of the current set, and on Continue stores the set name and
 * picture path before opening the clue screen. Shown pictures are compared with Pictures::load of
 * the same files, so a test passes only when exactly those images are displayed. Tests that need
 * particular sets create their own cs folder with ownFolder, then write .cs files with writeLines
 * next to JPG drawings. Error paths queue an OK answer through ScriptedDialogs, then check the
 * message text and that the screen stays open with nothing stored.
 */
#include "setup/GiveColorOption.h"

#include "WizardTestSupport.h"
#include "platform/Pictures.h"
#include "setup/GiveColorClue.h"
#include "setup/PickWords.h"
#include "state/Activity.h"
#include "state/SharedState.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

class GiveColorOptionTest : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        shared().ActivityCode = Activity::ColorIn;
    }

    void open()
    {
        screen = new GiveColorOption;
        screen->Show();
    }

    QListWidget* list() const { return Gui::control<QListWidget>(screen, "List1"); }
    QImage shown(int index) const
    {
        // Image2(0) holds the before picture and Image2(1) the after picture. The pixmap is
        // returned as an image so it can be compared exactly.
        return Gui::control<QLabel>(screen, QStringLiteral("Image2(%1)").arg(index))->pixmap().toImage();
    }
    // Loads a file from the cs folder of the program folder; for example, "butterflyC.jpg" is the
    // after picture of the butterfly set.
    QImage picture(const QString& name) const { return Pictures::load(file(QStringLiteral("cs/") + name)); }

    GiveColorOption* screen = nullptr;
};

TEST_F(GiveColorOptionTest, ListsTheSetsAndShowsTheFirstBeforeAndAfter)
{
    open();
    EXPECT_EQ(Gui::control<QGroupBox>(screen, "Frame1")->title(), "Choose the picture you want to use:");
    EXPECT_EQ(Gui::control<QLabel>(screen, "Label1(0)")->text(), "Before:");
    EXPECT_EQ(Gui::control<QLabel>(screen, "Label1(1)")->text(), "After:");
    QStringList names;
    for (int i = 0; i < list()->count(); ++i)
        names.append(list()->item(i)->text());
    // Sets are listed by name without extension, in this order, and the first row is current on
    // open.
    EXPECT_EQ(names, QStringList({"butterfly", "fish", "flower", "house", "rocket"}));
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_EQ(shown(0), picture("butterfly.jpg"));
    EXPECT_EQ(shown(1), picture("butterflyC.jpg"));
    // Both pictures are stretched into boxes of one size.
    const QLabel* before = Gui::control<QLabel>(screen, "Image2(0)");
    const QLabel* after = Gui::control<QLabel>(screen, "Image2(1)");
    EXPECT_TRUE(before->hasScaledContents());
    EXPECT_EQ(before->size(), after->size());
    EXPECT_LT(before->geometry().right(), after->geometry().left());

    const QListWidgetItem* house = list()->item(3);
    // Clicks the centre of the fourth item inside the viewport, as a user would, rather than
    // setting the current row in code.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(house).center());
    EXPECT_EQ(shown(0), picture("house.jpg"));
    EXPECT_EQ(shown(1), picture("houseC.jpg"));
}

// A set whose files are named in capitals shows its pictures and can be chosen; the hidden file that
// another computer leaves beside it ("._Boat.CS") is no set, and so not the first one.
TEST_F(GiveColorOptionTest, ASetNamedInCapitalsShowsItsPictures)
{
    // The test gets a cs folder of its own, so only the sets written here can be listed.
    const QString cs = ownFolder(QStringLiteral("cs"));
    QImage drawing(20, 20, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    ASSERT_TRUE(drawing.save(cs + "/Boat.JPG", "JPG"));
    drawing.fill(Qt::blue);
    ASSERT_TRUE(drawing.save(cs + "/BoatC.JPG", "JPG"));
    writeLines(QStringLiteral("cs/Boat.CS"), {"15", "15", "1", "12"});
    // The hidden "._Boat.CS" file lies beside the real set. Only "Boat" may appear, so the count
    // must be exactly 1.
    writeLines(QStringLiteral("cs/._Boat.CS"), {"Mac OS X"});
    open();
    ASSERT_EQ(list()->count(), 1);
    EXPECT_EQ(list()->item(0)->text(), "Boat");
    EXPECT_FALSE(shown(0).isNull());
    EXPECT_EQ(shown(0), picture("Boat.JPG"));
    EXPECT_EQ(shown(1), picture("BoatC.JPG"));

    Gui::click(screen, "Command1");
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
    EXPECT_EQ(shared().ColorPictureName, "Boat");
    // The stored path keeps the capital ".JPG" that the file was saved with.
    EXPECT_EQ(shared().ColorPicturePath, cs + "/Boat.JPG");
    EXPECT_NE(Gui::waitForWindow<GiveColorClue>(), nullptr);
}

TEST_F(GiveColorOptionTest, ContinueStoresTheChosenSet)
{
    const QString cs = ownFolder(QStringLiteral("cs"));
    // The second set name has leading and trailing spaces. Its picture is saved under the trimmed
    // name "spaced.jpg", while its .cs file keeps the spaces.
    for (const char* set : {"alpha", "  spaced  "}) {
        QImage drawing(20, 20, QImage::Format_RGB32);
        drawing.fill(Qt::white);
        ASSERT_TRUE(drawing.save(cs + QLatin1Char('/') + QString(QLatin1String(set)).trimmed() + ".jpg", "JPG"));
        writeLines(QStringLiteral("cs/") + QLatin1String(set) + ".cs", {"15", "15", "1", "12"});
    }
    const struct
    {
        int row;
        QString name;
        QString path;
    } cases[] = {
        {-1, "  spaced  ", cs + "/spaced.jpg"}, // the first, as the screen opens
        {1, "alpha", cs + "/alpha.jpg"},
    };
    // The first case (row -1) keeps the row the screen opens on. That row is "  spaced  ", since
    // row 1 is "alpha". The stored name keeps its spaces, but the path points to the trimmed file
    // name.
    for (const auto& c : cases) {
        open();
        if (c.row >= 0)
            list()->setCurrentRow(c.row);
        Gui::click(screen, "Command1");
        EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
        EXPECT_EQ(shared().ColorPictureName, c.name);
        EXPECT_EQ(shared().ColorPicturePath, c.path);
        EXPECT_TRUE(screen->isUnloaded());
        EXPECT_NE(Gui::waitForWindow<GiveColorClue>(), nullptr);
        destroyAllWindows();
    }
}

TEST_F(GiveColorOptionTest, WithoutPicturesContinueAsksForOne)
{
    const QString cs = ownFolder(QStringLiteral("cs"));
    // The test runs once with an empty cs folder and once after removing it. Both runs must list
    // nothing and refuse to continue.
    for (bool folderExists : {true, false}) {
        SCOPED_TRACE(folderExists);
        if (!folderExists) {
            // QDir::rmdir removes only an empty folder, so this also proves the first pass left
            // the folder empty.
            ASSERT_TRUE(QDir().rmdir(cs));
        }
        open();
        EXPECT_EQ(list()->count(), 0);
        // The answer is queued before the click, so the message shown by Continue finds it
        // waiting.
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::click(screen, "Command1");
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"You must choose a picture before you can continue..."}));
        EXPECT_EQ(ScriptedDialogs::lastMessage()->title, "Tessivo");
        EXPECT_FALSE(screen->isUnloaded());
        EXPECT_TRUE(shared().ColorPictureName.isEmpty());
        destroyAllWindows();
        ScriptedDialogs::reset();
    }
}

TEST_F(GiveColorOptionTest, ASetThatCannotBeReadIsRefusedByName)
{
    ownFolder(QStringLiteral("cs"));
    // This set file has no picture beside it. The message must name both the set and the missing
    // nodrawing.jpg, nothing is stored, and the before picture stays empty.
    writeLines(QStringLiteral("cs/nodrawing.cs"), {"15", "15", "1", "12"});
    open();
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(screen, "Command1");
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList({"The picture \"nodrawing\" cannot be used: the file nodrawing.jpg cannot be read. Please "
                           "choose another picture."}));
    EXPECT_FALSE(screen->isUnloaded());
    EXPECT_TRUE(shared().ColorPictureName.isEmpty());
    EXPECT_TRUE(shown(0).isNull());
}

TEST_F(GiveColorOptionTest, BackGoesToTheWordMarkingAndEscToTheTitle)
{
    // A list named "Unit" is written and made current, so the word-marking screen that Back opens
    // has a list to show.
    writeLists({"Unit", "cat", "a pet", "dog", "another pet"});
    shared().CurrentListName = QStringLiteral("Unit");
    open();
    Gui::click(screen, "Command2");
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_NE(Gui::waitForWindow<PickWords>(), nullptr);
    destroyAllWindows();

    open();
    Gui::pressEsc(screen);
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_EQ(titlesShown(), 1);
}
