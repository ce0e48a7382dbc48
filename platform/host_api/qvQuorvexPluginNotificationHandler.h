#pragma once

#include "foundation/errors/qvException.h"
#include "foundation/text/qvstring.h"
#include "platform/host_api/qvQuorvexOperation.h"
#include "platform/host_api/qvTPoint.h"

#include <cstdint>
#include <vector>

class qvQuorvexVerifier;
struct qvQuorvexDeviationReport;

// The host's own types, which only pass through notifications that the plug-in leaves alone.
class qvQuorvexCollisionEvent;
class qvQuorvexProximityEvent;
class qvQuorvexComplexMoveIterator;
class qvQuorvexDependency;
class qvQuorvexWarningMessage;
class qvQuorvexProgressHandlerBase;
enum class qvQuorvexOutOfRangeType : std::int32_t;

struct qvQuorvexSimulationStatus
{
    enum class Code : std::int32_t
    {
        Stopped = 0,
        Paused = 1,
        Running = 2,
    };

    Code code = Code::Stopped;
};

// The events of a simulation. Each is ignored unless it is overridden; the order is the host's.
class qvQuorvexPluginNotificationHandler
{
public:
    using Operation = opCollection::qvQuorvexOperationIterator;
    using Move = qvQuorvexComplexMoveIterator;

    virtual ~qvQuorvexPluginNotificationHandler() = default;

    virtual void OnCollisionEvent(const qvQuorvexCollisionEvent&, const Operation&, const Move&, const double&) {}
    virtual void OnCollisionEvent(const qvQuorvexCollisionEvent&) {}
    virtual void OnProximityEvent(const qvQuorvexProximityEvent&, const Operation&, const Move&, const double&) {}
    virtual void OnProximityEvent(const qvQuorvexProximityEvent&) {}
    virtual void OnOutOfRangeEvent(const misc::qvstring&, qvQuorvexOutOfRangeType) {}
    virtual void OnSimulationError(misc::qvException) {}
    // The simulation has started, paused or stopped.
    virtual void OnChangedSimulationState(qvQuorvexSimulationStatus&) {}
    virtual void OnChangedSimulationSpeed(short) {}
    virtual void OnLastSimulationStepCompleted() {}
    // The tool has moved.
    virtual void OnChangedToolPathPosition() {}
    // Another operation is the current one.
    virtual void OnChangedOperation() {}
    virtual void OnChangedTools() {}
    virtual void OnChangedHeads() {}
    virtual void OnToolPathInvalidated() {}
    // Another NC program has been loaded.
    virtual void OnNewToolPathLoaded() {}
    virtual void OnChangedMachineDefinitionAxes() {}
    virtual void OnMachineDefinitionInvalidated() {}
    virtual void OnNewMachineDefinitionLoaded() {}
    virtual void OnCreatePresentation(std::vector<qvQuorvexDependency*>&) {}
    virtual void OnVerificationFailed(const Operation&, const Move&, const misc::qvstring&, const misc::qvstring&,
                                      const double&, unsigned)
    {
    }
    // These are the gouges, in place of those reported before.
    virtual void OnGougeReport(qvQuorvexDeviationReport&) {}
    // These are the excesses, in place of those reported before.
    virtual void OnExcessReport(qvQuorvexDeviationReport&) {}
    // Both reports no longer hold.
    virtual void OnGougeExcessReportInvalidate() {}
    virtual void OnToolColorSchemeChanged() {}
    virtual void OnOperationColorSchemeChanged() {}
    virtual void OnChangedToolpathGraphic() {}
    // The stock is about to become uncut again.
    virtual void OnBeginRestart() {}
    // The stock is uncut again.
    virtual void OnRestart() {}
    virtual void OnPickStockPoint(const cadcam::qvTPoint3d<float>&) {}
    virtual void OnGraphicSceneContextMenu(const cadcam::qvTPoint2d<double>&) {}
    virtual void OnPickToolpathPoint(const cadcam::qvTPoint3d<float>&, const cadcam::qvTPoint3d<float>&) {}
    virtual void ReservedNotificationA() {}
    virtual void OnVerificationStarted(qvQuorvexVerifier*, std::uint64_t) {}
    virtual void ReservedNotificationB() {}
    virtual void ReservedNotificationC() {}
    virtual void ReservedNotificationD() {}
    virtual void ReservedNotificationE() {}
    virtual void ReservedNotificationF() {}
    virtual void OnLog(const misc::qvstring&) {}
    virtual void OnWarningMessage(const qvQuorvexWarningMessage&) {}
    virtual void OnInternalProcessStarted() {}
    virtual void OnInternalProcessProgressUpdate(qvQuorvexProgressHandlerBase*) {}
    virtual void OnInternalProcessEnded() {}
    virtual void OnReportCreated() {}
};
