#include "platform/TextFile.h"

#include <QFile>
#include <QSaveFile>

#include <array>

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

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The buffer is flushed here because commit() does not report a short write (a full disk).
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QByteArray joinLines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += TextFile::encode(line);
        out += "\r\n";
    }
    return out;
}

} // namespace

namespace TextFile {

QString decode(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        text += (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

QByteArray encode(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const int b = byteFor(c);
        bytes += static_cast<char>(b < 0 ? '?' : b);
    }
    return bytes;
}

bool representable(const QString& text)
{
    for (const QChar c : text)
        if (byteFor(c) < 0)
            return false;
    return true;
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return splitLines(decode(file.readAll()));
}

bool writeLines(const QString& path, const QStringList& lines)
{
    return writeBytes(path, joinLines(lines));
}

bool appendLines(const QString& path, const QStringList& lines)
{
    QByteArray existing;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return false;
        existing = file.readAll();
        file.close();
        if (!existing.isEmpty() && !existing.endsWith('\n') && !existing.endsWith('\r'))
            existing += "\r\n";
    }
    return writeBytes(path, existing + joinLines(lines));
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
