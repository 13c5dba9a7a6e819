#include "lists/ListToolLook.h"

#include "lists/ListFile.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "state/SharedState.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

namespace ListToolLook {

QStringList listFileLines()
{
    const QString& path = shared().ListFilePath;
    const auto lines = TextFile::readLines(path);
    // Without a word of why, the teacher's lists would just look gone.
    if (!lines)
        MsgBox(ListFile::unreadableFileMessage(path));
    return lines.value_or(QStringList());
}

ListFile::ListContent readList(const QString& name, ListFile::ListMatch match)
{
    const QString& path = shared().ListFilePath;
    ListFile::ListContent list = ListFile::ReadList(path, name, match);
    if (list.status != ListFile::Status::Ok)
        MsgBox(QStringLiteral("The words of this list cannot be shown. ") + ListFile::failureReason(list.status, path));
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

void sayNotSaved(ListFile::Status status)
{
    MsgBox(QStringLiteral("The list was not saved. ") + ListFile::failureReason(status, shared().ListFilePath));
}

QListWidget* makeListBox(QAnyStringView name, const QFont& font, QWidget* parent, bool toggling)
{
    auto* box = new QListWidget(parent);
    box->setObjectName(name);
    box->setFont(font);
    box->setSelectionMode(toggling ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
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
    for (int row = 0; row < box->count(); ++row)
        if (box->item(row)->isSelected())
            texts += box->item(row)->text();
    return texts;
}

QString selectedText(const QListWidget* box)
{
    return selectedTexts(box).value(0);
}

void centreOnScreen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->geometry().center() - window->rect().center());
}

} // namespace ListToolLook
