// Critical sections and the priority of the current thread.
#pragma once

#include "win32/Win32.h"

namespace misc
{

// Returns its argument.
CRITICAL_SECTION* InitCriticalSection(CRITICAL_SECTION* section);

// Returns 0.
int LockCriticalSection(CRITICAL_SECTION* section);

class qvCriticalSectionLock
{
public:
    explicit qvCriticalSectionLock(CRITICAL_SECTION* section) : m_section(section) { LockCriticalSection(section); }
    ~qvCriticalSectionLock() { ::LeaveCriticalSection(m_section); }
    qvCriticalSectionLock(const qvCriticalSectionLock&) = delete;
    qvCriticalSectionLock& operator=(const qvCriticalSectionLock&) = delete;

private:
    CRITICAL_SECTION* m_section;
};

// Puts the thread below normal priority, unless it is there or lower already. Throws when Windows refuses.
void LowerCurrentThreadPriority();
void LowerCurrentThreadPriority(int& savedPriority, bool& changed);

// Does that for its lifetime, if enabled.
class qvThreadPriorityGuard
{
public:
    explicit qvThreadPriorityGuard(bool enable);
    ~qvThreadPriorityGuard();
    qvThreadPriorityGuard(const qvThreadPriorityGuard&) = delete;
    qvThreadPriorityGuard& operator=(const qvThreadPriorityGuard&) = delete;

private:
    int m_savedPriority = 0;
    bool m_changed = false;
};

} // namespace misc
