/*
 * Tests ListBox in its one-selection and toggling modes by playing keys and mouse steps on a shown
 * box of four entries. Every Click and DblClick is logged together with the focused entry and the
 * selected entries at that moment. Table-driven cases compare the final selection and this log. A
 * Click is expected only for selection changes the user makes: changes made in code, including
 * those made from inside a Click handler, must log nothing. Other tests cover the first arrow key
 * with nothing selected, removal through RemoveItem, and a double-click handler that removes its
 * own entry. Each case calls open again, which replaces the previous window and box.
 */
#include "platform/windows/ListBox.h"

#include "support/GuiKit.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Selection = ListBox::Selection;

// What the teacher does to the box: a key, or the mouse on an entry.
struct Step
{
    // Key uses key and modifiers; Click uses entry and modifiers; the other mouse kinds use entry,
    // and Drag also uses to. The empty-string defaults keep unused pointers from being null.
    enum class Kind { Key, Click, DoubleClick, RightClick, Drag } kind;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = {};
    const char* entry = "";
    const char* to = ""; // where a drag ends
};

// Aggregate initialisation fills the fields in declaration order, and trailing fields left out
// keep their defaults.
Step key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return {Step::Kind::Key, key, modifiers};
}
Step click(const char* entry, Qt::KeyboardModifiers modifiers = {})
{
    return {Step::Kind::Click, Qt::Key_unknown, modifiers, entry};
}
Step doubleClick(const char* entry)
{
    return {Step::Kind::DoubleClick, Qt::Key_unknown, {}, entry};
}
Step rightClick(const char* entry)
{
    return {Step::Kind::RightClick, Qt::Key_unknown, {}, entry};
}
Step drag(const char* from, const char* to)
{
    return {Step::Kind::Drag, Qt::Key_unknown, {}, from, to};
}

class ListBoxTest : public ::testing::Test
{
protected:
    // A shown box of four fruits; the focus on `current` (selected too in a box of one selection).
    void open(Selection selection, const QString& current = QString())
    {
        // Replacing the window destroys the previous one together with its child box, so every
        // case starts from a fresh box; the window owns m_box.
        m_window = std::make_unique<QWidget>();
        m_window->resize(240, 240);
        m_box = new ListBox(selection, m_window.get());
        m_box->setGeometry(10, 10, 200, 200);
        m_box->addItems({"apple", "banana", "cherry", "date"});
        // In a one-selection box the focused entry is selected too (ClearAndSelect); in a toggling
        // box it only gets the focus (NoUpdate).
        if (!current.isEmpty())
            m_box->setCurrentItem(m_box->findItems(current, Qt::MatchExactly).first(),
                                  selection == Selection::One ? QItemSelectionModel::ClearAndSelect
                                                              : QItemSelectionModel::NoUpdate);
        m_window->show();
        // The window must be exposed before synthetic input can reach it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        // Connected only after the set-up above, so nothing from the set-up is logged; each new
        // box gets its own connections.
        QObject::connect(m_box, &ListBox::Click, [this] { record("Click"); });
        QObject::connect(m_box, &ListBox::DblClick, [this] { record("DblClick"); });
    }

    void run(const Step& step)
    {
        QWidget* viewport = m_box->viewport();
        // The centre of the entry's rectangle in viewport coordinates; the entry must exist, since
        // first() is taken from the matches.
        const auto at = [this](const char* entry) {
            return m_box->visualItemRect(m_box->findItems(QString::fromUtf8(entry), Qt::MatchExactly).first()).center();
        };
        switch (step.kind) {
        case Step::Kind::Key:
            Gui::pressKey(m_box, step.key, step.modifiers);
            break;
        case Step::Kind::Click:
            Gui::clickEntry(m_box, QString::fromUtf8(step.entry), step.modifiers);
            break;
        case Step::Kind::DoubleClick:
            Gui::doubleClickEntry(m_box, QString::fromUtf8(step.entry));
            break;
        case Step::Kind::RightClick:
            // Mouse events for entries go to the viewport, not to the box itself.
            QTest::mouseClick(viewport, Qt::RightButton, {}, at(step.entry));
            break;
        case Step::Kind::Drag:
            QTest::mousePress(viewport, Qt::LeftButton, {}, at(step.entry));
            // The move between press and release is what makes it a drag rather than a click.
            QTest::mouseMove(viewport, at(step.to));
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(step.to));
            break;
        }
    }

    // "Click banana [apple, banana]": the event, the focused entry and the selected ones.
    void record(const char* event)
    {
        // With no entry focused, the log shows "-" in its place.
        const QListWidgetItem* focused = m_box->currentItem();
        m_log += QStringLiteral("%1 %2 [%3]")
                     .arg(QLatin1String(event), focused ? focused->text() : QStringLiteral("-"),
                          Gui::selectedEntries(m_box).join(QStringLiteral(", ")));
    }

    std::unique_ptr<QWidget> m_window;
    ListBox* m_box = nullptr;
    QStringList m_log;
};

TEST_F(ListBoxTest, ClickComesWhenTheTeacherChangesTheSelection)
{
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // A label, a mode, a starting focus, the steps, the selection expected at the end and the log
    // lines expected in order. In the Space case of a toggling box: Down moves only the focus to
    // banana, Space selects it ("Click banana [banana]"), Space again deselects it ("Click banana
    // []"), and Ctrl+Space on cherry still toggles it.
    const struct
    {
        const char* label;
        Selection selection;
        const char* current;
        QList<Step> steps;
        QStringList selected;
        QStringList log;
    } cases[] = {
        {"an arrow key moves the selection", Selection::One, "apple", {key(Qt::Key_Down)}, {"banana"},
         {"Click banana [banana]"}},
        {"Right and Left move as Down and Up do", Selection::One, "apple",
         {key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Left)}, {"banana"},
         {"Click banana [banana]", "Click cherry [cherry]", "Click banana [banana]"}},
        {"End, Home and a first letter", Selection::One, "apple", {key(Qt::Key_End), key(Qt::Key_Home), key(Qt::Key_C)},
         {"cherry"}, {"Click date [date]", "Click apple [apple]", "Click cherry [cherry]"}},
        {"with no entry focused yet, the focus is on the first", Selection::One, "", {key(Qt::Key_End)}, {"date"},
         {"Click date [date]"}},
        {"Home on the first entry, none selected yet", Selection::One, "", {key(Qt::Key_Home)}, {"apple"},
         {"Click apple [apple]"}},
        {"a key that moves nothing", Selection::One, "apple", {key(Qt::Key_Up), key(Qt::Key_Home)}, {"apple"}, {}},
        {"Shift and Ctrl change nothing", Selection::One, "apple",
         {key(Qt::Key_Down, shift), key(Qt::Key_Down, ctrl), key(Qt::Key_Space, ctrl), key(Qt::Key_A, ctrl)},
         {"cherry"}, {"Click banana [banana]", "Click cherry [cherry]"}},
        {"every click on an entry, the selected one too", Selection::One, "", {click("banana"), click("banana")},
         {"banana"}, {"Click banana [banana]", "Click banana [banana]"}},
        {"a Ctrl-click selects as a click does", Selection::One, "banana", {click("banana", ctrl), click("date", ctrl)},
         {"date"}, {"Click banana [banana]", "Click date [date]"}},
        {"a double click: the click, then the double click", Selection::One, "", {doubleClick("cherry")}, {"cherry"},
         {"Click cherry [cherry]", "DblClick cherry [cherry]"}},
        {"the right button selects nothing", Selection::One, "apple", {rightClick("cherry")}, {"apple"}, {}},
        {"a drag carries the selection along, with one Click", Selection::One, "", {drag("apple", "cherry")},
         {"cherry"}, {"Click cherry [cherry]"}},

        {"each click toggles its entry", Selection::Toggling, "", {click("apple"), click("cherry"), click("apple")},
         {"cherry"}, {"Click apple [apple]", "Click cherry [apple, cherry]", "Click apple [cherry]"}},
        {"a double click toggles twice, as two clicks do", Selection::Toggling, "", {doubleClick("banana")}, {},
         {"Click banana [banana]", "DblClick banana []", "Click banana []"}},
        {"with no entry focused yet, Down goes to the second", Selection::Toggling, "",
         {key(Qt::Key_Down), key(Qt::Key_Space)}, {"banana"}, {"Click banana [banana]"}},
        {"arrow keys and letters move the focus only", Selection::Toggling, "apple",
         {key(Qt::Key_Down), key(Qt::Key_End), key(Qt::Key_Up), key(Qt::Key_B)}, {}, {}},
        {"Space toggles the focused entry", Selection::Toggling, "apple",
         {key(Qt::Key_Down), key(Qt::Key_Space), key(Qt::Key_Space), key(Qt::Key_Down), key(Qt::Key_Space, ctrl)},
         {"cherry"}, {"Click banana [banana]", "Click banana []", "Click cherry [cherry]"}},
        {"no select-all", Selection::Toggling, "apple", {key(Qt::Key_A, ctrl)}, {}, {}},
        {"a Shift-click toggles its entry only", Selection::Toggling, "", {click("apple"), click("cherry", shift)},
         {"apple", "cherry"}, {"Click apple [apple]", "Click cherry [apple, cherry]"}},
        {"a drag toggles the entry pressed only", Selection::Toggling, "", {drag("apple", "cherry")}, {"apple"},
         {"Click apple [apple]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Cleared before open, so each case's log holds only its own events.
        m_log.clear();
        open(c.selection, QString::fromUtf8(c.current));
        for (const Step& step : c.steps)
            run(step);
        EXPECT_EQ(Gui::selectedEntries(m_box), c.selected);
        EXPECT_EQ(m_log, c.log);
    }
}

// As in a box of the platform: from no selection the first arrow selects an end of the box, and
// after a removal Down selects the entry that took the removed one's row.
TEST_F(ListBoxTest, TheFirstArrowFromNoSelection)
{
    // The state of the box just before the single key is pressed; in every state nothing is
    // selected.
    enum class Before { Nothing, TabbedInto, BananaRemoved, DateRemoved };
    const struct
    {
        const char* label;
        Before before;
        Qt::Key key;
        QStringList selected;
    } cases[] = {
        {"Down", Before::Nothing, Qt::Key_Down, {"apple"}},
        {"Right", Before::Nothing, Qt::Key_Right, {"apple"}},
        {"Home", Before::Nothing, Qt::Key_Home, {"apple"}},
        {"Up", Before::Nothing, Qt::Key_Up, {"date"}},
        {"Left", Before::Nothing, Qt::Key_Left, {"date"}},
        {"End", Before::Nothing, Qt::Key_End, {"date"}},
        {"Down in a box tabbed into", Before::TabbedInto, Qt::Key_Down, {"apple"}},
        {"Up in a box tabbed into", Before::TabbedInto, Qt::Key_Up, {"date"}},
        {"Down after a removal", Before::BananaRemoved, Qt::Key_Down, {"cherry"}},
        {"Up after a removal", Before::BananaRemoved, Qt::Key_Up, {"apple"}},
        {"Home after a removal", Before::BananaRemoved, Qt::Key_Home, {"apple"}},
        {"End after a removal", Before::BananaRemoved, Qt::Key_End, {"date"}},
        {"Down after the last entry went", Before::DateRemoved, Qt::Key_Down, {"cherry"}},
        {"Up after the last entry went", Before::DateRemoved, Qt::Key_Up, {"banana"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        m_log.clear();
        switch (c.before) {
        case Before::Nothing:
            open(Selection::One);
            break;
        case Before::TabbedInto:
            open(Selection::One);
            // Activating the window and giving the box focus with TabFocusReason acts as tabbing
            // into it, still with nothing selected.
            m_window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
            m_box->setFocus(Qt::TabFocusReason);
            break;
        case Before::BananaRemoved:
        case Before::DateRemoved: {
            const char* removed = c.before == Before::BananaRemoved ? "banana" : "date";
            // The entry to be removed starts focused and selected; after RemoveItem nothing is
            // selected, which the check below requires before the key.
            open(Selection::One, QString::fromUtf8(removed));
            m_box->RemoveItem(m_box->row(m_box->findItems(QString::fromUtf8(removed), Qt::MatchExactly).first()));
            break;
        }
        }
        ASSERT_TRUE(Gui::selectedEntries(m_box).isEmpty());
        run(key(c.key));
        EXPECT_EQ(Gui::selectedEntries(m_box), c.selected);
        // Exactly one Click, naming the selected entry as both focused and selected: with banana
        // removed, Down selects cherry, which took banana's row.
        ASSERT_EQ(m_log.size(), 1);
        EXPECT_EQ(m_log.first(), QStringLiteral("Click %1 [%1]").arg(c.selected.first()));
    }
}

// The double click's handler may take the entry out (the new-list window edits a double-clicked
// word that way): the entry that moves up into its row stays unselected.
TEST_F(ListBoxTest, ADoubleClickThatRemovesItsEntryLeavesNoneSelected)
{
    const struct
    {
        const char* label;
        Selection selection;
        QStringList log;
    } cases[] = {
        {"one selection", Selection::One, {"Click banana [banana]", "DblClick banana [banana]"}},
        {"toggling: the second press toggled it", Selection::Toggling,
         {"Click banana [banana]", "DblClick banana []", "Click apple []"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        m_log.clear();
        open(c.selection);
        // With the box as context the connection goes with the box, and being made after open's it
        // runs after the DblClick has been logged.
        QObject::connect(m_box, &ListBox::DblClick, m_box, [this] { m_box->RemoveItem(m_box->currentRow()); });
        run(doubleClick("banana"));
        EXPECT_EQ(Gui::entries(m_box), (QStringList{"apple", "cherry", "date"}));
        // In a toggling box the second press had already deselected banana before the DblClick,
        // and the one further Click logs apple focused and nothing selected.
        EXPECT_TRUE(Gui::selectedEntries(m_box).isEmpty());
        EXPECT_EQ(m_log, c.log);
    }
}

TEST_F(ListBoxTest, SelectionsMadeInCodeRunNoClick)
{
    for (const Selection selection : {Selection::One, Selection::Toggling}) {
        m_log.clear();
        open(selection);
        // Setting the current row, selecting, clearing, adding and removing from code must none of
        // them send Click.
        m_box->setCurrentRow(2);
        m_box->item(1)->setSelected(true);
        m_box->clearSelection();
        m_box->addItem(QStringLiteral("elderberry"));
        m_box->RemoveItem(0);
        EXPECT_TRUE(m_log.isEmpty()) << m_log.join(QStringLiteral("; ")).toStdString();

        // Nor does the Click's own handler when it changes the selection: a question answered No
        // deselects the entry again.
        QObject::connect(m_box, &ListBox::Click, m_box, &ListBox::clearSelection);
        // After RemoveItem(0) the entries are banana, cherry, date and elderberry; row 0 is
        // banana, focused without being selected.
        m_box->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        // Down selects cherry in a one-selection box and Space toggles banana in a toggling one;
        // this gives one Click, and the clearing done by the handler adds none.
        run(key(selection == Selection::One ? Qt::Key_Down : Qt::Key_Space));
        EXPECT_EQ(m_log.size(), 1);
        EXPECT_TRUE(Gui::selectedEntries(m_box).isEmpty());
    }
}

TEST_F(ListBoxTest, AnEntryRemovedTakesItsSelectionAlong)
{
    const struct
    {
        const char* label;
        Selection selection;
        QStringList selected;
        int removed;
        QStringList selectedAfter;
    } cases[] = {
        {"the selected entry: none is selected then", Selection::One, {"banana"}, 1, {}},
        {"the selected last entry", Selection::One, {"date"}, 3, {}},
        {"an entry after the selected one", Selection::One, {"banana"}, 3, {"banana"}},
        {"an entry before the selected one", Selection::One, {"banana"}, 0, {"banana"}},
        {"one of several selected", Selection::Toggling, {"apple", "banana", "date"}, 1, {"apple", "date"}},
        {"a row that is not there", Selection::One, {"cherry"}, 4, {"cherry"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        m_log.clear();
        open(c.selection);
        // The given entries are selected first, then the first of them gets the focus without the
        // selection changing.
        for (const QString& entry : c.selected)
            m_box->findItems(entry, Qt::MatchExactly).first()->setSelected(true);
        m_box->setCurrentItem(m_box->findItems(c.selected.first(), Qt::MatchExactly).first(),
                              QItemSelectionModel::NoUpdate);
        const QStringList before = Gui::entries(m_box);
        m_box->RemoveItem(c.removed);
        QStringList left = before;
        // Row 4 lies past the last entry, so nothing is taken from the expected list; RemoveItem
        // must leave the box as it was.
        if (c.removed < before.size())
            left.removeAt(c.removed);
        EXPECT_EQ(Gui::entries(m_box), left);
        EXPECT_EQ(Gui::selectedEntries(m_box), c.selectedAfter);
        // Removals are changes made in code, so no Click may follow.
        EXPECT_TRUE(m_log.isEmpty());
    }
}

} // namespace
