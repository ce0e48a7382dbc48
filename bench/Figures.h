// Speed is told as the ratio of two times taken in one run, which says the same on a slow machine and a fast one.
//
// The two sides of a ratio are timed in turns, round after round, and each round gives a ratio of its own. A figure is
// the median of its rounds: a slow spell of the machine falls on both sides of a round alike, and a busy spell that
// spoils a few rounds does not move the median.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <vector>

namespace bench
{

// The time of one run, in seconds. `prepare` comes before it and is not timed.
template <class Prepare, class Work>
double Seconds(Prepare prepare, Work work)
{
    prepare();
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The shortest time of several runs, in seconds. `prepare` comes before each run and is not timed.
template <class Prepare, class Work>
double BestSeconds(int runs, Prepare prepare, Work work)
{
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run)
        best = std::min(best, Seconds(prepare, work));
    return best;
}

template <class Work>
double BestSeconds(int runs, Work work)
{
    const auto nothing = [] {};
    return BestSeconds(runs, nothing, work);
}

// The rounds' ratios of one figure.
class Ratios
{
public:
    void Add(double numerator, double denominator) { m_ratios.push_back(numerator / denominator); }

    // The middle ratio; of an even count, the mean of the middle two.
    double Median() const
    {
        if (m_ratios.empty())
            throw std::logic_error("a figure without rounds");
        std::vector<double> sorted = m_ratios;
        std::ranges::sort(sorted);
        const std::size_t middle = sorted.size() / 2;
        return sorted.size() % 2 != 0 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    }

private:
    std::vector<double> m_ratios;
};

inline void Report(const char* name, double value, double limit)
{
    std::printf("%-20s %8.3f   limit %g%s\n", name, value, limit, value <= limit ? "" : "   MISSED");
}

} // namespace bench
