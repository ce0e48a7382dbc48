#pragma once

#include "win32/Win32.h"

#include <stdexcept>
#include <string>

namespace test
{

inline void* FindExport(HMODULE module, const char* name)
{
    if (const FARPROC function = ::GetProcAddress(module, name))
        return reinterpret_cast<void*>(function);
    throw std::runtime_error(std::string(name) + " was not found.");
}

} // namespace test

// The module's function of that name, with the type that it is declared with.
#define EXPORTED(module, name) reinterpret_cast<decltype(&name)>(test::FindExport(module, #name))
