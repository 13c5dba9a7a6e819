// The teacher-management screen's commands on the list file as a whole: linking to another list
// file, and its backup and restore.
#include "shell/Manager.h"

#include "lists/ListBackup.h"
#include "platform/Dialogs.h"
#include "platform/files/FilePlace.h"
#include "platform/files/TextFile.h"
#include "shell/SettingsFile.h"
#include "state/SharedState.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString LinkTitle = QStringLiteral("Link to Alternate Vocabulary List File");
const QString ListFileName = QStringLiteral("thelists.dat");

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Only the list file of another program of the maker: any other file would be read and written
// by every list tool as if it were one.
bool isListFile(const FilePlace& place, const QString& path)
{
    return place.isRegularFile() && QFileInfo(path).fileName().compare(ListFileName, Qt::CaseInsensitive) == 0;
}

} // namespace

// As in copyLines, nothing follows a box the screen was left under.
void Manager::Command10_Click()
{
    if (MsgBox(QStringLiteral("This option lets you share your vocabulary lists with another vocabulary program from "
                              "Tavrin Software: show this program the folder where the other program's vocabulary "
                              "list file is installed. The file you choose then becomes the default vocabulary list "
                              "file, and the changes you make to your lists will be seen in both programs. Do you "
                              "want to continue?"),
               MsgButtons::YesNo, LinkTitle)
            != MsgAnswer::Yes
        || isUnloaded())
        return;

    FileDialogRequest request;
    request.title = LinkTitle;
    request.filter = QStringLiteral("Vocabulary List Files|") + ListFileName;
    const auto chosen = Dialogs::current().openFile(request);
    if (!chosen || isUnloaded())
        return;
    const FilePlace place(*chosen);
    if (!place.refusedLink().isEmpty()) {
        MsgBox(place.refusedLinkMessage());
        return;
    }
    if (!isListFile(place, *chosen)) {
        MsgBox(QStringLiteral("%1 is not a vocabulary list file. Please choose an existing file named %2.")
                   .arg(shown(*chosen), ListFileName));
        return;
    }
    if (const auto refused = SettingsFile::unstorablePathMessage(*chosen)) {
        MsgBox(*refused);
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure you want to link to this Vocabulary List File?"), MsgButtons::YesNo,
               QStringLiteral("Use this file?"))
            != MsgAnswer::Yes
        || isUnloaded())
        return;
    if (const auto linked = SettingsFile::linkListFile(*chosen); linked.outcome != TextFile::Outcome::Written) {
        MsgBox(SettingsFile::unwrittenMessage(linked), MsgButtons::OK, QStringLiteral("Error"));
        return;
    }
    MsgBox(QStringLiteral("Link successful."));
    shared().ListFilePath = *chosen;
}

void Manager::Command8_Click()
{
    const QString& listFile = shared().ListFilePath;
    const QString backup = ListBackup::backupPath();
    copyLines({
        QStringLiteral("Backup"),
        QStringLiteral("Make a backup copy of your Vocabulary Lists?"),
        listFile,
        backup,
        // Never more open than the list it copies, whichever list that was before.
        FileReplacement::CopyOf::Replaced::NoWiderThanBoth,
        [&listFile](const ListBackup::Copy& copy) -> std::optional<QString> {
            if (copy.status == ListBackup::Copy::Status::Ready)
                return std::nullopt;
            return QStringLiteral("The vocabulary list file %1 cannot be %2, so no backup was made.")
                .arg(shown(listFile), copy.status == ListBackup::Copy::Status::SourceMissing ? QStringLiteral("found")
                                                                                            : QStringLiteral("read"));
        },
        QStringLiteral("Your vocabulary list file holds no lists, but your backup copy does. Do you want to replace "
                       "the backup copy with one that holds no lists?"),
        QStringLiteral("The backup copy %1 could not be written, so no backup was made. An earlier backup copy is "
                       "left as it was.")
            .arg(shown(backup)),
        QStringLiteral("Backup Complete"),
        QStringLiteral("Backup successful."),
    });
}

void Manager::Command9_Click()
{
    const QString& listFile = shared().ListFilePath;
    copyLines({
        QStringLiteral("Restore"),
        QStringLiteral("Restore backup copy of your Vocabulary Lists?"),
        ListBackup::backupPath(),
        listFile,
        // A shared list file stays shared.
        FileReplacement::CopyOf::Replaced::KeepsItsAccess,
        // An empty backup restores nothing: it is no backup at all.
        [](const ListBackup::Copy& copy) -> std::optional<QString> {
            if (copy.status == ListBackup::Copy::Status::Ready && !copy.lines.isEmpty())
                return std::nullopt;
            if (copy.status == ListBackup::Copy::Status::SourceUnreadable)
                return QStringLiteral("The backup copy %1 cannot be read, so nothing was restored. Your lists are "
                                      "left as they were.")
                    .arg(shown(ListBackup::backupPath()));
            return QStringLiteral("No Backup file can be found");
        },
        QStringLiteral("Your backup copy holds no lists, but your vocabulary list file does. Do you want to replace "
                       "your lists with a copy that holds none?"),
        QStringLiteral("The backup copy could not be written to the vocabulary list file %1. Your lists are left as "
                       "they were.")
            .arg(shown(listFile)),
        QStringLiteral("Restore Complete"),
        QStringLiteral("Restore successful."),
    });
}

// A screen left while one of its boxes is open (the box may stand over another window) copies,
// writes and shows nothing more.
void Manager::copyLines(const LinesCopy& copying)
{
    const MsgAnswer answer = MsgBox(copying.question, MsgButtons::YesNo, copying.title);
    if (isUnloaded())
        return;
    if (answer != MsgAnswer::Yes) {
        Beep();
        return;
    }
    const ListBackup::Copy copy = ListBackup::prepare(copying.from, copying.to);
    // Another account's link on the way is named, whatever the copy makes of a file it could not read.
    if (const auto refused = copy.linkRefused ? copy.linkRefused : copying.refusal(copy)) {
        MsgBox(*refused, MsgButtons::OK, QStringLiteral("Error"));
        return;
    }
    if (copy.losesLists
        && (MsgBox(copying.losesLists, MsgButtons::YesNo, copying.title) != MsgAnswer::Yes || isUnloaded()))
        return;
    const TextFile::Changed copied =
        TextFile::replaceLines(copying.to, copy.lines, FileReplacement::CopyOf{copy.access, copying.replaced});
    if (copied.outcome != TextFile::Outcome::Written) {
        MsgBox(copied.refusal.value_or(copying.unwritten), MsgButtons::OK, QStringLiteral("Error"));
        return;
    }
    MsgBox(copying.done, MsgButtons::OK, copying.doneTitle);
}
