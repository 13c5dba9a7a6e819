/*
 * Runs work() in a forked child traced with ptrace and passes each system call entry the child
 * makes to seen(), returning the child's exit status or -1. SystemCall's helpers read the child's
 * descriptor links and memory through /proc, so they work only inside seen(), while the child is
 * held at the call.
 */
#include "support/SystemCallTrace.h"

#include <QFile>

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>

#include <gtest/gtest.h>

QString SystemCall::descriptorFile(int argument) const
{
    const uint64_t fd = arguments.at(size_t(argument));
    // Larger values are taken as not a descriptor and give an empty text.
    if (fd > 65535)
        return QString();
    return QFile::symLinkTarget(QStringLiteral("/proc/%1/fd/%2").arg(pid).arg(fd));
}

QString SystemCall::pathArgument(int argument) const
{
    QFile memory(QStringLiteral("/proc/%1/mem").arg(pid));
    if (!memory.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !memory.seek(qint64(arguments.at(size_t(argument)))))
        return QString();
    const QByteArray bytes = memory.read(PATH_MAX);
    // A path with no terminating zero within the bytes read gives an empty text.
    const qsizetype end = bytes.indexOf('\0');
    return end < 0 ? QString() : QFile::decodeName(bytes.first(end));
}

int traceSystemCalls(const std::function<int()>& work, const std::function<void(const SystemCall&)>& seen)
{
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            _exit(126);
        // Stopping itself lets the parent set the trace options before work() runs.
        raise(SIGSTOP);
        _exit(work());
    }
    EXPECT_GT(child, 0) << "no child process";
    if (child < 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        ADD_FAILURE() << "the child process cannot be traced here (ptrace refused)";
        return -1;
    }
    // TRACESYSGOOD marks system-call stops with SIGTRAP | 0x80, telling them apart from a real
    // SIGTRAP; EXITKILL kills the child if the tracer dies.
    if (ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) {
        ADD_FAILURE() << "the child process cannot be traced here (ptrace refused)";
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return -1;
    }
    int pending = 0;
    for (;;) {
        // Resumes the child until its next system call entry or exit, delivering any signal held
        // back from the previous stop.
        ptrace(PTRACE_SYSCALL, child, nullptr, pending);
        pending = 0;
        if (waitpid(child, &status, 0) != child)
            return -1;
        if (WIFEXITED(status))
            return WEXITSTATUS(status);
        // A child ended by a signal also lands here and gives -1.
        if (!WIFSTOPPED(status))
            return -1;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            pending = WSTOPSIG(status); // the child's own signal goes on to it
            continue;
        }
        __ptrace_syscall_info info{};
        // Only entry stops are reported; exit stops pass without a call.
        if (ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) > 0 && info.op == PTRACE_SYSCALL_INFO_ENTRY) {
            SystemCall call;
            call.pid = child;
            call.number = info.entry.nr;
            for (size_t i = 0; i < call.arguments.size(); ++i)
                call.arguments[i] = info.entry.args[i];
            seen(call);
        }
    }
}
