#pragma once

#include "support/ProgramFolderFixture.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

class QWidget;

// The wizard's screens over a temporary program folder; the title screen is only counted.
class WizardTest : public ProgramFolderTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Times a fresh title screen was asked for.
    int titlesShown() const { return m_titles; }

    // Writes the vocabulary list file the wizard reads.
    void writeLists(const QStringList& lines) const;

    // Runs the event loop until the condition holds (false after two seconds).
    static bool waitFor(const std::function<bool()>& condition);
    static void click(QWidget* window, const char* button);
    static void pressEsc(QWidget* window);

private:
    int m_titles = 0;
};

// count word/definition pairs "<prefix>1", "<definition or 'means <prefix>1'>", ...
QStringList wordPairs(const QString& prefix, int count, const QString& definition = QString());

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
