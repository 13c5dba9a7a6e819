#include "ListToolFixture.h"

#include "state/SharedState.h"

#include <QListWidget>

void ListToolTest::SetUp()
{
    ListFileTest::SetUp();
    shared().ListFilePath = listPath();
}

Form* ListToolTest::manager()
{
    if (!m_manager) {
        m_manager = new Form;
        m_manager->setWindowTitle(QStringLiteral("management screen"));
        m_manager->Show();
    }
    return m_manager;
}

QListWidget* ListToolTest::box(const QObject* window, QAnyStringView name)
{
    return Gui::control<QListWidget>(window, name);
}
