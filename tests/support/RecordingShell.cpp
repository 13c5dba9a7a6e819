/*
 * Keeps one shared record for all RecordingShell objects. open() appends each call and returns the
 * stored result, until reset() restores an empty list and Shell::Opened.
 */
#include "support/RecordingShell.h"

namespace {
struct Record
{
    QList<RecordingShell::Call> calls;
    int result = Shell::Opened;
};

Record& record()
{
    static Record r;
    return r;
}
}

const QList<RecordingShell::Call>& RecordingShell::calls()
{
    return record().calls;
}

void RecordingShell::setResult(int result)
{
    record().result = result;
}

void RecordingShell::reset()
{
    record() = Record{};
}

int RecordingShell::open(const QString& target, bool maximised)
{
    record().calls.append(Call{target, maximised});
    return record().result;
}
