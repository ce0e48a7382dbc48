// Speed is told as the ratio of two times taken in one run, which says the same on a slow machine and a fast one.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

namespace bench
{

// The shortest time of several runs, in seconds. `prepare` comes before each run and is not timed.
template <class Prepare, class Work>
double BestSeconds(int runs, Prepare prepare, Work work)
{
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run)
    {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

template <class Work>
double BestSeconds(int runs, Work work)
{
    const auto nothing = [] {};
    return BestSeconds(runs, nothing, work);
}

inline void Report(const char* name, double value, double limit)
{
    std::printf("%-20s %8.3f   limit %g%s\n", name, value, limit, value <= limit ? "" : "   MISSED");
}

} // namespace bench
