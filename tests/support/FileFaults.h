#pragma once

#include <sys/resource.h>

#include <linux/capability.h>

#include <QFileDevice>
#include <QString>

#include <atomic>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>

// File faults that root cannot get round, so that the tests that make them run in CI as well.

// While it lives, no file of this process can grow past `bytes`: a write beyond fails as on a
// full disk (SIGXFSZ is ignored, so the write returns an error instead of ending the process).
class FileSizeLimit final
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    struct sigaction m_oldAction{};
};

// Runs the work in a child process that is killed outright, as by kill -9, the moment a file it
// writes would grow past `bytes`; true when it died so. What the work writes is left as a kill
// leaves it.
bool killedWhileWriting(rlim_t bytes, const std::function<void()>& work);

// A named pipe at the path while it lives. A reader that opens it would wait for a writer
// forever; here a writer comes and goes, so that such a reader fails its test instead of hanging.
class NamedPipe final
{
public:
    explicit NamedPipe(const QString& path);
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

private:
    std::atomic<bool> m_done = false;
    std::thread m_writer;
};

// While it lives, file permissions bind the calling thread even when it runs as root: the
// capabilities that override them leave its effective set, and come back afterwards.
class PermissionsBindRoot final
{
public:
    PermissionsBindRoot();
    ~PermissionsBindRoot();
    PermissionsBindRoot(const PermissionsBindRoot&) = delete;
    PermissionsBindRoot& operator=(const PermissionsBindRoot&) = delete;

private:
    __user_cap_data_struct m_old[2]{};
};

// While it lives, nothing can be made, renamed or removed in the folder, as for a user who may
// not write it (an installation that belongs to another user): its write bits are off and
// permissions bind the calling thread. Its files keep their own permissions.
class UnwritableFolder final
{
public:
    explicit UnwritableFolder(const QString& path);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

private:
    QString m_path;
    QFileDevice::Permissions m_old;
    std::optional<PermissionsBindRoot> m_binding;
};
