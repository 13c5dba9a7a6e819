#pragma once

#include "platform/files/Descriptor.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <optional>

// The file layer (platform/files): every file and folder the program finds, reads, writes, renames
// or removes, the links it follows on the way and the lock of a folder's changes. Everything else
// of the program reaches a file through it, never by path; it calls nothing else of the program.

// Where the name of a file leads: the folder that holds it, open, and its name there.
//
// Every link on the way, at the file's name or at a folder's, is followed only where no other
// account could have made it or put it where it stands (LinkTrust), judged by the folder that
// holds it and every folder above it on the way: from the root folder, or after a link from where
// its target starts (the root folder anew, or the link's folder); another is refused, and the walk
// stops there. The walk goes from folder to folder through open descriptors, so that the folder
// found is the one locked and written whatever is renamed meanwhile, and the file is opened there
// without following a link, so that one put in its place since is never followed; ".." goes back
// to the folder it came from. A path that ends in "/" or "/." names a folder, as for the kernel: a
// file there is no place.
class FilePlace final
{
public:
    explicit FilePlace(const QString& path);
    FilePlace(FilePlace&&) = default;
    FilePlace& operator=(FilePlace&&) = default;

    // The folder was reached; the file itself may be missing.
    bool isFound() const { return m_folder.isOpen(); }
    // The link that the rule refused, as a path, when that stopped the walk.
    const QString& refusedLink() const { return m_refusedLink; }
    // Where that link is this account's or root's, why it was refused: the folder that another
    // account may change, the one that holds it or one above it on the way (the outermost), as a
    // path. Empty where the link is another account's.
    const QString& folderOthersMayChange() const { return m_folderOthersMayChange; }
    // What a command says of the refused link, for the reason the walk found.
    QString refusedLinkMessage() const;
    // Why the walk stopped short, as an errno value: a folder on the way is missing or cannot be
    // passed, there are too many links, or the name ends in no file name.
    int error() const { return m_error; }

    // The folder, open for *at() calls only (O_PATH).
    int folder() const { return m_folder.get(); }
    // The file's name in the folder.
    const QByteArray& name() const { return m_name; }
    // The folder's path, and the file's, as the walk found them (links resolved).
    QString folderPath() const;
    QString path() const;

    // Opens the file in the folder, never through a link (O_NOFOLLOW, O_CLOEXEC added): a
    // descriptor, or -1 with errno set as by open().
    int open(int flags, mode_t mode = 0) const;

    // The bytes of the regular file at the place; nullopt when there is none, when it cannot be
    // read or when it holds more than `maxSize` bytes. A pipe or a device is never waited on.
    std::optional<QByteArray> read(qint64 maxSize) const;

    // What a command says when the rule refused a link on the way to the file at the path, or
    // nullopt when it did not.
    static std::optional<QString> refusalMessage(const QString& path);
    // Of another account's link, and of a link of ours in or below a folder that another account
    // may change.
    static QString foreignLinkMessage(const QString& link);
    static QString linkInOpenFolderMessage(const QString& link, const QString& folder);

    // Whether a regular file stands at the place.
    bool isRegularFile() const;
    // Whether nothing stands at the place or at a folder on the way: a file that cannot be read,
    // or one behind a refused link, is no missing file.
    bool isMissing() const;

private:
    Descriptor m_folder;
    QByteArray m_folderPath;
    QByteArray m_name;
    QString m_refusedLink;
    QString m_folderOthersMayChange;
    int m_error = 0;
};
