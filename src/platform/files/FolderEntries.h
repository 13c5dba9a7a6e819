#pragma once

#include "platform/files/Descriptor.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The entries of a folder found by FilePlace's walk, used there through its descriptor, never by
// path: each name is looked at where it stands, without following a link, so that what another
// account put at it (a link, a pipe, a folder swapped in) leads no removal or new folder elsewhere.
namespace FolderEntries {

// The folder at the path, open for *at() calls only (O_PATH); closed where the walk refused a link
// or found no folder there.
Descriptor open(const QString& path);

// The names of the entries of the folder, "." and ".." left out, in no order; nullopt where it
// cannot be listed, even part way through (an I/O error, a network folder gone): a part of it
// would read as the whole.
std::optional<QList<QByteArray>> names(int folder);
// The names of the regular files in the folder, in no order; a link is none, whatever it leads to.
// Nullopt as above.
std::optional<QStringList> regularFiles(int folder);

// Whether a regular file stands at the name.
bool isRegularFile(int folder, const QByteArray& name);
// Whether nothing at all stands at the name: a link that leads nowhere is something, and so is
// a name that cannot be looked at (a folder that cannot be searched).
bool isFree(int folder, const QByteArray& name);

// Removes the regular file of that name; a folder, a link, a pipe or a device stays.
bool removeRegularFile(int folder, const QByteArray& name);

// Makes a folder of that name where nothing stands; true when a folder stands there now, made or
// found (a link, even to a folder, is none).
bool makeFolder(int folder, const QByteArray& name);

} // namespace FolderEntries
