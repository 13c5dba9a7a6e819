#include "platform/BoundedChild.h"

#include "support/FileFaults.h"

#include <QElapsedTimer>
#include <QImage>

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <new>

namespace {

int writes(int out, const QByteArray& bytes)
{
    return BoundedChild::writeAll(out, bytes.constData(), bytes.size()) ? 0 : 1;
}

// Takes that many bytes of memory and touches each page: 0 when it could, 2 when it could not.
// The pages are written through a volatile pointer, since clang leaves out an allocation whose
// bytes are only set and freed, and the child would then take nothing.
int takes(size_t bytes)
{
    auto* memory = static_cast<volatile char*>(std::malloc(bytes));
    if (!memory)
        return 2;
    const auto page = size_t(sysconf(_SC_PAGESIZE));
    for (size_t at = 0; at < bytes; at += page)
        memory[at] = 1;
    std::free(const_cast<char*>(memory));
    return 0;
}

} // namespace

// What the work wrote, only when it ended well, in time and within its bounds; otherwise nothing,
// at once or at the deadline, never after it.
TEST(BoundedChild, GivesTheOutputOfWorkThatEndedWellWithinItsBounds)
{
    const struct
    {
        const char* label;
        std::function<int(int)> work;
        std::optional<QByteArray> output;
    } cases[] = {
        {"written and ended", [](int out) { return writes(out, "a picture"); }, QByteArray("a picture")},
        {"ended with a failure", [](int out) { return writes(out, "a picture") + 3; }, std::nullopt},
        {"more than the bound", [](int out) { return writes(out, QByteArray(101, 'x')); }, std::nullopt},
        {"just the bound", [](int out) { return writes(out, QByteArray(100, 'x')); }, QByteArray(100, 'x')},
        {"still at work at the deadline", [](int) { return sleep(30); }, std::nullopt},
        {"its output closed, still at work",
         [](int out) {
             writes(out, "a picture");
             close(out);
             return sleep(30);
         },
         std::nullopt},
        {"past its memory", [](int) { return BoundedChild::limitGrowth(64 << 20) ? takes(256 << 20) : 1; },
         std::nullopt},
        {"within its memory",
         [](int out) { return BoundedChild::limitGrowth(64 << 20) && takes(16 << 20) == 0 ? writes(out, "ok") : 1; },
         QByteArray("ok")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QElapsedTimer took;
        took.start();
        EXPECT_EQ(BoundedChild::run(c.work, 100, QDeadlineTimer(1000)), c.output);
        EXPECT_LT(took.elapsed(), 5000);
    }
}

// Work that throws, as a drawing does that runs out of memory, ends its child there with a
// failure: the child never unwinds into the program it was forked from, to go on in it.
TEST(BoundedChild, WorkThatThrowsEndsItsChild)
{
    int wentOn[2];
    ASSERT_EQ(pipe(wentOn), 0);
    std::optional<QByteArray> output = QByteArray("not run");
    try {
        output = BoundedChild::run([](int) -> int { throw std::bad_alloc(); }, 100, QDeadlineTimer(1000));
    } catch (...) {
        // Only a child that went on in the test comes here.
        [[maybe_unused]] const ssize_t written = write(wentOn[1], "x", 1);
        _exit(0);
    }
    close(wentOn[1]);
    char mark = 0;
    EXPECT_EQ(read(wentOn[0], &mark, 1), 0) << "the child went on in the program it was forked from";
    close(wentOn[0]);
    EXPECT_EQ(output, std::nullopt);
}

// Once a large picture has been scaled smoothly, as every window's background is, Qt's pool keeps
// threads waiting for tasks. The child has none of them, and work there that scales or converts a
// large picture hands its parts to the pool: it still ends, well before its deadline.
TEST(BoundedChild, WorkMayHandTasksToQtsThreadPool)
{
    QImage background(1600, 1000, QImage::Format_RGB32);
    background.fill(Qt::red);
    ASSERT_FALSE(background.scaled(1024, 768, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).isNull());
    const auto scales = [&](int out) {
        const QImage scaled = background.scaled(500, 400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage converted = background.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return !scaled.isNull() && !converted.isNull() ? writes(out, "scaled") : 1;
    };
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(BoundedChild::run(scales, 100, QDeadlineTimer(3000)), QByteArray("scaled"));
    EXPECT_LT(took.elapsed(), 2000);
}

// Where the program was started with SIGCHLD ignored, or with a handler that asks the kernel not to
// keep ended children, the kernel would reap the child by itself, leaving no exit status to read:
// the work's output still counts.
TEST(BoundedChild, WorkEndsWellWhereEndedChildrenWereNotToBeKept)
{
    const struct
    {
        const char* label;
        struct sigaction action;
    } cases[] = {
        {"SIGCHLD ignored", [] {
             struct sigaction ignored {};
             ignored.sa_handler = SIG_IGN;
             return ignored;
         }()},
        {"a handler with SA_NOCLDWAIT", [] {
             struct sigaction handled {};
             handled.sa_handler = [](int) {};
             handled.sa_flags = SA_NOCLDWAIT;
             return handled;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ChildProcess started([&] {
            if (sigaction(SIGCHLD, &c.action, nullptr) != 0)
                return 2;
            const auto output = BoundedChild::run([](int out) { return writes(out, "a picture"); }, 100, QDeadlineTimer(1000));
            return output == QByteArray("a picture") ? 0 : 1;
        });
        EXPECT_EQ(started.result(), 0);
    }
}
