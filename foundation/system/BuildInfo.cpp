#include "foundation/system/BuildInfo.h"

#include <algorithm>
#include <iterator>

namespace misc
{
namespace
{

struct Compiler
{
    std::uint32_t version;
    const char* name;
};

constexpr Compiler kCompilers[] = {
    {1200, "Visual Studio 6.0"},
    {1300, "Visual Studio 7.0"},
    {1310, "Visual Studio 7.1"},
    {1400, "Visual Studio 8.0 (VS 2005)"},
    {1500, "Visual Studio 9.0 (VS 2008)"},
    {1600, "Visual Studio 10.0 (VS 2010)"},
    {1700, "Visual Studio 11.0 (VS 2012)"},
    {1800, "Visual Studio 12.0 (VS 2013)"},
    {1900, "Visual Studio 14.0 (VS 2015)"},
};

} // namespace

const wchar_t* GetBuildCompiler()
{
    return L"VS2013";
}

const char* GetBuildConfiguration()
{
    return "ReleaseUnicodeZeph";
}

bool GetBuildFlag()
{
    return false;
}

const char* GetBuildPlatform()
{
    return "x64";
}

const char* GetBuildVersion()
{
    return "2016, 04, 0";
}

std::uint32_t GetBuildRevision()
{
    return 529067;
}

const char* GetBuildRevisionText()
{
    return "Revision: 529067, x64";
}

const char* GetBuildSourceTag()
{
    return "N/A@529067";
}

const char* GetBuildSwitch()
{
    return "off";
}

int GetBuildYear()
{
    return 2016;
}

qvBuildSettings GetBuildSettings()
{
    return {.compilerVersion = 1800, .stringSize = 32, .vectorSize = 24, .iteratorSize = 8};
}

const char* GetVisualStudioName(std::uint32_t compilerVersion)
{
    const auto compiler = std::ranges::find(kCompilers, compilerVersion, &Compiler::version);
    return compiler == std::end(kCompilers) ? "Unknown Version" : compiler->name;
}

} // namespace misc
