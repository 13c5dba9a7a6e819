#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

// The program's one random generator. It starts from a fixed state; Randomize() mixes the clock
// into the state and goes on from there, so seeding twice in one clock tick repeats no draw.
namespace Random {

double Rnd();                 // uniform in [0, 1)
int Index(int n);             // 1..n: the integer part of n * Rnd() plus 1
void Randomize();

// Back to the start-up state (tests).
void reset();
// The clock Randomize() reads, in milliseconds; tests fix it.
void setClock(std::function<int64_t()> clock);
// Tests that need one exact draw queue the values Rnd() returns next, each in [0, 1); the
// generator goes on from its own state once they are used up. reset() empties the queue.
void queueDraws(std::initializer_list<double> draws);

} // namespace Random
