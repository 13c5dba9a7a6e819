/*
 * Helpers shared by the list tools' windows. They read the list file at shared().ListFilePath,
 * either as all its lines or as one list, and show a message box when the read fails. They also
 * ask the foreign-list merge question, and build, fill and read the selection of list boxes. Each
 * read goes to the file afresh, so callers see its current content; nothing is kept here between
 * calls.
 */
#include "lists/ListToolLook.h"

#include "lists/ListFile.h"
#include "platform/Dialogs.h"
#include "platform/windows/ListBox.h"
#include "state/SharedState.h"

#include <QDir>
#include <QListWidget>

namespace ListToolLook {

QStringList listFileLines()
{
    // An empty lines optional means the read failed. Its message is shown and an empty list comes
    // back, so the caller's box simply shows nothing.
    const ListFile::FileLines read = ListFile::readFileLines(shared().ListFilePath);
    if (!read.lines)
        MsgBox(read.unreadable);
    return read.lines.value_or(QStringList());
}

QString listGoneMessage(const QString& name)
{
    return QStringLiteral("The list \"%1\" is no longer in the vocabulary list file %2, which was changed meanwhile.")
        .arg(name, QDir::toNativeSeparators(shared().ListFilePath));
}

ListFile::ListContent readList(const QString& name, ListFile::ListMatch match)
{
    ListFile::ListContent list = ListFile::ReadList(shared().ListFilePath, name, match);
    // Only the two failure statuses get a message here. The content is returned in every case, so
    // the caller must still check status before using the words.
    if (list.status == ListFile::Status::ReadFailed)
        MsgBox(list.unreadable);
    else if (list.status == ListFile::Status::ListNotFound)
        MsgBox(listGoneMessage(name) + QStringLiteral(" Its words cannot be shown."));
    return list;
}

bool mergeForeignWords()
{
    return MsgBox(QStringLiteral("If you merge words from a foreign language list, the new resulting word list will "
                                 "not be seen by the program as a foreign language list (It will be treated like a "
                                 "normal list.) Do you wish to continue?"),
                  MsgButtons::YesNo)
        == MsgAnswer::Yes;
}

ListBox* makeListBox(QAnyStringView name, const QFont& font, QWidget* parent, bool toggling)
{
    // Toggling lets several entries be chosen, one click each; One allows a single selection.
    auto* box = new ListBox(toggling ? ListBox::Selection::Toggling : ListBox::Selection::One, parent);
    box->setObjectName(name);
    box->setFont(font);
    return box;
}

void fill(QListWidget* box, const QStringList& entries)
{
    box->clear();
    box->addItems(entries);
}

QStringList selectedTexts(const QListWidget* box)
{
    QStringList texts;
    // Walking every row, instead of taking selectedItems(), makes the result follow row order
    // whatever order the entries were clicked in.
    for (int row = 0; row < box->count(); ++row)
        if (box->item(row)->isSelected())
            texts += box->item(row)->text();
    return texts;
}

QString selectedText(const QListWidget* box)
{
    // value(0) gives an empty string when nothing is selected. With several selected it gives the
    // topmost.
    return selectedTexts(box).value(0);
}

} // namespace ListToolLook
