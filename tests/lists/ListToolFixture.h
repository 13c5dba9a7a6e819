#pragma once

#include "ListFileFixture.h"
#include "platform/windows/Form.h"
#include "support/GuiKit.h"

#include <QPointer>

class QListWidget;

// The list tools over a list file of a fresh program folder, opened the way the management
// screen opens them: over a window standing in for it.
class ListToolTest : public ListFileTest
{
protected:
    void SetUp() override;

    // The stand-in for the management screen, shown.
    Form* manager();

    // A fresh tool of the class over the stand-in, shown (not modal: the test goes on).
    template <class Tool>
    Tool* open()
    {
        auto* tool = new Tool(manager());
        tool->Show();
        return tool;
    }

    static QListWidget* box(const QObject* window, QAnyStringView name);

private:
    QPointer<Form> m_manager;
};
