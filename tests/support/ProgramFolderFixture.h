#pragma once

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A fresh temporary program folder for each test, made from the shipped data (text files copied,
// the picture folders linked), with the shared state, the random generator, the scripted dialogs
// and the program's windows (ProgramWindows.cpp) reset. At the end every window is destroyed and
// every queued dialog answer and modal answer (Gui::answerModal) must have been used.
class ProgramFolderTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The temporary program folder, and a file in it.
    QString folder() const;
    QString file(const QString& name) const;

    // Writes a file of the program folder as Windows-1252 lines ended by CR LF.
    void writeLines(const QString& name, const QStringList& lines) const;
    // The file's bytes, or an empty array.
    QByteArray readBytes(const QString& name) const;
    // Puts an empty folder of the test's own in the place of a shipped folder (those are linked
    // and shared, never to be written); returns its path.
    QString ownFolder(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

// Destroys every window left open and runs pending deletions.
void destroyAllWindows();
