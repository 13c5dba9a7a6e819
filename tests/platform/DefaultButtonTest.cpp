/*
 * Checks that a button made default with makeDefaultButton is pressed by Return or the keypad's
 * Enter while a ListBox has the focus. It must not be pressed by another key, nor while it is
 * disabled or hidden, and Return on another focused button presses that button instead. Each case
 * builds a fresh window, records the text of every clicked button, and compares the list after a
 * single key press.
 */
#include "platform/DefaultButton.h"

#include "platform/ListBox.h"
#include "support/GuiKit.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(DefaultButton, EnterInTheWindowPressesIt)
{
    enum class Focus { List, Cancel };
    const struct
    {
        const char* label;
        Focus focus;
        Qt::Key key;
        bool okEnabled;
        bool okShown;
        QStringList pressed;
    } cases[] = {
        {"Enter in the list box", Focus::List, Qt::Key_Return, true, true, {"OK"}},
        {"the keypad's Enter", Focus::List, Qt::Key_Enter, true, true, {"OK"}},
        {"another key", Focus::List, Qt::Key_Escape, true, true, {}},
        {"a default that is off", Focus::List, Qt::Key_Return, false, true, {}},
        {"a default that is hidden", Focus::List, Qt::Key_Return, true, false, {}},
        {"the focus on another button presses that one", Focus::Cancel, Qt::Key_Return, true, true, {"Cancel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QWidget window;
        window.resize(300, 200);
        auto* list = new ListBox(&window);
        list->setGeometry(10, 10, 200, 100);
        list->addItems({"apple", "banana"});
        auto* ok = new QPushButton(QStringLiteral("OK"), &window);
        ok->setGeometry(10, 150, 80, 30);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), &window);
        cancel->setGeometry(100, 150, 80, 30);
        // The default is set before the enabled and shown states change, so a default that is off
        // or hidden must still be passed over.
        makeDefaultButton(ok);
        QStringList pressed;
        for (QPushButton* button : {ok, cancel})
            QObject::connect(button, &QPushButton::clicked, [&pressed, button] { pressed += button->text(); });
        ok->setEnabled(c.okEnabled);
        ok->setVisible(c.okShown);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The cast gives the conditional operator a common type, since ListBox* and QPushButton*
        // convert to each other only through QWidget.
        QWidget* focused = c.focus == Focus::List ? static_cast<QWidget*>(list) : cancel;
        focused->setFocus();
        // The key press only tests the case once the focus has really reached the chosen widget.
        ASSERT_TRUE(Gui::waitFor([&] { return QApplication::focusWidget() == focused; }));

        Gui::pressKey(focused, c.key);
        EXPECT_EQ(pressed, c.pressed);
    }
}

} // namespace
