/*
 * Caches the refine regions of a view and rebuilds them in a frame drawn after the view has stayed
 * the same for the interval. The worker only polls: while a rebuild is pending and the interval is
 * over, it asks the target to redraw, and UpdateOnViewChange then rebuilds on the drawing thread.
 * Both sides meet in Impl, under its mutex. The worker shares ownership of Impl and knows nothing
 * of the ViewUpdater, so a move does not disturb it.
 */
#include "refine/ViewUpdater.h"

#include "refine/DepthReadback.h"
#include "refine/RedrawNotifier.h"
#include "refine/RefineRegions.h"

#include <chrono>
#include <mutex>
#include <system_error>
#include <thread>

namespace VerifierUtil::qvRefineHelpers
{
namespace
{

constexpr std::chrono::milliseconds kPollPause{10};
constexpr std::chrono::milliseconds kRedrawPause{100};

// A recursive mutex that tells its holder whether it held it before.
class NestingMutex
{
public:
    void lock()
    {
        m_mutex.lock();
        ++m_depth;
    }

    void unlock()
    {
        // The count changes only while the mutex is held, so it goes down before the mutex is let
        // go.
        --m_depth;
        m_mutex.unlock();
    }

    bool IsNested() const { return m_depth > 1; }

private:
    std::recursive_mutex m_mutex;
    int m_depth = 0;
};

// On a clock that nobody can set back.
auto Now()
{
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::steady_clock::now());
}

// The handles do not count, and a NaN is a change.
bool ShowsTheSame(const qvViewState& a, const qvViewState& b)
{
    return a.projection == b.projection && a.modelView == b.modelView && a.viewport == b.viewport;
}

} // namespace

struct ViewUpdater::Impl
{
    ~Impl()
    {
        // Destroying a std::thread that is still joinable ends the program, and the worker cannot
        // join itself when it drops the last reference.
        if (thread.joinable())
            thread.detach();
    }

    void TouchLastUpdate() { lastChange = Now(); }
    bool IsIntervalElapsed() const { return Now() - lastChange > std::chrono::milliseconds(interval); }
    void Run();

    int interval = 0;
    misc::qvAutoPointer<RedrawNotifier> target;
    qvViewState view;
    std::chrono::steady_clock::time_point lastChange = Now();
    RefineRegionList regions;
    float lastParameter = 0;
    std::thread thread;
    NestingMutex mutex;
    bool stop = false;
    bool running = false;
    // A rebuild is due.
    bool pending = false;
};

void ViewUpdater::Impl::Run()
{
    for (;;)
    {
        std::this_thread::sleep_for(kPollPause);
        const std::lock_guard lock(mutex);
        if (stop)
            return;
        // Only a rebuild in UpdateOnViewChange clears `pending`, so a redraw that led to none is
        // asked for again.
        if (target && pending && IsIntervalElapsed())
        {
            // The target may have itself replaced while it runs.
            const auto keptAlive = target;
            keptAlive->Redraw();
            std::this_thread::sleep_for(kRedrawPause);
        }
    }
}

ViewUpdater::ViewUpdater() : m_impl(misc::MakeAutoPointer<Impl>()) {}

ViewUpdater::ViewUpdater(ViewUpdater&& source) noexcept : m_impl(source.m_impl)
{
    source.m_impl = nullptr;
}

ViewUpdater::~ViewUpdater()
{
    try
    {
        if (m_impl)
            Stop();
    }
    catch (const std::system_error&)
    {
        // We are on the worker. It has been told to stop, and holds the state until it has.
    }
}

void ViewUpdater::Start(int intervalMs)
{
    // Assigning to a thread that is still joinable would end the program, so the old worker goes
    // first.
    Stop();

    const std::lock_guard lock(m_impl->mutex);
    m_impl->interval = intervalMs;
    m_impl->stop = false;
    m_impl->pending = true;
    m_impl->TouchLastUpdate();
    m_impl->thread = std::thread([impl = m_impl] { impl->Run(); });
    m_impl->running = true;
}

void ViewUpdater::Stop()
{
    // This must be the caller's only hold on the mutex. From within the renderer, the unlocking
    // below would leave it held, the worker would never see the flag, and the join would not
    // return.
    std::unique_lock lock(m_impl->mutex);
    if (!m_impl->running)
        return;
    m_impl->stop = true;

    // The worker needs the mutex to see the flag.
    lock.unlock();
    m_impl->thread.join();
    lock.lock();
    m_impl->running = false;
}

int ViewUpdater::GetInterval() const
{
    const std::lock_guard lock(m_impl->mutex);
    return m_impl->interval;
}

bool ViewUpdater::IsRunning() const
{
    const std::lock_guard lock(m_impl->mutex);
    return m_impl->running;
}

void ViewUpdater::SetTarget(const misc::qvAutoPointer<RedrawNotifier>& target)
{
    const std::lock_guard lock(m_impl->mutex);
    m_impl->target = target;
}

const RefineRegionList& ViewUpdater::UpdateOnViewChange(DepthRenderer& renderer, float precision)
{
    Impl& impl = *m_impl;
    const std::lock_guard lock(impl.mutex);
    if (impl.mutex.IsNested())
        return impl.regions;

    qvViewState current;
    ReadViewState(current);
    if (!ShowsTheSame(current, impl.view))
    {
        impl.view = current;
        impl.pending = true;
        impl.TouchLastUpdate();
    }

    // With an interval of 500 ms and changes at 0 and 300 ms, the first frame after 800 ms
    // rebuilds. A new precision does not restart the wait, so a view long at rest rebuilds at
    // once.
    if ((impl.pending || precision != impl.lastParameter) && impl.IsIntervalElapsed())
    {
        qvDepthImage image;
        // If the renderer throws, the regions, the precision and the flag keep their values, and
        // the next frame tries again.
        ReadDepthBuffer(image, renderer);
        impl.regions = BuildRefineRequests(image, precision);
        impl.lastParameter = precision;
        impl.pending = false;
    }
    return impl.regions;
}

} // namespace VerifierUtil::qvRefineHelpers
