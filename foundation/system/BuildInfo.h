// How the library identifies its release. These values are fixed; qvCompatibilityChecker has the real settings.
#pragma once

#include "foundation/system/qvCompatibilityChecker.h"

#include <cstdint>

namespace misc
{

const wchar_t* GetBuildCompiler();
const char* GetBuildConfiguration();
bool GetBuildFlag();
const char* GetBuildPlatform();
const char* GetBuildVersion();
std::uint32_t GetBuildRevision();
const char* GetBuildRevisionText();
const char* GetBuildSourceTag();
const char* GetBuildSwitch();
int GetBuildYear();
qvBuildSettings GetBuildSettings();

// "Unknown Version" for the version of any other compiler.
const char* GetVisualStudioName(std::uint32_t compilerVersion);

} // namespace misc
