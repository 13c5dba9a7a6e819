#pragma once

#include "lists/ListFile.h"

#include "support/ProgramFolderFixture.h"
#include "support/QtPrinting.h"

#include <QByteArray>
#include <QString>

#include <ostream>
#include <vector>

// A file's lines as the cases write them; on disk each one is followed by CR LF.
using Lines = std::vector<const char*>;

QByteArray crlf(const Lines& lines);

// A vocabulary list file in a fresh program folder.
class ListFileTest : public ProgramFolderTest
{
protected:
    QString listPath() const;
    void put(const QByteArray& bytes) const;
    void put(const Lines& lines) const;
    QByteArray stored() const;
};

// Readable failure messages for the list file's own types.
namespace ListFile {
void PrintTo(Status status, std::ostream* os);
}
namespace ListFormat {
void PrintTo(const WordEntry& entry, std::ostream* os);
}
