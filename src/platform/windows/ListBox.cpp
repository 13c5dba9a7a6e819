#include "platform/windows/ListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace {

QMouseEvent withoutModifiers(const QMouseEvent& event, QEvent::Type type)
{
    return QMouseEvent(type, event.position(), event.scenePosition(), event.globalPosition(), event.button(),
                       event.buttons(), Qt::NoModifier, event.pointingDevice());
}

// The keys that move the focus; on the platform Left and Right move as Up and Down do.
std::optional<Qt::Key> movingKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return Qt::Key_Up;
    case Qt::Key_Right:
        return Qt::Key_Down;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return static_cast<Qt::Key>(key);
    default:
        return std::nullopt;
    }
}

} // namespace

ListBox::ListBox(QWidget* parent)
    : ListBox(Selection::One, parent)
{
}

ListBox::ListBox(Selection selection, QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(selection == Selection::Toggling ? MultiSelection : SingleSelection);
}

// A first letter moves the focus to the next entry it begins; in a toggling box it toggles
// nothing, where the item view would toggle the entry found.
void ListBox::keyboardSearch(const QString& search)
{
    if (selectionMode() != MultiSelection) {
        QListWidget::keyboardSearch(search);
        return;
    }
    const QItemSelection kept = selectionModel()->selection();
    QListWidget::keyboardSearch(search);
    selectionModel()->select(kept, QItemSelectionModel::ClearAndSelect);
}

void ListBox::RemoveItem(int row)
{
    if (row < 0 || row >= count())
        return;
    QList<int> kept;
    for (const int selected : selectedRows())
        if (selected != row)
            kept += selected < row ? selected : selected - 1;
    // The item view would select the next entry in a box of one selection.
    delete takeItem(row);
    selectRows(kept);
}

void ListBox::selectRows(const QList<int>& rows)
{
    clearSelection();
    for (const int row : rows)
        if (QListWidgetItem* entry = item(row))
            entry->setSelected(true);
}

QList<int> ListBox::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows += index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ListBox::press(QMouseEvent* event)
{
    m_beforePress = selectedRows();
    m_pressedOnEntry = itemAt(event->position().toPoint()) != nullptr;
    QMouseEvent plain = withoutModifiers(*event, QEvent::MouseButtonPress);
    QListWidget::mousePressEvent(&plain);
    event->setAccepted(plain.isAccepted());
}

// Only the left button selects on the platform.
void ListBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        press(event);
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    const bool dragging = event->buttons() & Qt::LeftButton;
    if (dragging && selectionMode() == MultiSelection)
        return;
    QMouseEvent plain = withoutModifiers(*event, QEvent::MouseMove);
    QListWidget::mouseMoveEvent(&plain);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QList<int> beforeRelease = selectedRows();
    QMouseEvent plain = withoutModifiers(*event, QEvent::MouseButtonRelease);
    QListWidget::mouseReleaseEvent(&plain);
    if (const auto doublePressChanged = std::exchange(m_doublePressChanged, std::nullopt)) {
        // The item view selects on the release the entry under the mouse when its press found it
        // selected already; after a DblClick that took that entry out, the one that moved up into
        // its row. The platform selects on presses only, and what the DblClick's handler did to
        // the box was done in code: the Click reports the second press alone.
        if (selectedRows() != beforeRelease)
            selectRows(beforeRelease);
        m_beforePress.reset();
        if (*doublePressChanged)
            emit Click();
        return;
    }
    if (!m_beforePress)
        return;
    const bool changed = selectedRows() != *m_beforePress;
    m_beforePress.reset();
    if (m_pressedOnEntry || changed)
        emit Click();
}

// The second press of a double click selects as the first did, so in a toggling box it toggles
// the entry back; its Click comes on the release, when it changed the selection.
void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    press(event);
    m_doublePressChanged = selectedRows() != *m_beforePress;
    const bool onEntry = m_pressedOnEntry;
    m_pressedOnEntry = false;
    if (onEntry)
        emit DblClick();
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::SelectAll)) {
        event->accept();
        return;
    }
    const QList<int> before = selectedRows();
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) {
        // The item view would also search for an entry that begins with a blank and move there.
        markFocused(selectionMode() == MultiSelection ? QItemSelectionModel::Toggle
                                                      : QItemSelectionModel::ClearAndSelect);
        event->accept();
    } else if (const auto key = movingKey(event->key()); key && firstArrow(*key)) {
        setCurrentRow(*firstArrow(*key), QItemSelectionModel::ClearAndSelect);
        event->accept();
    } else if (key) {
        // Before any entry had the focus it stands on the first, as when the box is tabbed into;
        // the item view would go to the first entry whatever the key.
        if (!currentIndex().isValid() && count() > 0)
            setCurrentRow(0, QItemSelectionModel::NoUpdate);
        QKeyEvent plain(event->type(), *key, Qt::NoModifier, event->text(), event->isAutoRepeat(), event->count());
        QListWidget::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        // In a box of one selection the focused entry is the selected one, also when the key
        // could not move the focus (Home on the first entry).
        if (selectionMode() == SingleSelection && !selectionModel()->isSelected(currentIndex()))
            markFocused(QItemSelectionModel::ClearAndSelect);
    } else {
        QListWidget::keyPressEvent(event);
    }
    if (selectedRows() != before)
        emit Click();
}

// In a box of one selection with none selected, Down selects the focused entry itself: the first
// before any had the focus, or the one that took a removed entry's row. Up selects the entry
// above the focused one, or the last when there is none above it.
std::optional<int> ListBox::firstArrow(Qt::Key key) const
{
    if (selectionMode() != SingleSelection || count() == 0 || !selectedRows().isEmpty())
        return std::nullopt;
    const int focused = currentRow();
    if (key == Qt::Key_Down)
        return std::max(focused, 0);
    if (key == Qt::Key_Up)
        return focused > 0 ? focused - 1 : count() - 1;
    return std::nullopt;
}

void ListBox::markFocused(QItemSelectionModel::SelectionFlags how)
{
    if (currentIndex().isValid())
        selectionModel()->select(currentIndex(), how);
}
