#include "WizardTestSupport.h"

#include "platform/Program.h"
#include "state/SharedState.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

void WizardTest::SetUp()
{
    ProgramFolderTest::SetUp();
    m_titles = 0;
    Program::setTitleScreen([this] { ++m_titles; });
    shared().ListFilePath = file("lists.dat");
}

void WizardTest::TearDown()
{
    ProgramFolderTest::TearDown();
    Program::setTitleScreen(nullptr);
}

void WizardTest::writeLists(const QStringList& lines) const
{
    writeLines("lists.dat", lines);
}

bool WizardTest::waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 2000)
            return false;
        QTest::qWait(1);
    }
    return true;
}

void WizardTest::click(QWidget* window, const char* button)
{
    auto* target = window->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(target, nullptr) << button;
    target->click();
}

void WizardTest::pressEsc(QWidget* window)
{
    QTest::keyClick(window, Qt::Key_Escape);
}

QStringList wordPairs(const QString& prefix, int count, const QString& definition)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << prefix + QString::number(i)
              << (definition.isEmpty() ? QStringLiteral("means ") + prefix + QString::number(i) : definition);
    return lines;
}
