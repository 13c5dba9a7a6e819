#pragma once

#include <cerrno>

// A system call that a signal interrupted (-1 with EINTR) is made again, until it gives another
// answer: the call's own result, -1 with errno set on its failure.
template <class Call>
auto retryingInterrupted(Call call)
{
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR)
            return result;
    }
}
