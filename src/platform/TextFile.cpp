#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <tuple>

namespace {

// 0x80-0x9F of Windows-1252; the five unassigned bytes keep their C1 code points so they round-trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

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

std::optional<QByteArray> readBytes(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > TextFile::MaxFileSize)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read piece by piece: the file may have grown since it was looked at.
    QByteArray bytes;
    bytes.reserve(info.size());
    char piece[64 * 1024];
    for (;;) {
        const qint64 n = file.read(piece, sizeof piece);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return bytes;
        bytes.append(piece, n);
        if (bytes.size() > TextFile::MaxFileSize)
            return std::nullopt;
    }
}

const QString TemporaryMark = QStringLiteral(".saving-");
constexpr int TemporaryLetters = 6;

// The name of a temporary file for the target; the letters make it one no other file has.
QByteArray temporaryNameFor(const QByteArray& target)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = target + QFile::encodeName(TemporaryMark);
    for (int i = 0; i < TemporaryLetters; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return name;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A file system that cannot sync (EINVAL) still holds the bytes written; any other failure (a
// full disk found only now, an I/O error) may have lost them.
bool synced(int fd)
{
    int result = 0;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0 || errno == EINVAL || errno == ENOTSUP;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(TextFile::writtenPath(path));
    // The file is opened for writing, never truncated, so that one we may not change is refused
    // and a pipe or a device is not waited on.
    struct stat old{};
    bool replacing = false;
    const int probe = ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (probe >= 0) {
        const bool regular = ::fstat(probe, &old) == 0 && S_ISREG(old.st_mode);
        ::close(probe);
        if (!regular)
            return false;
        replacing = true;
    } else if (errno != ENOENT) {
        return false;
    }

    QByteArray temporary;
    int fd = -1;
    // Only the owner sees the new bytes until they carry the old file's permissions.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryNameFor(target);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    replacing ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    // Held until the rename, so that another copy of the program does not take it for a leftover.
    ::flock(fd, LOCK_EX);

    bool written = writeAll(fd, bytes);
    if (written && replacing) {
        // Setting the owner clears the set-id bits, so the permissions come after it.
        // Only root may give the file back to another owner; the group stays where we belong to it.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
            std::ignore = ::fchown(fd, uid_t(-1), old.st_gid);
        written = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    written = written && synced(fd) && ::rename(temporary.constData(), target.constData()) == 0;
    ::close(fd);
    if (!written)
        ::unlink(temporary.constData());
    return written;
}

// The file that a leftover temporary file was written for, or an empty name.
QString temporaryFileTarget(const QString& name)
{
    const qsizetype mark = name.size() - TemporaryLetters - TemporaryMark.size();
    if (mark <= 0 || QStringView(name).sliced(mark, TemporaryMark.size()) != TemporaryMark)
        return QString();
    for (const QChar c : QStringView(name).sliced(name.size() - TemporaryLetters)) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')))
            return QString();
    }
    return name.left(mark);
}

// Removes the temporary file unless a write holds it, or it is not a file of its own.
void removeUnheld(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat held{};
    struct stat named{};
    // The name must still be the file that was locked.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
        && ::lstat(name.constData(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
        ::unlink(name.constData());
    ::close(fd);
}

// Straight into the result: a list file of a megabyte is decoded on every list tool's opening.
QString decodeView(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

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
    const auto bytes = readBytes(path);
    if (!bytes)
        return std::nullopt;
    // Split as splitLines() does, on the bytes: each line is decoded once, straight into its own text.
    const QByteArrayView all(*bytes);
    QStringList lines;
    lines.reserve(all.count('\n') + 1);
    qsizetype start = 0;
    const qsizetype n = all.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = all[i];
        if (c == '\r' || c == '\n') {
            lines += decodeView(all.sliced(start, i - start));
            if (c == '\r' && i + 1 < n && all[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines += decodeView(all.sliced(start));
    return lines;
}

bool writeLines(const QString& path, const QStringList& lines)
{
    const auto bytes = joinLines(lines);
    return bytes && writeBytes(path, *bytes);
}

bool appendLines(const QString& path, const QStringList& lines)
{
    const auto added = joinLines(lines);
    if (!added)
        return false;
    QByteArray existing;
    if (QFileInfo::exists(path)) {
        const auto bytes = readBytes(path);
        if (!bytes)
            return false;
        existing = *bytes;
        if (!existing.isEmpty() && !existing.endsWith('\n') && !existing.endsWith('\r'))
            existing += "\r\n";
    }
    return writeBytes(path, existing + *added);
}

QString writtenPath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    // A link to a file that is not there yet makes that file.
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

void removeUnfinishedWrites(const QString& folder, const std::function<bool(const QString& name)>& written)
{
    const QDir dir(folder);
    const QStringList candidates = dir.entryList({QLatin1Char('*') + TemporaryMark + QLatin1Char('*')},
                                                 QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : candidates) {
        const QString target = temporaryFileTarget(name);
        if (!target.isEmpty() && written(target))
            removeUnheld(dir.filePath(name));
    }
}

} // namespace TextFile

bool LineStore::load(const QString& path)
{
    m_path = path;
    auto lines = TextFile::readLines(path);
    if (!lines) {
        m_lines.clear();
        return false;
    }
    m_lines = std::move(*lines);
    return true;
}

bool LineStore::save() const
{
    return saveAs(m_path);
}

bool LineStore::saveAs(const QString& path) const
{
    return TextFile::writeLines(path, m_lines);
}

QString LineStore::line(int index) const
{
    return index >= 0 && index < m_lines.size() ? m_lines.at(index) : QString();
}

void LineStore::setLine(int index, const QString& value)
{
    if (index < 0)
        return;
    while (m_lines.size() <= index)
        m_lines += QString();
    m_lines[index] = value;
}
