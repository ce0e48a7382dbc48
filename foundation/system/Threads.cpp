#include "foundation/system/Threads.h"

#include "foundation/errors/qvException.h"

namespace misc
{
namespace
{

int GetCurrentThreadPriority()
{
    const int priority = ::GetThreadPriority(::GetCurrentThread());
    if (priority == THREAD_PRIORITY_ERROR_RETURN)
        throw qvException(0, L"misc::(anonymous namespace)::GetCurrentThreadPriority: GetThreadPriority() failed!");
    return priority;
}

void SetCurrentThreadPriority(int priority)
{
    if (!::SetThreadPriority(::GetCurrentThread(), priority))
        throw qvException(
            0, L"misc::(anonymous namespace)::SetCurrentThreadPriority: Change current thread priority failed!");
}

} // namespace

CRITICAL_SECTION* InitCriticalSection(CRITICAL_SECTION* section)
{
    ::InitializeCriticalSection(section);
    return section;
}

int LockCriticalSection(CRITICAL_SECTION* section)
{
    ::EnterCriticalSection(section);
    return 0;
}

void LowerCurrentThreadPriority()
{
    int savedPriority = 0;
    bool changed = false;
    LowerCurrentThreadPriority(savedPriority, changed);
}

void LowerCurrentThreadPriority(int& savedPriority, bool& changed)
{
    changed = false;
    savedPriority = GetCurrentThreadPriority();
    if (savedPriority < THREAD_PRIORITY_NORMAL)
        return;
    SetCurrentThreadPriority(THREAD_PRIORITY_BELOW_NORMAL);
    changed = true;
}

qvThreadPriorityGuard::qvThreadPriorityGuard(bool enable)
{
    if (enable)
        LowerCurrentThreadPriority(m_savedPriority, m_changed);
}

qvThreadPriorityGuard::~qvThreadPriorityGuard()
{
    if (m_changed)
        ::SetThreadPriority(::GetCurrentThread(), m_savedPriority);
}

} // namespace misc
