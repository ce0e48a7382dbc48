/*
 * Drives a view updater the way a drawing loop would and checks when it rebuilds its list of
 * regions. UpdateOnViewChange is called per frame and returns the current list, which is empty
 * while none has been built. Once started, a worker thread asks the target for a redraw when the
 * view has been at rest for the interval, and the next frame then does the rebuild. The remaining
 * tests cover starting, stopping, moving and destroying an updater while its worker runs.
 */
#include "refine/ViewUpdater.h"

#include "foundation/errors/qvException.h"
#include "refine/RedrawNotifier.h"
#include "tests/opengl/support/ScopedImport.h"
#include "tests/refine/Scene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

// std::chrono::system_clock::now
extern "C" void* __imp__ZNSt6chrono3_V212system_clock3nowEv;

using namespace std::chrono_literals;
using VerifierUtil::RedrawNotifier;
using VerifierUtil::qvRefineHelpers::ViewUpdater;
using Clock = std::chrono::steady_clock;

namespace
{

constexpr float kPrecision = 10;

// Hands redraw requests to a function. The updater's worker calls it, so whatever the function
// shares with the test must be atomic or otherwise synchronised.
class Target : public RedrawNotifier
{
public:
    explicit Target(std::function<void()> redraw) : m_redraw(std::move(redraw)) {}
    void Redraw() override { m_redraw(); }

private:
    std::function<void()> m_redraw;
};

misc::qvAutoPointer<RedrawNotifier> MakeTarget(std::function<void()> redraw)
{
    return misc::MakeAutoPointer<RedrawNotifier, Target>(std::move(redraw));
}

// The condition is evaluated again and again, so it may itself draw a frame. The steady clock
// keeps the deadline valid even while a test replaces the system clock.
bool Eventually(const std::function<bool()>& holds)
{
    for (const auto deadline = Clock::now() + 30s; Clock::now() < deadline; ::Sleep(2))
    {
        if (holds())
            return true;
    }
    return false;
}

TEST(ViewUpdater, RebuildsOnceAfterTheViewComesToRest)
{
    test::Scene scene;
    std::atomic<int> redraws = 0;
    ViewUpdater updater;
    updater.SetTarget(MakeTarget([&] { ++redraws; }));
    updater.Start(100);

    // However slow the machine, no rebuild comes within the interval after a move.
    Clock::time_point moved;
    // The hook runs inside a rebuild. The time is taken before the camera moves, so a slow machine
    // can only lengthen the measured gap and not fail the check.
    scene.afterRender = [&] { EXPECT_GT(Clock::now() - moved, 100ms); };
    for (int frame = 0; frame < 30; ++frame)
    {
        ::Sleep(10);
        moved = Clock::now();
        scene.MoveCamera(90 - frame);
        updater.UpdateOnViewChange(scene, kPrecision);
    }

    // It keeps asking until it gets a frame.
    scene.renderCount = redraws = 0;
    // No frame is drawn while waiting, so a second request shows that the first was repeated.
    ASSERT_TRUE(Eventually([&] { return redraws >= 2; }));
    EXPECT_GT(updater.UpdateOnViewChange(scene, kPrecision).size(), 1000u);

    redraws = 0;
    // These 30 frames last at least 300 ms, three intervals, in which an unchanged view must cause
    // neither a redraw nor a rebuild.
    for (int frame = 0; frame < 30; ++frame)
    {
        ::Sleep(10);
        EXPECT_GT(updater.UpdateOnViewChange(scene, kPrecision).size(), 1000u);
    }
    EXPECT_EQ(scene.renderCount, 1);
    EXPECT_EQ(redraws, 0);
}

TEST(ViewUpdater, NoticesEachKindOfChangeWithoutAWorker)
{
    test::Scene scene;
    ViewUpdater updater;
    float precision = kPrecision;
    // The first entry changes nothing: it stands for the very first frame, which has to build the
    // list. The others alter the viewport, the modelview matrix, the projection and the precision.
    const std::function<void()> changes[] = {[] {}, [] { ::glViewport(1, 0, 200, 150); }, [] { ::glScalef(1, 1, 2); },
                                             [] {
                                                 ::glMatrixMode(GL_PROJECTION);
                                                 ::glScalef(2, 2, 1);
                                             },
                                             [&] { precision = 5; }};
    for (const auto& change : changes)
    {
        scene.renderCount = 0;
        change();
        for (int frame = 0; frame < 3; ++frame)
        {
            updater.UpdateOnViewChange(scene, precision);
            ::Sleep(2);
        }
        EXPECT_EQ(scene.renderCount, 1) << &change - changes;
    }
}

TEST(ViewUpdater, RebuildsAlthoughTheClockIsSetBack)
{
    test::Scene scene;
    ViewUpdater updater;
    updater.Start(50);
    updater.UpdateOnViewChange(scene, kPrecision);

    // It is static because a lambda that becomes a plain function pointer cannot capture. It is
    // also computed before the clock is replaced.
    static const auto earlier = std::chrono::system_clock::now() - 1h;
    const test::ScopedImport setBack(
        __imp__ZNSt6chrono3_V212system_clock3nowEv, +[] { return earlier; });
    // The first frame was seen at the real time, an hour ahead of the replaced clock. Waiting for
    // the difference to reach 50 ms would outlast the deadline.
    EXPECT_TRUE(Eventually([&] { return !updater.UpdateOnViewChange(scene, kPrecision).empty(); }));
}

TEST(ViewUpdater, DoesNotRebuildFromWithinARedrawOrARebuild)
{
    test::Scene scene;
    std::atomic<bool> redrawn = false;
    ViewUpdater updater;
    // This runs both on the worker, within a redraw, and inside Render, within a rebuild. In both
    // places the updater has to return an empty list instead of blocking or recursing.
    const auto drawAgain = [&] { EXPECT_TRUE(updater.UpdateOnViewChange(scene, kPrecision).empty()); };
    scene.afterRender = drawAgain;
    updater.SetTarget(MakeTarget([&] {
        drawAgain();
        redrawn = true;
    }));
    updater.Start(0);

    ASSERT_TRUE(Eventually([&] { return redrawn.load(); }));
    EXPECT_TRUE(Eventually([&] { return !updater.UpdateOnViewChange(scene, kPrecision).empty(); }));
    EXPECT_EQ(scene.renderCount, 1);
    // The target refers to drawAgain, which is destroyed before the updater, so the worker must
    // end here.
    updater.Stop();
}

TEST(ViewUpdater, StartsAndStopsManyTimes)
{
    ViewUpdater updater;
    updater.Stop();
    for (int round = 0; round < 40; ++round)
    {
        EXPECT_FALSE(updater.IsRunning());
        updater.SetTarget(round % 2 ? nullptr : MakeTarget([] {}));
        updater.Start(1000);
        // A second start while running is allowed and replaces the interval. The varying sleep
        // makes the stop meet the worker at different points of its cycle.
        updater.Start(round % 3);
        ::Sleep(round % 15);
        EXPECT_TRUE(updater.IsRunning());
        EXPECT_EQ(updater.GetInterval(), round % 3);
        updater.Stop();
    }
}

TEST(ViewUpdater, CannotBeStoppedByItsOwnWorker)
{
    std::atomic<bool> tried = false;
    ViewUpdater updater;
    updater.SetTarget(MakeTarget([&] {
        // Stopping waits for the worker to end, and a thread cannot wait for itself. The failed
        // attempt must leave the updater in a state that the main thread can still stop.
        EXPECT_THROW(updater.Stop(), std::system_error);
        tried = true;
    }));
    updater.Start(0);

    ASSERT_TRUE(Eventually([&] { return tried.load(); }));
    updater.Stop();
    EXPECT_FALSE(updater.IsRunning());
}

TEST(ViewUpdater, TakesItsWorkerAlongWhenMovedAndEndsItWhenDestroyed)
{
    const auto target = MakeTarget([] {});
    ViewUpdater source;
    source.SetTarget(target);
    source.Start(0);

    std::optional<ViewUpdater> updater(std::move(source));
    EXPECT_THROW(source.IsRunning(), misc::qvException);
    EXPECT_TRUE(updater->IsRunning());
    updater.reset();
    // Only the test's own reference is left, so neither the updater nor its worker still holds the
    // target.
    EXPECT_EQ(target.GetUseCount(), 1u);
}

TEST(ViewUpdater, SurvivesBeingDestroyedByItsOwnTarget)
{
    std::optional<ViewUpdater> updater(std::in_place);
    const auto target = MakeTarget([&] { updater.reset(); });
    updater->Start(0);
    // The target is set last: from then on the worker may destroy the updater, and the test makes
    // no further call on it.
    updater->SetTarget(target);
    // The count falls to 1 when the worker lets go of the target, and until then the variables
    // used by the callback must stay alive.
    EXPECT_TRUE(Eventually([&] { return target.GetUseCount() == 1; }));
}

} // namespace
