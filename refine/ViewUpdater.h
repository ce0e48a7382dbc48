#pragma once

#include "foundation/system/qvAutoPointer.h"
#include "refine/qvRefineBox.h"

namespace VerifierUtil
{

class DepthRenderer;
class RedrawNotifier;

namespace qvRefineHelpers
{

// Keeps the refine regions of a 3D view, and rebuilds them once the view has come to rest. A view at rest draws
// nothing by itself, so a worker thread asks for redraws while a rebuild is due.
class ViewUpdater
{
public:
    ViewUpdater();
    // Every operation of the source throws from then on.
    ViewUpdater(ViewUpdater&& source) noexcept;
    ~ViewUpdater();

    // The interval is how long the view must rest. One thread at a time may start and stop, and not from within the
    // renderer. On the worker itself both throw std::system_error.
    void Start(int intervalMs);
    void Stop();

    int GetInterval() const;
    bool IsRunning() const;

    // The target is called on the worker, with the updater locked. It must not throw or wait for the drawing thread.
    void SetTarget(const misc::qvAutoPointer<RedrawNotifier>& target);

    // For each frame, on the thread of the OpenGL context. A new precision rebuilds too. The result is valid until the
    // next rebuild; a call from within the renderer or the target only returns it.
    const RefineRegionList& UpdateOnViewChange(DepthRenderer& renderer, float precision);

private:
    struct Impl;

    misc::qvAutoPointer<Impl> m_impl;
};

} // namespace qvRefineHelpers
} // namespace VerifierUtil
