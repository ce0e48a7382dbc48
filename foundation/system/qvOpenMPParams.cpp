#include "foundation/system/qvOpenMPParams.h"

#include "foundation/errors/qvException.h"
#include "foundation/storage/qvWinRegParamStorage.h"
#include "foundation/system/Threads.h"

#include <omp.h>

#include <memory>

namespace
{

constexpr const wchar_t* kThreadCount = L"ThreadCount";
constexpr const wchar_t* kDebugThreadCount = L"DebugThreadCount";
constexpr unsigned int kMissing = 0xFFFFFFFF;

struct State
{
    State() { misc::InitCriticalSection(&section); }
    ~State() { ::DeleteCriticalSection(&section); }

    unsigned int threadCount = 1;
    unsigned int debugThreadCount = 1;
    bool debugCountFound = false;
    misc::qvParamStorage* store = nullptr;
    std::unique_ptr<misc::qvParamStorage> ownStore;
    CRITICAL_SECTION section;
};

State& TheState()
{
    static State state;
    return state;
}

State& Initialized()
{
    qvOpenMPParams::initialize();
    return TheState();
}

// False when the count was missing, and now has its first value.
bool ReadOrCreate(misc::qvParamStorage& store, const wchar_t* name, unsigned int firstValue, unsigned int& count)
{
    count = store.ReadULong(name, kMissing);
    if (count != kMissing)
        return true;
    count = firstValue;
    store.WriteULong(name, count);
    return false;
}

} // namespace

void qvOpenMPParams::initialize()
{
    State& state = TheState();
    const misc::qvCriticalSectionLock lock(&state.section);
    if (state.store)
        return;

    state.store = misc::GetDefaultParamStorage();
    if (!state.store)
    {
        state.ownStore = std::make_unique<misc::qvWinRegParamStorage>(L"Zerlinth", L"Pendrix", L"OpenmpParams");
        state.store = state.ownStore.get();
    }
    ReadOrCreate(*state.store, kThreadCount, GetNumberOfProcessors(), state.threadCount);
    state.debugCountFound = ReadOrCreate(*state.store, kDebugThreadCount, 1, state.debugThreadCount);
}

unsigned int qvOpenMPParams::GetThreadCount()
{
    return Initialized().threadCount;
}

unsigned int qvOpenMPParams::GetDebugThreadCount()
{
    return Initialized().debugThreadCount;
}

bool qvOpenMPParams::HasDebugThreadCount()
{
    return Initialized().debugCountFound;
}

void qvOpenMPParams::SetThreadCount(int count, bool persist)
{
    State& state = Initialized();
    if (count == 0)
        throw misc::qvException(0, L"qvOpenMPParams invalid number of threads specified");
    state.threadCount = count;
    if (persist)
        state.store->WriteULong(kThreadCount, count);
}

void qvOpenMPParams::SetDebugThreadCount(const unsigned int& count, bool persist)
{
    State& state = Initialized();
    if (count == 0)
        throw misc::qvException(0, L"qvOpenMPParams invalid number of threads specified for Debug");
    state.debugThreadCount = count;
    if (persist)
        state.store->WriteULong(kDebugThreadCount, count);
}

void qvOpenMPParams::StoreThreadCount(const unsigned int& count)
{
    State& state = Initialized();
    state.threadCount = count;
    state.store->WriteULong(kThreadCount, count);
}

unsigned int qvOpenMPParams::ReloadThreadCount()
{
    State& state = Initialized();
    state.threadCount = state.store->ReadULong(kThreadCount, kMissing);
    return state.threadCount;
}

void qvOpenMPParams::ReleaseStorage()
{
    State& state = TheState();
    if (!state.ownStore)
        return;
    state.store = nullptr;
    state.ownStore.reset();
}

bool qvOpenMPParams::IsInParallel()
{
    return omp_in_parallel() > 0;
}

unsigned int qvOpenMPParams::GetNumberOfProcessors()
{
    SYSTEM_INFO system;
    ::GetSystemInfo(&system);
    return system.dwNumberOfProcessors;
}
