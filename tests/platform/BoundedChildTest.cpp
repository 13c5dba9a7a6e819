#include "platform/BoundedChild.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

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
