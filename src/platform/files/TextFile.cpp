/*
 * Reads and writes the program's line files as single-byte Windows-1252 text with CR LF line
 * endings. Decoding turns each byte into one character, using the table for 0x80-0x9F, and
 * encoding reverses that through byteFor. Reads go through FilePlace with a size cap and split
 * lines straight from the bytes. Writes take the folder's FolderLock and stop at a refused link or
 * a lock state that forbids writing. They then join the lines and hand the bytes to
 * FileReplacement, whose result changedBy turns into an Outcome. changeLines reads, changes and
 * writes within one lock, so the change works on the file as it is at that moment.
 */
#include "platform/files/TextFile.h"

#include "platform/files/FilePlace.h"
#include "platform/files/FileReplacement.h"
#include "platform/files/FolderLock.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace {

// 0x80-0x9F of Windows-1252; the five unassigned bytes keep their C1 code points so they round-trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Returns the byte for one UTF-16 unit, or -1 when the code page has none. ASCII and 0xA0-0xFF map
// to themselves, so é (U+00E9) gives 0xE9; anything else is looked up in the table, where index i
// stands for byte 0x80 + i. No surrogate half is in the table, so each half of an emoji gives -1.
int byteFor(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == u)
            return 0x80 + i;
    return -1;
}

// Straight into the result: a list file of a megabyte is decoded on every list tool's opening.
QString decodeView(QByteArrayView bytes)
{
    // Sized to the byte count, since each byte yields exactly one UTF-16 unit, and filled through
    // a raw pointer rather than by appending.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

// Splits as splitLines() does, on the bytes: each line is decoded once, straight into its own text.
QStringList linesOf(QByteArrayView all)
{
    QStringList lines;
    // Each LF ends at most one line, so this is enough for LF and CR LF files; a file of lone CRs
    // grows past it.
    lines.reserve(all.count('\n') + 1);
    qsizetype start = 0;
    const qsizetype n = all.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = all[i];
        if (c == '\r' || c == '\n') {
            lines += decodeView(all.sliced(start, i - start));
            // A CR directly followed by LF is one ending, so the LF is skipped instead of giving
            // an empty line: "a\r\nb" gives ["a", "b"], while "a\r\r" gives ["a", ""].
            if (c == '\r' && i + 1 < n && all[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    // Only a last line without an ending is added here, so a file ending in a line end gives no
    // trailing empty line, and empty bytes give an empty list.
    if (start < n)
        lines += decodeView(all.sliced(start));
    return lines;
}

// The place's file as the walk found it, or as the path names it where the walk stopped short.
QString shownFile(const FilePlace& place, const QString& path)
{
    return QDir::toNativeSeparators(place.isFound() ? place.path() : QFileInfo(path).absoluteFilePath());
}

// Nothing may be written through a link that is not followed, nor without the lock.
std::optional<TextFile::Changed> refusal(const FilePlace& place, const FolderLock& lock, const QString& path)
{
    using TextFile::Outcome;
    // The link is checked before the lock state, so a change through a refused link reports the
    // link whatever the lock did.
    if (!place.refusedLink().isEmpty())
        return TextFile::Changed{Outcome::RefusedLink, place.refusedLinkMessage()};
    const auto file = [&] { return shownFile(place, path); };
    // Held and Unavailable both let the write go on, Unavailable without a lock; each of the other
    // three states stops the change with its own message.
    switch (lock.state()) {
    case FolderLock::State::Held:
    case FolderLock::State::Unavailable:
        break;
    case FolderLock::State::Busy:
        return TextFile::Changed{
            Outcome::Busy,
            QStringLiteral("Another copy of Tessivo is changing a file in the folder %1 at this moment, so your "
                           "change of the file %2 was not made and the file was left as it was. Please try again "
                           "in a moment.")
                .arg(QDir::toNativeSeparators(place.folderPath()), file())};
    case FolderLock::State::Blocked:
        return TextFile::Changed{
            Outcome::LockBlocked,
            QStringLiteral("The lock file %1, which copies of Tessivo take in turn to change the files of its "
                           "folder, cannot be used by this account, so your change of the file %2 was not made "
                           "and the file was left as it was. Please ask the person who looks after the folder "
                           "to make %1 a plain file that every account may write, or to remove it while no "
                           "copy of Tessivo runs.")
                .arg(QDir::toNativeSeparators(FolderLock::lockFilePath(place.path())), file())};
    case FolderLock::State::Nested:
        return TextFile::Changed{
            Outcome::Nested,
            QStringLiteral("Tessivo began to change the file %1 before it had finished changing another file. "
                           "This is a fault of the program, not of the file or of another copy of Tessivo: the "
                           "change was not made and the file was left as it was.")
                .arg(file())};
    }
    return std::nullopt;
}

// The three refusals carry FileReplacement's own text for the window; Unwritten carries none.
TextFile::Changed changedBy(const FileReplacement::Saved& saved)
{
    using TextFile::Outcome;
    switch (saved.result) {
    case FileReplacement::Result::Written:
        return Outcome::Written;
    case FileReplacement::Result::Unwritten:
        break;
    case FileReplacement::Result::RefusedLink:
        return {Outcome::RefusedLink, saved.refusal};
    case FileReplacement::Result::OwnerOnlyFolder:
        return {Outcome::OwnerOnlyFolder, saved.refusal};
    case FileReplacement::Result::NoAccessList:
        return {Outcome::NoAccessList, saved.refusal};
    }
    return Outcome::Unwritten;
}

// Every line, the last included, gets CR LF, so an empty list gives empty bytes. A single line the
// code page cannot hold returns nullopt, so the caller writes nothing rather than a '?'.
std::optional<QByteArray> joinLines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        if (!TextFile::representable(line))
            return std::nullopt;
        out += TextFile::encode(line);
        out += "\r\n";
    }
    return out;
}

} // namespace

namespace TextFile {

QString decode(const QByteArray& bytes)
{
    return decodeView(bytes);
}

QByteArray encode(const QString& text)
{
    // One byte per UTF-16 unit, so an emoji's surrogate pair becomes two '?' bytes; joinLines
    // checks representable() first so that no write loses text this way.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text) {
        const int b = byteFor(c);
        *out++ = static_cast<char>(b < 0 ? '?' : b);
    }
    return bytes;
}

bool representable(const QString& text)
{
    return !firstUnstorableCharacter(text);
}

std::optional<QString> firstUnstorableCharacter(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (byteFor(text.at(i)) >= 0)
            continue;
        // A high surrogate with its low partner is returned whole, so the message shows the emoji
        // rather than half of it; a lone surrogate comes back as one unit.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        return text.mid(i, pair ? 2 : 1);
    }
    return std::nullopt;
}

QString unstorableCharacterMessage(const QString& character)
{
    return QStringLiteral("The character \"%1\" cannot be stored in the program's files. "
                          "Please type the text without it.").arg(character);
}

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only spaces are trimmed: "  a b\t " becomes "a b\t", because the tab stops the trim at the
    // right end.
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines += text.mid(start, i - start);
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines += text.mid(start);
    return lines;
}

std::optional<QStringList> readLines(const QString& path)
{
    return readLines(path, Missing::Fails);
}

std::optional<QStringList> readLines(const QString& path, Missing missing)
{
    return readLines(FilePlace(path), missing);
}

std::optional<QStringList> readLines(const FilePlace& place, Missing missing)
{
    // A name that cannot be looked at is no missing file: a list file read as empty would be
    // written back with its lists gone.
    if (missing == Missing::ReadsEmpty && place.isFound() && place.isMissing())
        return QStringList();
    return readLines(place);
}

std::optional<QStringList> readLines(const FilePlace& place)
{
    // The cap is passed to FilePlace::read, and any nullopt from it is returned unchanged.
    const auto bytes = place.read(MaxFileSize);
    if (!bytes)
        return std::nullopt;
    return linesOf(*bytes);
}

Changed changeLines(const QString& path, Missing missing, const Change& change)
{
    const FilePlace place(path);
    // A place behind a link that is not followed has no folder: its lock takes nothing.
    const FolderLock lock(place);
    // The lock object lives until this function returns, so the read, the change and the write all
    // happen within its lifetime.
    if (auto refused = refusal(place, lock, path))
        return *std::move(refused);
    QByteArray bytes;
    // For ReadsEmpty a missing file counts as no bytes; for Fails it is Unreadable, as is a file
    // that exists but cannot be read.
    if (!place.isMissing()) {
        auto read = place.read(MaxFileSize);
        if (!read)
            return Outcome::Unreadable;
        bytes = std::move(*read);
    } else if (missing == Missing::Fails) {
        return Outcome::Unreadable;
    }
    QStringList lines = linesOf(bytes);
    // kept counts the lines the file had, so an Added edit can slice out just the new ones.
    const qsizetype kept = lines.size();
    const Edit edit = change(lines);
    if (edit == Edit::None)
        return Outcome::Unchanged;
    std::optional<QByteArray> out;
    if (edit == Edit::Added) {
        // Added leaves the file's bytes as they are and appends only the new lines, with a CR LF
        // first when the last line has no ending: bytes "a\r\nb" plus an added "c" give
        // "a\r\nb\r\nc\r\n".
        if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
            bytes += "\r\n";
        if (const auto added = joinLines(lines.sliced(kept)))
            out = bytes + *added;
    } else {
        // Rewritten joins all lines anew, so every ending in the file becomes CR LF.
        out = joinLines(lines);
    }
    // A line the code page cannot hold leaves out empty, which gives Unwritten without touching
    // the file.
    return out ? changedBy(FileReplacement::write(place, *out)) : Changed(Outcome::Unwritten);
}

Changed replaceLines(const QString& path, const QStringList& lines, const std::optional<FileReplacement::CopyOf>& copy)
{
    // The lines are joined before the file is looked at, so text the code page cannot hold fails
    // without taking the lock.
    const auto bytes = joinLines(lines);
    if (!bytes)
        return Outcome::Unwritten;
    const FilePlace place(path);
    // A place behind a link that is not followed has no folder: its lock takes nothing.
    const FolderLock lock(place);
    if (auto refused = refusal(place, lock, path))
        return *std::move(refused);
    return changedBy(FileReplacement::write(place, *bytes, copy));
}

bool writeLines(const QString& path, const QStringList& lines)
{
    return replaceLines(path, lines).outcome == Outcome::Written;
}

bool appendLines(const QString& path, const QStringList& lines)
{
    // ReadsEmpty lets the append create a missing file; Added keeps the existing bytes and writes
    // only the new lines after them.
    const Changed appended = changeLines(path, Missing::ReadsEmpty, [&](QStringList& current) {
        current += lines;
        return Edit::Added;
    });
    return appended.outcome == Outcome::Written;
}

} // namespace TextFile
