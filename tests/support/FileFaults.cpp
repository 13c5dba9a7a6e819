#include "support/FileFaults.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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
