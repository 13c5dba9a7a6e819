/*
 * Gives each test its own copy of the shipped program folder in a temporary directory and resets
 * the program's global services before the test runs. TearDown destroys leftover windows and
 * checks that the queued dialog answers and modal answers were consumed.
 */
#include "support/ProgramFolderFixture.h"

#include "ProgramWindows.h"
#include "platform/ProgramFolder.h"
#include "platform/Random.h"
#include "platform/files/TextFile.h"
#include "platform/windows/Form.h"
#include "platform/windows/Program.h"
#include "state/SharedState.h"
#include "support/GuiKit.h"
#include "support/RecordingShell.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace {

// Only the top level is handled: files are copied and folders become links to the shipped ones.
// Failures to copy or link are ignored.
void copyProgramFolder(const QString& from, const QString& to)
{
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir())
            QFile::link(entry.absoluteFilePath(), target); // read-only folders are shared
        else
            QFile::copy(entry.absoluteFilePath(), target);
    }
}

} // namespace

void destroyAllWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->hide();
        w->deleteLater();
    }
    // deleteLater only posts the deletion; sending the deferred-delete events now destroys the
    // widgets before the next test, even with no event loop running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void ProgramFolderTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    copyProgramFolder(QStringLiteral(TESSIVO_SHIPPED_DIR), m_dir.path());
    ProgramFolder::set(m_dir.path());
    resetSharedState();
    Random::reset();
    Random::setClock(nullptr);
    ScriptedDialogs::reset();
    RecordingShell::reset();
    Program::resetEnded();
    registerProgramWindows();
}

void ProgramFolderTest::TearDown()
{
    destroyAllWindows();
    // reset() both clears the queue and reports whether it was empty, so the next test starts
    // clean even after a failure.
    EXPECT_TRUE(ScriptedDialogs::reset()) << "a queued dialog answer was never used";
    EXPECT_TRUE(Gui::allModalsAnswered()) << "a window given an answer never opened modally";
}

QString ProgramFolderTest::folder() const
{
    return m_dir.path();
}

QString ProgramFolderTest::file(const QString& name) const
{
    return m_dir.path() + QLatin1Char('/') + name;
}

void ProgramFolderTest::writeLines(const QString& name, const QStringList& lines) const
{
    ASSERT_TRUE(TextFile::writeLines(file(name), lines));
}

QByteArray ProgramFolderTest::readBytes(const QString& name) const
{
    QFile f(file(name));
    // An unreadable or missing file gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString ProgramFolderTest::ownFolder(const QString& name) const
{
    const QString path = file(name);
    EXPECT_TRUE(QFileInfo(path).isSymLink()) << name.toStdString() << " is not a shipped folder";
    // Removing the link deletes only the link, leaving the shared shipped folder untouched, before
    // an empty real folder takes its place.
    EXPECT_TRUE(QFile::remove(path));
    EXPECT_TRUE(QDir().mkdir(path));
    return path;
}
