#pragma once

#include <QItemSelectionModel>
#include <QList>
#include <QListWidget>

#include <optional>

class QKeyEvent;
class QMouseEvent;

// The platform's list box. Click runs when the teacher changes the selection, by mouse or by
// keyboard (arrow keys, Home, End, Page Up and Down, a first letter; Space in a toggling box), and
// after every click on an entry; DblClick runs on a double click on an entry, after its first
// click's Click. A selection set in code runs neither. In a toggling box each click and each Space
// selects or deselects the focused entry, and a double click toggles it twice, with a Click each
// time. Modifier keys change nothing: the platform's boxes know no Ctrl-click, no Shift-extend,
// no select-all and no dragging over several entries in a toggling box.
class ListBox final : public QListWidget
{
    Q_OBJECT

public:
    enum class Selection { One, Toggling };

    explicit ListBox(QWidget* parent = nullptr);
    explicit ListBox(Selection selection, QWidget* parent = nullptr);

    void keyboardSearch(const QString& search) override;

    // Takes the entry out. The others keep their state; no entry takes over the removed one's
    // selection, so after the selected entry goes none is selected.
    void RemoveItem(int row);

signals:
    void Click();
    void DblClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A press of the left button, or the second press of a double click.
    void press(QMouseEvent* event);
    // Selects, or toggles, the focused entry.
    void markFocused(QItemSelectionModel::SelectionFlags how);
    QList<int> selectedRows() const;
    // The entry an arrow key selects when none is selected yet; nullopt where the key moves as usual.
    std::optional<int> firstArrow(Qt::Key key) const;
    // Exactly these entries selected.
    void selectRows(const QList<int>& rows);

    // While the left button is down: the selection before it went down, and whether it went down
    // on an entry.
    std::optional<QList<int>> m_beforePress;
    bool m_pressedOnEntry = false;
    // From the second press of a double click to its release: whether that press changed the
    // selection.
    std::optional<bool> m_doublePressChanged;
};
