/*
 * Rnd() returns queued test values first; otherwise it advances the state by a fixed step and
 * scrambles the result. Randomize() folds the scrambled clock into the current state, so every
 * caller shares one state and one queue.
 */
#include "platform/Random.h"

#include <QDateTime>

#include <deque>

namespace {

constexpr uint64_t kStartState = 0x5DEECE66DULL;
constexpr uint64_t kGamma = 0x9E3779B97F4A7C15ULL;

uint64_t g_state = kStartState;
std::deque<double> g_queued;

std::function<int64_t()>& theClock()
{
    static std::function<int64_t()> c = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return c;
}

uint64_t mix(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

namespace Random {

double Rnd()
{
    if (!g_queued.empty()) {
        const double d = g_queued.front();
        g_queued.pop_front();
        return d;
    }
    g_state += kGamma;
    // The top 53 bits times 2^-53 give a value from 0 up to, but never reaching, 1.
    return static_cast<double>(mix(g_state) >> 11) * 0x1.0p-53;
}

int Index(int n)
{
    // For n = 6, a draw of 0 gives 1 and a draw of 0.999 gives 6.
    return static_cast<int>(n * Rnd()) + 1;
}

void Randomize()
{
    g_state = mix(g_state ^ mix(static_cast<uint64_t>(theClock()()))) + kGamma;
}

void reset()
{
    g_state = kStartState;
    g_queued.clear();
}

void queueDraws(std::initializer_list<double> draws)
{
    for (double d : draws) {
        Q_ASSERT(d >= 0.0 && d < 1.0);
        g_queued.push_back(d);
    }
}

void setClock(std::function<int64_t()> c)
{
    theClock() = c ? std::move(c) : [] { return QDateTime::currentMSecsSinceEpoch(); };
}

} // namespace Random
