// A failed check is reported and the operation goes on: the library neither throws nor aborts.
#pragma once

#include <atomic>
#include <cstdio>

// What a failed check says about itself.
struct qvvCheckSite
{
    const char* expression;
    const char* source;
    int line;
};

// Must return, and may be called on any thread.
using qvvCheckReporter = void (*)(const char* expression, const char* source, int line);

inline void qvvReportToStandardError(const char* expression, const char* source, int line)
{
    std::fprintf(stderr, "Check failed: %s (%s, line %d)\n", expression, source, line);
}

// Replace it to send the reports elsewhere. Each module has its own.
inline std::atomic<qvvCheckReporter> qvvCurrentCheckReporter = qvvReportToStandardError;

[[gnu::cold]] inline void qvvReport(const qvvCheckSite& site)
{
    qvvCurrentCheckReporter.load()(site.expression, site.source, site.line);
}

constexpr void qvvCheck(bool holds, const qvvCheckSite& site)
{
    if (!holds)
        qvvReport(site);
}

constexpr bool qvvIsIndex(int index, int count)
{
    return static_cast<unsigned>(index) < static_cast<unsigned>(count);
}

// An index out of range is reported and replaced by the nearest valid one.
constexpr int qvvCheckedIndex(int index, int count, const qvvCheckSite& site)
{
    if (qvvIsIndex(index, count))
        return index;
    qvvReport(site);
    return index < 0 ? 0 : count - 1;
}
