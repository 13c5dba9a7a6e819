#include "platform/Random.h"

#include <QDateTime>

namespace {

constexpr uint64_t kStartState = 0x5DEECE66DULL;
constexpr uint64_t kGamma = 0x9E3779B97F4A7C15ULL;

uint64_t g_state = kStartState;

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
    g_state += kGamma;
    return static_cast<double>(mix(g_state) >> 11) * 0x1.0p-53;
}

int Index(int n)
{
    return static_cast<int>(n * Rnd()) + 1;
}

void Randomize()
{
    g_state = mix(g_state ^ mix(static_cast<uint64_t>(theClock()()))) + kGamma;
}

void reset()
{
    g_state = kStartState;
}

void setClock(std::function<int64_t()> c)
{
    theClock() = c ? std::move(c) : [] { return QDateTime::currentMSecsSinceEpoch(); };
}

} // namespace Random
