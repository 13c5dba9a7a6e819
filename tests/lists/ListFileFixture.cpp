/*
 * Helpers for writing the fixture's list file as CR LF lines and reading its bytes back, plus
 * gtest printers for the list file's status and word pairs.
 */
#include "ListFileFixture.h"

#include <QFile>

// Every line gets CR LF, the last one included, so an empty Lines gives empty bytes.
QByteArray crlf(const Lines& lines)
{
    QByteArray bytes;
    for (const char* line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

QString ListFileTest::listPath() const
{
    return file(QStringLiteral("thelists.dat"));
}

void ListFileTest::put(const QByteArray& bytes) const
{
    QFile f(listPath());
    // Truncate lets a shorter case replace a longer one written before it in the same test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An ASSERT inside a void helper returns only from the helper; the calling test goes on after
    // the recorded failure.
    ASSERT_EQ(f.write(bytes), bytes.size());
}

void ListFileTest::put(const Lines& lines) const
{
    put(crlf(lines));
}

QByteArray ListFileTest::stored() const
{
    return readBytes(QStringLiteral("thelists.dat"));
}

namespace ListFile {
void PrintTo(Status status, std::ostream* os)
{
    // These names are indexed by the Status value, so their order must match the enum's
    // declaration.
    static const char* const names[] = {"Ok",     "ListNotFound", "ReadFailed",  "WriteFailed",
                                        "InvalidText", "NoWords", "Busy", "LockBlocked", "Nested",
                                        "RefusedLink", "OwnerOnlyFolder", "NoAccessList"};
    *os << names[static_cast<int>(status)];
}
}

namespace ListFormat {
void PrintTo(const WordEntry& entry, std::ostream* os)
{
    *os << '{' << entry.word.toStdString() << " | " << entry.definition.toStdString() << '}';
}
}
