#pragma once

#include <QByteArray>
#include <QDeadlineTimer>

#include <sys/resource.h>

#include <functional>
#include <optional>

// Work that may take long or much memory, done in a child process whose output is read as it
// comes: the child is killed outright when its output grows past a bound or it is still at work
// at the deadline, so that nothing it was handed holds up the program or fills its memory. It
// ends with the program too.
namespace BoundedChild {

// Runs the work in a child forked from this process, `out` the descriptor it writes its output
// to, the work's result the child's exit status (0 for success; whatever it throws is a failure).
// What it wrote, when it ended with 0 by the deadline having written at most `maxOutput` bytes;
// nullopt otherwise. The threads of Qt's pool end before the fork, so the work may use the pool.
std::optional<QByteArray> run(const std::function<int(int out)>& work, qint64 maxOutput, QDeadlineTimer deadline);

// For the work: from now on this process may take at most `bytes` of address space besides what
// it holds; false where that cannot be set.
bool limitGrowth(rlim_t bytes);

// For the work: writes all of the bytes; false when they could not be written.
bool writeAll(int out, const void* data, qint64 size);

} // namespace BoundedChild
