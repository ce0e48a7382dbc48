#pragma once

#include "win32/Win32.h"

namespace test
{

// Makes a system call fail: redirects this program's import of it. The linker names the entry __imp_<function>.
class ScopedImport
{
public:
    template <class Function>
    ScopedImport(void*& entry, Function* replacement) : m_entry(entry), m_original(entry)
    {
        DWORD before = 0;
        ::VirtualProtect(&entry, sizeof entry, PAGE_READWRITE, &before);
        entry = reinterpret_cast<void*>(replacement);
    }

    ~ScopedImport() { m_entry = m_original; }
    ScopedImport(const ScopedImport&) = delete;
    ScopedImport& operator=(const ScopedImport&) = delete;

private:
    void*& m_entry;
    void* m_original;
};

} // namespace test
