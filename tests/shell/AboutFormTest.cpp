/*
 * Checks the about box: its texts, the web address label opening a page through the recording
 * shell, the message when the shell fails, and closing by OK, by its close box, or by another
 * window of the program becoming active. showAbout waits until the box is active. closed runs
 * pending deferred deletions, then checks that both the guarded pointer and Form::find have lost
 * the box.
 */
#include "shell/AboutForm.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/RecordingShell.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AboutFormTest : public ProgramFolderTest
{
protected:
    AboutForm* showAbout()
    {
        auto* about = new AboutForm;
        about->Show();
        // Activation is waited for because the last test depends on the box losing it.
        EXPECT_TRUE(Gui::waitFor([about] { return about->isActiveWindow(); }));
        return about;
    }

    static bool closed(const QPointer<AboutForm>& about)
    {
        // deleteLater takes effect only when deferred-delete events are delivered, so they are
        // sent before checking.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !about && Form::find<AboutForm>() == nullptr;
    }
};

TEST_F(AboutFormTest, ShowsTheProgramAndItsVersion)
{
    AboutForm* about = showAbout();
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Tessivo"));
    EXPECT_EQ(Gui::control<QLabel>(about, "Label1")->text(), QStringLiteral("Tessivo"));
    EXPECT_EQ(Gui::control<QLabel>(about, "Label5")->text(), QStringLiteral("Version 2.08"));
    EXPECT_EQ(Gui::control<QLabel>(about, "Label6")->text(),
              QStringLiteral("For other great educational products, visit:"));
}

TEST_F(AboutFormTest, TheWebAddressOpensTheMakersPageAndTheBoxStays)
{
    AboutForm* about = showAbout();
    auto* link = Gui::control<QLabel>(about, "Label2");

    QTest::mouseClick(link, Qt::LeftButton);

    ASSERT_EQ(RecordingShell::calls().size(), 1);
    // The page is opened through the shell as an http address holding the label's text, maximised,
    // with no message box shown.
    EXPECT_TRUE(RecordingShell::calls()[0].target.startsWith(QStringLiteral("http")));
    EXPECT_TRUE(RecordingShell::calls()[0].target.contains(link->text()));
    EXPECT_TRUE(RecordingShell::calls()[0].maximised);
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
    EXPECT_EQ(Form::find<AboutForm>(), about);
}

TEST_F(AboutFormTest, AWebAddressThatCannotBeOpenedIsReportedAndTheBoxStays)
{
    QPointer<AboutForm> about = showAbout();
    // The shell reports failure, and an OK is queued for the message that follows.
    RecordingShell::setResult(Shell::Failed);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);

    QTest::mouseClick(Gui::control<QLabel>(about, "Label2"), Qt::LeftButton);

    ASSERT_EQ(ScriptedDialogs::messages(), QStringList{QStringLiteral("Unable to connect to web site.")});
    EXPECT_EQ(ScriptedDialogs::lastMessage()->title, QStringLiteral("Tessivo"));
    EXPECT_FALSE(closed(about));
}

TEST_F(AboutFormTest, OkClosesIt)
{
    QPointer<AboutForm> about = showAbout();
    Gui::control<QPushButton>(about, "Command1")->click();
    EXPECT_TRUE(closed(about));
}

TEST_F(AboutFormTest, ItsCloseBoxClosesIt)
{
    QPointer<AboutForm> about = showAbout();
    about->close();
    EXPECT_TRUE(closed(about));
}

TEST_F(AboutFormTest, AnotherWindowOfTheProgramBecomingActiveClosesIt)
{
    QPointer<AboutForm> about = showAbout();
    ASSERT_TRUE(about->isActiveWindow());
    // Another form that is shown takes activation from the box.
    auto* other = new Form;
    other->Show();

    EXPECT_TRUE(Gui::waitFor([&about] { return closed(about); }));
}

} // namespace
