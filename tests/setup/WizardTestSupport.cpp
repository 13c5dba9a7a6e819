/*
 * Defines the WizardTest fixture's set-up, teardown and list writing, and wordPairs, which builds
 * the word and definition lines for a list file.
 */
#include "WizardTestSupport.h"

#include "state/SharedState.h"

void WizardTest::SetUp()
{
    ProgramFolderTest::SetUp();
    m_titles.emplace();
    // Every test's list file is lists.dat in the temporary folder.
    shared().ListFilePath = file("lists.dat");
}

void WizardTest::TearDown()
{
    ProgramFolderTest::TearDown();
    m_titles.reset();
}

void WizardTest::writeLists(const QStringList& lines) const
{
    writeLines("lists.dat", lines);
}

QStringList wordPairs(const QString& prefix, int count, const QString& definition)
{
    QStringList lines;
    // wordPairs("w", 2) gives w1, means w1, w2, means w2; a definition that is given is used for
    // every word.
    for (int i = 1; i <= count; ++i)
        lines << prefix + QString::number(i)
              << (definition.isEmpty() ? QStringLiteral("means ") + prefix + QString::number(i) : definition);
    return lines;
}
