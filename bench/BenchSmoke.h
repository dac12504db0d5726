#pragma once

// The smoke run of the benchmark programs (VANTOR_BENCH_SMOKE set, as the
// test build's <Bench>.Smoke tests run them, with --benchmark_min_time=0):
// every case runs once and its waits and spans are short; no figure is
// judged there, only that each program starts, runs its cases and ends.

#include <cstdlib>

inline bool BenchSmokeRun()
{
    static const bool smoke = std::getenv("VANTOR_BENCH_SMOKE") != nullptr;
    return smoke;
}

// The iterations of a case that fixes them: one in a smoke run.
inline int BenchIterations(int iterations)
{
    return BenchSmokeRun() ? 1 : iterations;
}

// A wait or a span of a case, in milliseconds: the short one in a smoke run.
inline int BenchSpanMs(int milliseconds, int smokeMilliseconds)
{
    return BenchSmokeRun() ? smokeMilliseconds : milliseconds;
}
