#include "foundation/system/Threads.h"

#include "foundation/errors/qvException.h"
#include "foundation/storage/qvWinRegParamStorage.h"
#include "foundation/system/qvOpenMPParams.h"
#include "tests/foundation/storage/PrivateRegistry.h"
#include "win32/Win32.h"

#include <gtest/gtest.h>

#include <thread>

using namespace misc;
using Params = qvOpenMPParams;

TEST(ThreadPriority, GuardOnlyEverLowersAndThenRestores)
{
    std::jthread([] {
        const HANDLE thread = ::GetCurrentThread();
        const std::tuple<bool, int, int> cases[] = {
            {true, THREAD_PRIORITY_ABOVE_NORMAL, THREAD_PRIORITY_BELOW_NORMAL},
            {true, THREAD_PRIORITY_NORMAL, THREAD_PRIORITY_BELOW_NORMAL},
            {true, THREAD_PRIORITY_IDLE, THREAD_PRIORITY_IDLE},
            {false, THREAD_PRIORITY_NORMAL, THREAD_PRIORITY_NORMAL},
        };
        for (const auto& [enable, outside, inside] : cases)
        {
            ASSERT_TRUE(::SetThreadPriority(thread, outside));
            {
                const qvThreadPriorityGuard guard(enable);
                EXPECT_EQ(::GetThreadPriority(thread), inside);
            }
            EXPECT_EQ(::GetThreadPriority(thread), outside);
        }
    });
}

namespace
{

// All the processors of the machine, also those that the process is kept off (std::thread::hardware_concurrency counts
// only the ones it may run on).
unsigned int ProcessorCount()
{
    SYSTEM_INFO system;
    ::GetSystemInfo(&system);
    return system.dwNumberOfProcessors;
}

} // namespace

TEST(OpenMPParams, LiveInTheRegistry)
{
    const test::PrivateRegistry registry;
    qvWinRegParamStorage stored(L"Zerlinth", L"Pendrix", L"OpenmpParams");
    EXPECT_EQ(Params::GetThreadCount(), ProcessorCount());
    EXPECT_EQ(stored.ReadULong(L"ThreadCount"), Params::GetThreadCount());
    EXPECT_EQ(stored.ReadULong(L"DebugThreadCount"), 1u);
    EXPECT_FALSE(Params::HasDebugThreadCount());

    Params::SetThreadCount(3, true);
    Params::SetThreadCount(5, false);
    Params::SetDebugThreadCount(2, true);
    Params::SetDebugThreadCount(4, false);
    EXPECT_THROW(Params::SetThreadCount(0, true), qvException);
    EXPECT_THROW(Params::SetDebugThreadCount(0, true), qvException);
    EXPECT_EQ(Params::GetThreadCount(), 5u);
    EXPECT_EQ(Params::ReloadThreadCount(), 3u);

    Params::StoreThreadCount(0);
    Params::ReleaseStorage();
    EXPECT_EQ(Params::GetThreadCount(), 0u);
    EXPECT_EQ(Params::GetDebugThreadCount(), 2u);
    EXPECT_TRUE(Params::HasDebugThreadCount());
    Params::ReleaseStorage();
}

// This one comes last, because a default store is held for the rest of the process.
TEST(OpenMPParams, PreferTheDefaultStore)
{
    const test::PrivateRegistry registry;
    static qvWinRegParamStorage shared(L"Company", L"Product", L"Section");
    shared.WriteULong(L"ThreadCount", 77);
    SetDefaultParamStorage(&shared);
    EXPECT_EQ(Params::GetThreadCount(), 77u);

    SetDefaultParamStorage(nullptr);
    Params::ReleaseStorage();
    Params::SetThreadCount(6, true);
    EXPECT_EQ(shared.ReadULong(L"ThreadCount"), 6u);
    EXPECT_EQ(registry.Bytes(LR"(Software\Zerlinth\Pendrix\OpenmpParams)", L"ThreadCount"), "none");
}
