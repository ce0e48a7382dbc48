/*
 * Declares the object through which the plug-in sees a job and the simulation that runs it. The
 * interface's calls are answered from the stored job or handed to the simulation, the label store
 * or the verification service. The host uses the functions that are not overrides to change the
 * job, the current operation and the units, and to notify the plug-in's handlers. A setter
 * notifies nobody, so the host calls Notify itself when handlers should hear of a change.
 */
#pragma once

#include "foundation/system/qvMeasurable.h"
#include "platform/host_api/qvQuorvexFacade.h"
#include "sample_host/library/LabelStore.h"
#include "sample_host/library/MachineDefinition.h"
#include "sample_host/library/Simulation.h"
#include "sample_host/library/VerificationService.h"

#include <functional>
#include <vector>

namespace host
{

// The tool types that the host's texts name.
inline constexpr std::uint32_t kFlatEndMill = 1;
inline constexpr std::uint32_t kBallEndMill = 2;
inline constexpr std::uint32_t kDrill = 3;

// A tool's flute colour until it is given another, as a COLORREF.
inline constexpr std::uint32_t kDefaultFluteColor = 0x30B4E6;

// What the facade tells of the job.
struct JobData
{
    // In the order that SetCurrentOperation counts, from zero.
    std::vector<opCollection::qvQuorvexOperation> operations;
    misc::qvstring machineFileName;
    // This and the two lengths below are in millimetres, whatever the display units are.
    double targetTolerance = 0.1;
    double targetOffset = 0;
    double collisionTolerance = 0.1;
};

// The simulation is held by reference and must outlive the facade. The services, the machine and
// the operation list are returned as references to members, so they must not be used after the
// facade is gone.
class QV_KELT_API Facade : public qvQuorvexFacade
{
public:
    using Handler = qvQuorvexPluginNotificationHandler;

    Facade(Simulation& simulation, JobData job);
    virtual ~Facade();

    void RegisterNotificationHandler(misc::qvAutoPointer<Handler> handler) override;
    void RemoveNotificationHandler(misc::qvAutoPointer<Handler> handler) override;
    qvIQuorvexViewService& GetViewService() override { return m_labels; }
    VerificationService& GetVerificationService() override { return m_verification; }
    misc::qvAutoPointer<interact::qvLocaleIntf> GetLocalizationHandler() const override;
    misc::qvAutoPointer<tpgraphic::qvToolpathBaseManager> GetToolpathManager() const override { return m_toolpath; }
    MachineDefinition& GetMDef() override { return m_machine; }
    misc::qvstring GetMachineFileName() const override { return m_job.machineFileName; }
    // SetJob assigns a new list to the same member: the reference stays good, but iterators taken
    // before must be fetched again.
    const opCollection::qvQuorvexOperationList& GetOperations() const override { return m_operations; }
    opCollection::qvQuorvexOperationIterator GetCurrentOperation() const override;
    double GetTargetTolerance() const override { return InDisplayUnits(m_job.targetTolerance); }
    double GetTargetOffset() const override { return InDisplayUnits(m_job.targetOffset); }
    double ComputeCollDetTolerance() const override { return InDisplayUnits(m_job.collisionTolerance); }
    int GetDisplayUnitSystem() const override { return m_displayUnits; }
    qvQuorvexSimulationStatus GetSimulationStatus() const override { return m_simulation.GetStatus(); }
    void RunSimulation() override { m_simulation.Run(); }
    void PauseSimulation() override { m_simulation.Pause(); }
    void PickStockPoint(const cadcam::qvTPoint2d<double>& position) override { m_simulation.PickStockPoint(position); }
    bool SetAutomaticRenderingScene(bool automatic) override;

    // Replaces the job. The first operation becomes the current one; nobody is notified.
    void SetJob(JobData job);
    // The index is not checked here; GetCurrentOperation limits it to the end of the list.
    void SetCurrentOperation(std::size_t index) { m_currentOperation = index; }
    // Takes effect at the next read of a tolerance or an offset, as the stored values stay in
    // millimetres.
    void SetDisplayUnitSystem(int units) { m_displayUnits = units; }
    bool IsRenderingAutomatic() const { return m_automaticRendering; }
    const LabelStore& GetLabelStore() const { return m_labels; }

    // Calls the handlers in the order of their registration: Notify(&Facade::Handler::OnRestart).
    void Notify(const std::function<void(Handler&)>& notification);
    std::size_t GetHandlerCount() const { return m_handlers.size(); }

private:
    double InDisplayUnits(double millimetres) const;

    Simulation& m_simulation;
    JobData m_job;
    // Built from m_job.operations, so the two must change together, as they do in SetJob.
    opCollection::qvQuorvexOperationList m_operations;
    std::size_t m_currentOperation = 0;
    LabelStore m_labels;
    VerificationService m_verification;
    MachineDefinition m_machine;
    misc::qvAutoPointer<tpgraphic::qvToolpathBaseManager> m_toolpath;
    // In the order of registration, which is the order of the calls.
    std::vector<misc::qvAutoPointer<Handler>> m_handlers;
    int m_displayUnits = measures::kUnitsMetric;
    // Only kept here for IsRenderingAutomatic; the facade itself does not act on it.
    bool m_automaticRendering = true;
};

} // namespace host
