#pragma once

#include "foundation/resources/qvLocaleIntf.h"
#include "foundation/system/qvAutoPointer.h"
#include "foundation/system/qvMeasurable.h"
#include "foundation/text/qvstring.h"
#include "platform/host_api/qvIQuorvexVerification.h"
#include "platform/host_api/qvIQuorvexViewService.h"
#include "platform/host_api/qvQuorvexOperation.h"
#include "platform/host_api/qvQuorvexPluginNotificationHandler.h"
#include "platform/host_api/qvToolpathBaseManager.h"
#include "platform/host_api/qvTPoint.h"

class qvQuorvexMDef;

// The host's simulation: the job, its run, and the way to the services.
class qvQuorvexFacade
{
public:
    // The handler hears of the simulation's events until it is removed.
    virtual void RegisterNotificationHandler(misc::qvAutoPointer<qvQuorvexPluginNotificationHandler> handler) = 0;
    // Lets go of the handler.
    virtual void RemoveNotificationHandler(misc::qvAutoPointer<qvQuorvexPluginNotificationHandler> handler) = 0;

    // The labels and the scene.
    virtual qvIQuorvexViewService& GetViewService() = 0;
    // The verification settings and the loose parts.
    virtual quorvex::qvIQuorvexVerification& GetVerificationService() = 0;
    // The host's own texts.
    virtual misc::qvAutoPointer<interact::qvLocaleIntf> GetLocalizationHandler() const = 0;
    // The settings of the toolpath's display.
    virtual misc::qvAutoPointer<tpgraphic::qvToolpathBaseManager> GetToolpathManager() const = 0;
    // The machine with its tools.
    virtual qvQuorvexMDef& GetMDef() = 0;
    // The path of the machine's file. Its folder, up to its last backslash or slash, or else its drive ("C:x.xml"),
    // holds the textured modes' images.
    virtual misc::qvstring GetMachineFileName() const = 0;

    // The operations in the order in which they run.
    virtual const opCollection::qvQuorvexOperationList& GetOperations() const = 0;
    opCollection::qvQuorvexOperationIterator GetOperationsBegin() const { return GetOperations().begin(); }
    opCollection::qvQuorvexOperationIterator GetOperationsEnd() const { return GetOperations().end(); }
    // The operation that the tool is in; the end when there are no operations.
    virtual opCollection::qvQuorvexOperationIterator GetCurrentOperation() const = 0;

    // The tolerance to which the target part is meshed, in the units shown. A tenth of it is the STL resolution that
    // the save dialog proposes.
    virtual double GetTargetTolerance() const = 0;
    // The allowance that the job leaves over the target part, in the units shown.
    virtual double GetTargetOffset() const = 0;
    // The tolerance of the collision test, in the units shown.
    virtual double ComputeCollDetTolerance() const = 0;
    // The units in which lengths are shown: measures::kUnitsMetric or kUnitsInch.
    virtual int GetDisplayUnitSystem() const = 0;

    // Whether the simulation runs.
    virtual qvQuorvexSimulationStatus GetSimulationStatus() const = 0;
    // Lets the simulation run on.
    virtual void RunSimulation() = 0;
    // Halts a running simulation.
    virtual void PauseSimulation() = 0;
    // Picks at a position of the view, as a click does. The pick may arrive before this returns.
    virtual void PickStockPoint(const cadcam::qvTPoint2d<double>& position) = 0;
    // Whether every change redraws the scene by itself. Returns the previous setting.
    virtual bool SetAutomaticRenderingScene(bool automatic) = 0;

protected:
    ~qvQuorvexFacade() = default;
};
