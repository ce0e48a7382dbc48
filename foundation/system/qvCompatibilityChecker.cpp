#include "foundation/system/qvCompatibilityChecker.h"

#include "foundation/system/BuildInfo.h"
#include "win32/Win32.h"

#include <cstdio>
#include <stdexcept>

// All of this runs during static initialisation, so it may use no object that needs constructing.
namespace misc
{
namespace
{

constexpr std::size_t kReportSize = 4096;
constexpr std::size_t kBoxTextSize = 4608;
constexpr const char* kRuntimeVersion = "Unknown Version";

// Every module has its own copy of this library. An atom is one flag for all of the process.
constexpr const wchar_t* kBoxShownAtom = L"qvCompatibilityChecker.BoxShown";

class ReportWriter
{
public:
    ReportWriter(char* buffer, std::size_t size) : m_position(buffer), m_left(size) {}

    template <class... Values>
    void Append(const char* format, Values... values)
    {
        const int length = std::snprintf(m_position, m_left, format, values...);
        const std::size_t used = length >= 0 && static_cast<std::size_t>(length) < m_left ? length : m_left;
        m_position += used;
        m_left -= used;
    }

private:
    char* m_position;
    std::size_t m_left;
};

struct NumericSetting
{
    const char* name;
    std::int32_t qvBuildSettings::*field;
};

constexpr NumericSetting kNumericSettings[] = {
    {"_ITERATOR_DEBUG_LEVEL", &qvBuildSettings::iteratorDebugLevel},
    {"_SECURE_SCL", &qvBuildSettings::secureLibrary},
    {"_HAS_ITERATOR_DEBUGGING", &qvBuildSettings::iteratorDebugging},
    {"Size of string", &qvBuildSettings::stringSize},
    {"Size of vector<double>", &qvBuildSettings::vectorSize},
    {"Size of vector<double>::iterator", &qvBuildSettings::iteratorSize},
};

const char* ConfigurationName(const qvBuildSettings& settings)
{
    return settings.debugBuild == 1 ? "DEBUG" : "RELEASE";
}

} // namespace

qvCompatibilityChecker::qvCompatibilityChecker()
    : settings(kOwnBuildSettings), runtimeVersion(kRuntimeVersion), revision(GetBuildRevision())
{
}

qvCompatibilityChecker::~qvCompatibilityChecker() = default;

int qvCompatibilityChecker::CheckAgainst(const qvBuildSettings& own, bool showBox) const
{
    if (settings == own)
        return 0;

    char report[kReportSize];
    FormatReport(report, sizeof report, true, own);
    const int answer = showBox ? ShowReport(report, true) : IDCANCEL;
    if (answer == IDCANCEL)
        throw std::runtime_error(report);
    return answer;
}

int qvCompatibilityChecker::ShowReport(const char* report, bool error) const
{
    if (!error)
        return ::MessageBoxA(nullptr, report, "Compilation Settings", MB_ICONINFORMATION);
    if (showOnce && ::FindAtomW(kBoxShownAtom))
        return 0;

    char text[kBoxTextSize];
    ReportWriter(text, sizeof text).Append("%s\n\nPress OK to ignore the error or Cancel to quit!", report);
    ::AddAtomW(kBoxShownAtom);
    return ::MessageBoxA(nullptr, text, "Incompatible Zerlinth-Version!", MB_OKCANCEL | MB_ICONERROR);
}

void qvCompatibilityChecker::FormatReport(char* buffer, std::size_t size, bool mismatchesOnly,
                                          const qvBuildSettings& own) const
{
    const char* const title = mismatchesOnly ? "Mismatch!" : "Configuration";
    const auto listed = [mismatchesOnly](auto ours, auto theirs) { return !mismatchesOnly || ours != theirs; };
    ReportWriter report(buffer, size);

    if (!mismatchesOnly)
    {
        report.Append("C++ Runtime Version (CRT) %s\nYour setting: %s, Zerlinth compiled with: %s\n\n", title,
                      kRuntimeVersion, runtimeVersion);
    }
    if (listed(own.compilerVersion, settings.compilerVersion))
    {
        report.Append("Visual Studio Version %s\nYour compiler: %s, Zerlinth compiled with: %s\n\n", title,
                      GetVisualStudioName(own.compilerVersion), GetVisualStudioName(settings.compilerVersion));
    }
    if (listed(own.debugBuild, settings.debugBuild))
    {
        report.Append("DEBUG / RELEASE %s\nYour configuration is: %s, Zerlinth compiled as: %s\n\n", title,
                      ConfigurationName(own), ConfigurationName(settings));
    }
    for (const auto& [name, field] : kNumericSettings)
    {
        if (listed(own.*field, settings.*field))
            report.Append("%s %s\nYour setting: %d, Zerlinth compiled value: %d\n\n", name, title, own.*field,
                          settings.*field);
    }
    if (listed(GetBuildRevision(), revision))
    {
        report.Append("Revision of Zerlinth-Library %s (Not critical)\nExpected: %d, Zerlinth compiled with: %d\n\n",
                      title, GetBuildRevision(), revision);
    }
    if (mismatchesOnly)
    {
        report.Append("%s", "Make sure you are not mixing debug and release DLLs or Assemblies.\n"
                            "Please contact Zerlinth Support if you need advice on how to resolve the "
                            "incompatibilities, thank you!");
    }
}

} // namespace misc
