/*
 * Tests the desktop opener against a fake desktop that answers xdg-mime and xdg-settings queries
 * from a table keyed by the command line, and records launches instead of running them. A file
 * opens only if its type, or an alias of that type, has a default program and the launch itself
 * succeeds. A missing file, a folder or an empty target fails. A web address needs a default
 * browser, an https scheme handler or the BROWSER variable. The last test checks that
 * Shell::Execute hands its target and maximised flag to the installed opener.
 */
#include "platform/Shell.h"

#include "support/ProgramFolderFixture.h"
#include "support/RecordingShell.h"

#include <QDir>
#include <QFile>
#include <QMap>

namespace {

// A desktop that answers queries from a table and records what it was asked to launch.
struct FakeDesktop
{
    // The key is the program and its arguments joined by single spaces; a query with no entry gets
    // an empty string, which the tests treat as no program registered.
    QMap<QString, QString> answers; // "program arg arg" -> output
    // Every query made, in order, whether it had an answer or not.
    QStringList asked;
    QList<QUrl> launched;
    // What the launch callback returns, so that a failed launch can be tested.
    bool launchWorks = true;

    DesktopOpener opener()
    {
        // Both callbacks capture this, so the opener must not outlive the FakeDesktop.
        return DesktopOpener(
            [this](const QString& program, const QStringList& arguments) {
                const QString key = (QStringList{program} + arguments).join(QLatin1Char(' '));
                asked += key;
                return answers.value(key);
            },
            [this](const QUrl& url) {
                launched += url;
                return launchWorks;
            });
    }
};

class ScopedBrowserVariable
{
public:
    // Saves whether BROWSER was set and its value; an empty value unsets the variable rather than
    // setting it empty.
    explicit ScopedBrowserVariable(const QByteArray& value)
        : m_old(qgetenv("BROWSER"))
        , m_had(qEnvironmentVariableIsSet("BROWSER"))
    {
        if (value.isEmpty())
            qunsetenv("BROWSER");
        else
            qputenv("BROWSER", value);
    }
    // Puts the variable back as it was, so a test's setting does not carry over into the next
    // test.
    ~ScopedBrowserVariable()
    {
        if (m_had)
            qputenv("BROWSER", m_old);
        else
            qunsetenv("BROWSER");
    }

private:
    QByteArray m_old;
    bool m_had;
};

class DesktopOpenerTest : public ProgramFolderTest
{
protected:
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    FakeDesktop desktop;
    // Each opener test starts with BROWSER unset, so a browser set in the environment that runs
    // the tests cannot make a web address open.
    ScopedBrowserVariable noBrowser{QByteArray()};
};

} // namespace

TEST_F(DesktopOpenerTest, OpensAFileWhoseTypeHasADefaultProgram)
{
    const QString rtf = writeFile("temp417.rtf", "{\\rtf1 hello}");
    desktop.answers["xdg-mime query default application/rtf"] = "writer.desktop";
    EXPECT_NE(desktop.opener().open(rtf, true), Shell::Failed);
    ASSERT_EQ(desktop.launched.size(), 1);
    EXPECT_EQ(desktop.launched.first(), QUrl::fromLocalFile(rtf));
}

TEST_F(DesktopOpenerTest, AProgramRegisteredUnderAnAliasOfTheTypeCounts)
{
    const QString rtf = writeFile("temp1.rtf", "{\\rtf1 hello}");
    // Only the alias text/rtf has a program, yet the .rtf file still opens.
    desktop.answers["xdg-mime query default text/rtf"] = "writer.desktop";
    EXPECT_NE(desktop.opener().open(rtf, true), Shell::Failed);
    EXPECT_EQ(desktop.launched.size(), 1);
}

TEST_F(DesktopOpenerTest, FailsWithoutLaunchingWhenNoProgramIsRegistered)
{
    const QString rtf = writeFile("temp2.rtf", "{\\rtf1 hello}");
    EXPECT_EQ(desktop.opener().open(rtf, true), Shell::Failed);
    // The opener did ask for the type's default program before giving up.
    EXPECT_TRUE(desktop.asked.contains("xdg-mime query default application/rtf"));
    EXPECT_TRUE(desktop.launched.isEmpty());
}

TEST_F(DesktopOpenerTest, FailsForAMissingFileOrAFolder)
{
    desktop.answers["xdg-mime query default application/rtf"] = "writer.desktop";
    desktop.answers["xdg-mime query default inode/directory"] = "files.desktop";
    // Programs are registered for rtf and for folders, so these failures come from the target
    // being missing, a folder, or empty.
    EXPECT_EQ(desktop.opener().open(file("gone.rtf"), false), Shell::Failed);
    QDir(folder()).mkdir("sub");
    EXPECT_EQ(desktop.opener().open(file("sub"), false), Shell::Failed);
    EXPECT_EQ(desktop.opener().open(QString(), false), Shell::Failed);
    EXPECT_TRUE(desktop.launched.isEmpty());
}

TEST_F(DesktopOpenerTest, OpensTheHelpPageWithTheHtmlProgram)
{
    QFile::remove(file("kez-help")); // the link to the shipped help folder: write into a folder of our own
    QDir(folder()).mkdir("kez-help");
    const QString page = writeFile("kez-help/kezindex.htm", "<html><body>Help</body></html>");
    desktop.answers["xdg-mime query default text/html"] = "browser.desktop";
    EXPECT_NE(desktop.opener().open(page, false), Shell::Failed);
    ASSERT_EQ(desktop.launched.size(), 1);
    EXPECT_TRUE(desktop.launched.first().isLocalFile());
}

TEST_F(DesktopOpenerTest, ReportsFailureWhenTheLaunchItselfFails)
{
    const QString rtf = writeFile("temp3.rtf", "{\\rtf1 hello}");
    desktop.answers["xdg-mime query default application/rtf"] = "writer.desktop";
    desktop.launchWorks = false;
    EXPECT_EQ(desktop.opener().open(rtf, true), Shell::Failed);
}

TEST_F(DesktopOpenerTest, WebAddressesNeedABrowser)
{
    const QString address = QStringLiteral("https://www.example.org/teachers");
    // With no answers, no browser is known and nothing is launched; after that, either the
    // default-browser setting or an https scheme handler is enough, with one launch each.
    EXPECT_EQ(desktop.opener().open(address, true), Shell::Failed);
    EXPECT_TRUE(desktop.launched.isEmpty());

    desktop.answers["xdg-settings get default-web-browser"] = "browser.desktop";
    EXPECT_NE(desktop.opener().open(address, true), Shell::Failed);
    desktop.answers.clear();
    desktop.answers["xdg-mime query default x-scheme-handler/https"] = "browser.desktop";
    EXPECT_NE(desktop.opener().open(address, true), Shell::Failed);
    ASSERT_EQ(desktop.launched.size(), 2);
    EXPECT_EQ(desktop.launched.last(), QUrl(address));
}

TEST_F(DesktopOpenerTest, TheBrowserVariableServesWebAddresses)
{
    ScopedBrowserVariable browser("firefox");
    EXPECT_NE(desktop.opener().open(QStringLiteral("http://www.example.org"), false), Shell::Failed);
    // BROWSER serves an http address but not a mailto address.
    EXPECT_EQ(desktop.opener().open(QStringLiteral("mailto:someone@example.org"), false), Shell::Failed);
}

TEST(DesktopOpenerUrl, TellsAddressesFromFiles)
{
    // A space does not make an address a file, C:temp.rtf counts as a local file, and a # in a
    // path stays part of the file name rather than becoming a fragment.
    EXPECT_EQ(DesktopOpener::urlFor("https://www.example.org/a b").scheme(), "https");
    EXPECT_EQ(DesktopOpener::urlFor("mailto:a@b.org").scheme(), "mailto");
    EXPECT_TRUE(DesktopOpener::urlFor("/tmp/temp1.rtf").isLocalFile());
    EXPECT_TRUE(DesktopOpener::urlFor("C:temp.rtf").isLocalFile());
    EXPECT_EQ(DesktopOpener::urlFor("/tmp/a#b.rtf").toLocalFile(), "/tmp/a#b.rtf");
}

TEST_F(ProgramFolderTest, ShellExecuteGoesToTheInstalledOpener)
{
    // The fixture installs RecordingShell, which records each call's target and maximised flag;
    // its first call here does not fail, and the second fails after setResult.
    EXPECT_NE(Shell::Execute(file("temp5.rtf"), true), Shell::Failed);
    RecordingShell::setResult(Shell::Failed);
    EXPECT_EQ(Shell::Execute("https://www.example.org", false), Shell::Failed);
    ASSERT_EQ(RecordingShell::calls().size(), 2);
    EXPECT_EQ(RecordingShell::calls().at(0).target, file("temp5.rtf"));
    EXPECT_TRUE(RecordingShell::calls().at(0).maximised);
    EXPECT_FALSE(RecordingShell::calls().at(1).maximised);
}
