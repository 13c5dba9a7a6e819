#pragma once

#include <QString>

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <functional>

// A system call of a traced child process, as it begins.
struct SystemCall
{
    pid_t pid = 0;
    uint64_t number = 0; // SYS_fsync, SYS_rename, ...
    std::array<uint64_t, 6> arguments{};

    // The file that the open descriptor in the argument names (/proc's link); empty when none.
    QString descriptorFile(int argument) const;
    // The path that the argument points to in the child's memory; empty when it cannot be read.
    QString pathArgument(int argument) const;
};

// Runs the work in a child process traced with ptrace: `seen` runs here at the start of every
// system call the child makes, while the child waits, so a test can watch the order of the calls
// or change the files between two of them. The work's result, as the child's exit status; -1
// when the child ended otherwise.
int traceSystemCalls(const std::function<int()>& work, const std::function<void(const SystemCall&)>& seen);
