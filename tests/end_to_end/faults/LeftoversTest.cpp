#include "tests/end_to_end/faults/Rig.h"

#include "platform/windowing/MessageLoop.h"

#include <gmock/gmock.h>

namespace test
{
namespace
{

// Of this thread, at any depth.
int CountWindows()
{
    constexpr WNDENUMPROC countOne = [](HWND, LPARAM count) -> BOOL { return ++*reinterpret_cast<int*>(count); };
    constexpr WNDENUMPROC countFamily = [](HWND window, LPARAM count) -> BOOL {
        ::EnumChildWindows(window, countOne, count);
        return countOne(window, count);
    };
    int count = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), countFamily, reinterpret_cast<LPARAM>(&count));
    return count;
}

// Of every kind of drawing object. Wine does not answer GetGuiResources, but a handle's lower half alone tells
// whether it is in use.
int CountGdiObjects()
{
    int count = 0;
    for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle)
        count += ::GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return count;
}

TEST(Leftovers, AHundredRoundsLeaveNoWindowHostObjectOrHandler)
{
    Rig rig;
    // With these the verifier is given textures and a chunk handler.
    rig.folder.Write("job.ini", FormatSettings({{"drawMode", "8"}, {"partPoints", "5,5,5"}}));
    const auto takeStock = [&] {
        MessageLoop::PumpPending();
        return std::map<std::string, std::size_t>{{"windows", CountWindows()}, {"drawing objects", CountGdiObjects()}};
    };
    const auto runRound = [&](int instanceCount) {
        rig.Initialise(instanceCount);
        for (int instance = 0; instance < instanceCount; ++instance)
            rig.Attach();
        rig.MakeReady();
        EXPECT_THAT(rig.ListLeftovers(), testing::SizeIs(3));
        rig.Destroy();
        EXPECT_THAT(rig.ListLeftovers(), testing::IsEmpty());
        EXPECT_EQ(rig.guiService.CountLiveObjects(), 0u);
    };

    // The host keeps the main toolbar and the panes' sites that it makes for the first round.
    runRound(2);
    const auto atFirst = takeStock();
    for (int round = 2; round <= 100 && !HasFailure(); ++round)
        runRound(round % 10 == 0 ? 2 : 1);
    EXPECT_EQ(takeStock(), atFirst);
}

} // namespace
} // namespace test
