// Our classes pass by value between separately compiled units, so all must be built alike. Each unit that includes this
// header (the string type does) compares its own settings with the library's when it is loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace misc
{

struct qvBuildSettings
{
    // 0 unchecked, 1 with the standard library's assertions, 2 with its debug containers.
    std::int32_t iteratorDebugLevel = 0;
    std::int32_t secureLibrary = 0;
    std::uint32_t debugBuild = 0;
    std::uint32_t compilerVersion = 0;
    std::int32_t iteratorDebugging = 0;
    std::int32_t stringSize = 0;
    std::int32_t vectorSize = 0;
    std::int32_t iteratorSize = 0;

    bool operator==(const qvBuildSettings&) const = default;
};

// Not inline: each unit has its own.
constexpr qvBuildSettings kOwnBuildSettings = [] {
    qvBuildSettings own;
#ifdef _GLIBCXX_ASSERTIONS
    own.secureLibrary = 1;
    own.iteratorDebugLevel = 1;
#endif
#ifdef _GLIBCXX_DEBUG
    own.iteratorDebugging = 1;
    own.iteratorDebugLevel = 2;
#endif
#ifndef NDEBUG
    own.debugBuild = 1;
#endif
    own.compilerVersion = __GNUC__ * 10000 + __GNUC_MINOR__ * 100;
    own.stringSize = sizeof(std::string);
    own.vectorSize = sizeof(std::vector<double>);
    own.iteratorSize = sizeof(std::vector<double>::iterator);
    return own;
}();

// The record of how the library was built. Nothing in its interface depends on the settings that it compares.
class qvCompatibilityChecker
{
public:
    qvCompatibilityChecker();
    virtual ~qvCompatibilityChecker();

    // 0 when the settings match; the revision does not count. Otherwise the answer of ShowReport, but on Cancel or
    // without `showBox` it throws a std::exception whose text is the report.
    int CheckAgainst(const qvBuildSettings& own, bool showBox) const;

    // Returns the box's answer, or 0 when `showOnce` held back a second error box of this process.
    int ShowReport(const char* report, bool error) const;

    // Cuts the report to fit the buffer. `own` defaults to the settings of the calling unit.
    void FormatReport(char* buffer, std::size_t size, bool mismatchesOnly,
                      const qvBuildSettings& own = kOwnBuildSettings) const;

    qvBuildSettings settings;
    const char* runtimeVersion;
    std::uint32_t revision;
    bool showOnce = false;
};

static inline int CheckCompatibility(const qvCompatibilityChecker& checker, bool showBox)
{
    return checker.CheckAgainst(kOwnBuildSettings, showBox);
}

[[maybe_unused]] static const int kLoadTimeCheck = [] {
    qvCompatibilityChecker checker;
    checker.showOnce = true;
    return CheckCompatibility(checker, true);
}();

} // namespace misc
