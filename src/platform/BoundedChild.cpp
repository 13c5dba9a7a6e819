#include "platform/BoundedChild.h"

#include "platform/files/Descriptor.h"
#include "platform/files/FilePlace.h"
#include "platform/files/Interrupted.h"

#include <QList>
#include <QThreadPool>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <thread>

namespace {

int remainingMs(const QDeadlineTimer& deadline)
{
    return int(std::clamp<qint64>(deadline.remainingTime(), 0, INT_MAX));
}

// The child's exit status once it has ended, or -1 when a signal ended it; one still running at
// the deadline is killed.
int waitFor(pid_t child, const QDeadlineTimer& deadline)
{
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (ended < 0 && errno != EINTR)
            return -1;
        if (deadline.hasExpired()) {
            ::kill(child, SIGKILL);
            retryingInterrupted([&] { return ::waitpid(child, &status, 0); });
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// In the child: it dies with this process, leaves no core, and its processor time ends a second
// after the deadline even where no one is left to kill it.
void boundChild(pid_t parent, const QDeadlineTimer& deadline)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::_exit(126);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const rlim_t seconds = rlim_t(deadline.remainingTime() / 1000 + 1);
    const rlimit processorTime{seconds, seconds + 1};
    ::setrlimit(RLIMIT_CPU, &processorTime);
}

// Where the program was started with SIGCHLD ignored, or its handler asks for no ended children to
// be kept, the kernel reaps a child by itself and leaves no exit status to read: ended children are
// kept to be waited for from now on. Nothing else of the program relies on their going by themselves.
void keepEndedChildren()
{
    struct sigaction action {};
    if (::sigaction(SIGCHLD, nullptr, &action) != 0
        || (action.sa_handler != SIG_IGN && (action.sa_flags & SA_NOCLDWAIT) == 0))
        return;
    if (action.sa_handler == SIG_IGN)
        action.sa_handler = SIG_DFL;
    action.sa_flags &= ~SA_NOCLDWAIT;
    ::sigaction(SIGCHLD, &action, nullptr);
}

// The work's exit status, 1 for whatever it throws: the child ends here, never unwinding into the
// program it was forked from, through that program's handlers and destructors.
int statusOf(const std::function<int(int out)>& work, int out) noexcept
{
    try {
        return work(out);
    } catch (...) {
        return 1;
    }
}

} // namespace

namespace BoundedChild {

std::optional<QByteArray> run(const std::function<int(int out)>& work, qint64 maxOutput, QDeadlineTimer deadline)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    Descriptor reading(ends[0]);
    Descriptor writing(ends[1]);
    // The child has the forking thread alone. Qt's pool keeps threads waiting for tasks once it has
    // been used (a picture scaled or converted in parts), and work that hands it a task in the child
    // would wait for ever on one of them there: they end first, and the pool starts new ones when the
    // program next needs them.
    if (!QThreadPool::globalInstance()->waitForDone(remainingMs(deadline)))
        return std::nullopt;
    keepEndedChildren();
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        boundChild(parent, deadline);
        ::close(ends[0]);
        ::_exit(statusOf(work, ends[1]));
    }
    writing.reset();
    QByteArray output;
    bool cut = false;
    for (;;) {
        pollfd waiting{reading.get(), POLLIN, 0};
        const int ready = retryingInterrupted([&] { return ::poll(&waiting, 1, remainingMs(deadline)); });
        if (ready <= 0) {
            cut = true;
            break;
        }
        char piece[64 * 1024];
        const ssize_t n = retryingInterrupted([&] { return ::read(reading.get(), piece, sizeof piece); });
        if (n == 0)
            break;
        if (n < 0 || output.size() + n > maxOutput) {
            cut = true;
            break;
        }
        output.append(piece, n);
    }
    const int status = waitFor(child, cut ? QDeadlineTimer(0) : deadline);
    if (cut || status != 0)
        return std::nullopt;
    return output;
}

bool limitGrowth(rlim_t bytes)
{
    // The first of the numbers is the size of the address space, in pages.
    const auto statm = FilePlace(QStringLiteral("/proc/self/statm")).read(4096);
    if (!statm)
        return false;
    bool number = false;
    const qulonglong pages = statm->split(' ').value(0).toULongLong(&number);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (!number || pageSize <= 0)
        return false;
    const rlimit limit{rlim_t(pages * pageSize) + bytes, rlim_t(pages * pageSize) + bytes};
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

bool writeAll(int out, const void* data, qint64 size)
{
    const char* from = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = retryingInterrupted([&] { return ::write(out, from, size_t(size)); });
        if (n <= 0)
            return false;
        from += n;
        size -= n;
    }
    return true;
}

} // namespace BoundedChild
