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

// The events of a simulation. Each is ignored unless it is overridden; the order is the host's. The plug-in acts on
// OnChangedSimulationState, OnChangedToolPathPosition, OnChangedOperation, OnNewToolPathLoaded, OnGougeReport,
// OnExcessReport, OnGougeExcessReportInvalidate and OnBeginRestart.
class qvQuorvexPluginNotificationHandler
{
public:
    using Operation = opCollection::qvQuorvexOperationIterator;
    using Move = qvQuorvexComplexMoveIterator;

    virtual ~qvQuorvexPluginNotificationHandler() = default;

    // Two bodies have collided, with or without the place in the toolpath.
    virtual void OnCollisionEvent(const qvQuorvexCollisionEvent&, const Operation&, const Move&, const double&) {}
    virtual void OnCollisionEvent(const qvQuorvexCollisionEvent&) {}
    // Two bodies have come too close, with or without the place in the toolpath.
    virtual void OnProximityEvent(const qvQuorvexProximityEvent&, const Operation&, const Move&, const double&) {}
    virtual void OnProximityEvent(const qvQuorvexProximityEvent&) {}
    // The named axis has left its range.
    virtual void OnOutOfRangeEvent(const misc::qvstring&, qvQuorvexOutOfRangeType) {}
    // The simulation has failed.
    virtual void OnSimulationError(misc::qvException) {}
    // The simulation has started, paused or stopped.
    virtual void OnChangedSimulationState(qvQuorvexSimulationStatus&) {}
    // The simulation runs at another speed.
    virtual void OnChangedSimulationSpeed(short) {}
    // The toolpath has been run to its end.
    virtual void OnLastSimulationStepCompleted() {}
    // The tool has moved.
    virtual void OnChangedToolPathPosition() {}
    // Another operation is the current one.
    virtual void OnChangedOperation() {}
    // Other tools are in the machine.
    virtual void OnChangedTools() {}
    // Other heads are in the machine.
    virtual void OnChangedHeads() {}
    // The toolpath no longer holds.
    virtual void OnToolPathInvalidated() {}
    // Another NC program has been loaded.
    virtual void OnNewToolPathLoaded() {}
    // The machine's axes have been redefined.
    virtual void OnChangedMachineDefinitionAxes() {}
    // The machine definition no longer holds.
    virtual void OnMachineDefinitionInvalidated() {}
    // Another machine has been loaded.
    virtual void OnNewMachineDefinitionLoaded() {}
    // A presentation is being made; the handler may add what it depends on.
    virtual void OnCreatePresentation(std::vector<qvQuorvexDependency*>&) {}
    // The verification has failed at that move.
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
    // The host has changed the colours of the tools.
    virtual void OnToolColorSchemeChanged() {}
    // The host has changed the colours of the operations.
    virtual void OnOperationColorSchemeChanged() {}
    // The toolpath is drawn in another way.
    virtual void OnChangedToolpathGraphic() {}
    // The stock is about to become uncut again: this is the restart that the plug-in acts on.
    virtual void OnBeginRestart() {}
    // The stock is uncut again. The plug-in ignores it.
    virtual void OnRestart() {}
    // A point of the stock has been picked.
    virtual void OnPickStockPoint(const cadcam::qvTPoint3d<float>&) {}
    // The context menu is wanted at that position of the view.
    virtual void OnGraphicSceneContextMenu(const cadcam::qvTPoint2d<double>&) {}
    // A point of the toolpath has been picked.
    virtual void OnPickToolpathPoint(const cadcam::qvTPoint3d<float>&, const cadcam::qvTPoint3d<float>&) {}
    // Reserved.
    virtual void ReservedNotificationA() {}
    // The verifier has begun its work.
    virtual void OnVerificationStarted(qvQuorvexVerifier*, std::uint64_t) {}
    // These five are reserved.
    virtual void ReservedNotificationB() {}
    virtual void ReservedNotificationC() {}
    virtual void ReservedNotificationD() {}
    virtual void ReservedNotificationE() {}
    virtual void ReservedNotificationF() {}
    // A line has been added to the host's log.
    virtual void OnLog(const misc::qvstring&) {}
    // The host has a warning for the user.
    virtual void OnWarningMessage(const qvQuorvexWarningMessage&) {}
    // Long work of the host's own has begun.
    virtual void OnInternalProcessStarted() {}
    // That work has progressed.
    virtual void OnInternalProcessProgressUpdate(qvQuorvexProgressHandlerBase*) {}
    // That work is over.
    virtual void OnInternalProcessEnded() {}
    // The host has written its report.
    virtual void OnReportCreated() {}
};
