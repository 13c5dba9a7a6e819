#include "support/FileFaults.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include <gtest/gtest.h>

namespace {

__user_cap_header_struct thisThread()
{
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

} // namespace

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &m_oldAction);
    getrlimit(RLIMIT_FSIZE, &m_old);
    rlimit limit = m_old;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_old);
    sigaction(SIGXFSZ, &m_oldAction, nullptr);
}

bool killedWhileWriting(rlim_t bytes, const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        // SIGXFSZ ends the process where it stands; no core file is left beside the files.
        const rlimit noCore{0, 0};
        const rlimit size{bytes, bytes};
        signal(SIGXFSZ, SIG_DFL);
        if (setrlimit(RLIMIT_CORE, &noCore) != 0 || setrlimit(RLIMIT_FSIZE, &size) != 0)
            _exit(2);
        work();
        _exit(0);
    }
    EXPECT_GT(child, 0) << "no child process";
    if (child < 0)
        return false;
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

NamedPipe::NamedPipe(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    EXPECT_EQ(mkfifo(name.constData(), 0600), 0) << name.constData();
    m_writer = std::thread([this, name] {
        while (!m_done) {
            const int fd = open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

NamedPipe::~NamedPipe()
{
    m_done = true;
    m_writer.join();
}

PermissionsBindRoot::PermissionsBindRoot()
{
    auto header = thisThread();
    EXPECT_EQ(syscall(SYS_capget, &header, m_old), 0);
    __user_cap_data_struct reduced[2] = {m_old[0], m_old[1]};
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        reduced[cap / 32].effective &= ~(1u << (cap % 32));
    EXPECT_EQ(syscall(SYS_capset, &header, reduced), 0);
}

PermissionsBindRoot::~PermissionsBindRoot()
{
    auto header = thisThread();
    syscall(SYS_capset, &header, m_old);
}

UnwritableFolder::UnwritableFolder(const QString& path)
    : m_path(path)
    , m_old(QFile::permissions(path))
{
    EXPECT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                                | QFile::ReadOther | QFile::ExeOther))
        << path.toStdString();
    m_binding.emplace();
}

UnwritableFolder::~UnwritableFolder()
{
    m_binding.reset();
    QFile::setPermissions(m_path, m_old);
}
