/*
 * A table-driven test checks which push button the Enter, keypad Enter, Space or Escape key
 * presses in a Form. For each case it builds a fresh window holding a list box, a text box, a
 * check box, OK and Cancel, and may make OK the default. It then puts the focus on one control,
 * sends one key and compares the buttons whose clicked signal fired with the expected list. The
 * cases cover a disabled or hidden default and windows with no default.
 */
#include "platform/windows/Form.h"

#include "platform/windows/ListBox.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using EnterOnButtons = ProgramFolderTest;

// As on the platform, in every window: Enter presses the push button with the focus as Space
// does, and the window's default button wherever the focus is not on another push button.
TEST_F(EnterOnButtons, EnterPressesTheFocusedButtonOrTheDefault)
{
    // The order must match the focused array below, because a case's value is used as an index
    // into it: List is 0 and Cancel is 4.
    enum class Focus { List, Text, Check, Ok, Cancel };
    const struct
    {
        const char* label;
        bool withDefault;
        Focus focus;
        Qt::Key key;
        bool okEnabled;
        bool okShown;
        // Texts of the buttons whose clicked signal fired, in firing order; an empty list means no
        // button may fire.
        QStringList pressed;
    } cases[] = {
        {"Enter in the list box presses the default", true, Focus::List, Qt::Key_Return, true, true, {"OK"}},
        {"the keypad's Enter", true, Focus::List, Qt::Key_Enter, true, true, {"OK"}},
        {"Enter in a text box", true, Focus::Text, Qt::Key_Return, true, true, {"OK"}},
        {"Enter on a check box", true, Focus::Check, Qt::Key_Return, true, true, {"OK"}},
        {"another key", true, Focus::List, Qt::Key_Escape, true, true, {}},
        {"a default that is off", true, Focus::List, Qt::Key_Return, false, true, {}},
        {"a default that is hidden", true, Focus::List, Qt::Key_Return, true, false, {}},
        {"Enter on another button presses that one", true, Focus::Cancel, Qt::Key_Return, true, true, {"Cancel"}},
        {"the keypad's Enter on another button", true, Focus::Cancel, Qt::Key_Enter, true, true, {"Cancel"}},
        {"Space on another button", true, Focus::Cancel, Qt::Key_Space, true, true, {"Cancel"}},
        {"Enter on the default itself", true, Focus::Ok, Qt::Key_Return, true, true, {"OK"}},
        {"without a default, Enter on a button presses it", false, Focus::Cancel, Qt::Key_Return, true, true,
         {"Cancel"}},
        {"without a default, the keypad's Enter on a button", false, Focus::Ok, Qt::Key_Enter, true, true, {"OK"}},
        {"without a default, Enter in the list box presses none", false, Focus::List, Qt::Key_Return, true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Every control is created as a child of this window, so unloading it at the end of the
        // case takes the controls with it.
        const QPointer<Form> window = new Form;
        window->resize(300, 240);
        auto* list = new ListBox(window);
        list->setGeometry(10, 10, 200, 80);
        list->addItems({"apple", "banana"});
        auto* text = new QLineEdit(window);
        text->setGeometry(10, 100, 200, 24);
        auto* check = new QCheckBox(QStringLiteral("Words only"), window);
        check->setGeometry(10, 130, 200, 24);
        auto* ok = new QPushButton(QStringLiteral("OK"), window);
        ok->setGeometry(10, 190, 80, 30);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), window);
        cancel->setGeometry(100, 190, 80, 30);
        // Only OK can ever be the default; Cancel is pressed only when it has the focus.
        ok->setDefault(c.withDefault);
        QStringList pressed;
        // Each click is recorded under its button's text, so one expected list names the pressed
        // buttons and their order.
        for (QPushButton* button : {ok, cancel})
            QObject::connect(button, &QPushButton::clicked, [&pressed, button] { pressed += button->text(); });
        // A default that is disabled or hidden must not be pressed by Enter, as the "off" and
        // "hidden" cases expect.
        ok->setEnabled(c.okEnabled);
        ok->setVisible(c.okShown);
        window->Show();
        // Focus and key delivery need an active window, so the whole test stops here rather than
        // sending keys into an inactive one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* const focused[] = {list, text, check, ok, cancel};
        QWidget* focus = focused[static_cast<int>(c.focus)];
        focus->setFocus();
        // A focus change may land only after events are processed, so the test waits before
        // sending the key.
        ASSERT_TRUE(Gui::waitFor([&] { return QApplication::focusWidget() == focus; }));

        Gui::pressKey(focus, c.key);
        EXPECT_EQ(pressed, c.pressed);
        // Each case unloads its window, so the next case's window is the only one open.
        window->Unload();
    }
}

} // namespace
