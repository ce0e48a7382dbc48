#pragma once

#include "sample_host/library/Facade.h"
#include "sample_host/stock/View.h"

#include <functional>
#include <memory>
#include <vector>

namespace host
{

// The run of a job on the stocks of all GUI instances, with the events that the plug-in listens for.
class JobRun final : public Simulation
{
public:
    JobRun(const Job& job, const misc::qvstring& machineFile, int instanceCount);

    qvQuorvexSimulationStatus GetStatus() const override { return m_status; }
    // A finished job starts over.
    void Run() override;
    void Pause() override;
    void RenderScene() override;
    void PickStockPoint(const cadcam::qvTPoint2d<double>& position) override;

    std::uint64_t GetPartCount() const override;
    float TestPartDirection(int instance, std::int32_t partId, const cadcam::qvTPoint3d<float>& direction,
                            bool apply) override;
    void ResetPartEvaluation(int instance) override;
    void RemovePart(int instance, std::int32_t partId) override;

    Facade& GetFacade() { return m_facade; }
    int GetInstanceCount() const { return static_cast<int>(m_views.size()); }
    View& GetView(int instance) const { return *m_views.at(instance); }

    // The one that the user has last clicked into.
    int GetCurrentInstance() const { return m_currentInstance; }
    void SetCurrentInstance(int instance);

    bool IsRunning() const { return m_status.code == qvQuorvexSimulationStatus::Code::Running; }
    bool IsFinished() const { return m_movesDone == m_job.MoveCount(); }
    int GetMovesDone() const { return m_movesDone; }

    // To be called many times a second: takes a running job a step on, and catches up with changed settings.
    void Tick();
    // Like Run, but returns only at the end or at a pause. An error pauses the run.
    void RunToEnd();
    void Restart();

    // The plug-in drops the measured points and distances, whose numbers are in the old units, and moves its part
    // points into the new ones.
    void SetDisplayUnits(int units);

    // What the user sets of the verification service: in the file's section "verification" for the first instance,
    // followed by the number for the others, with lengths in millimetres. What is missing or no number keeps its value.
    void SaveVerificationSettings(const misc::qvstring& file);
    void LoadVerificationSettings(const misc::qvstring& file);

    bool AreLabelsShown(Fault fault) const { return fault == Fault::Gouge ? m_gougesShown : m_excessesShown; }
    void ShowLabels(Fault fault, bool show);
    void ClearLabels();

private:
    // What one instance's part of the reports depends on.
    struct ReportBasis
    {
        float precision;
        Comparison comparison;
        int mostGouges;
        int mostExcesses;
        float unit;

        bool operator==(const ReportBasis&) const = default;
    };

    void ForEachGui(const std::function<void(qvQuorvexVerifierGUI&)>& call);
    void SetStatus(qvQuorvexSimulationStatus::Code code);
    void Cut(float pathLength);
    void CutNextMove();
    void EnterOperation(int operation);
    void PlaceTool();

    std::vector<ReportBasis> GetReportBases();
    qvQuorvexDeviationReport MakeReport(Fault fault) const;
    void SendReports();
    void ApplyLabelSwitches();

    const Job& m_job;
    Facade m_facade;
    std::vector<std::unique_ptr<View>> m_views;
    int m_currentInstance = 0;

    qvQuorvexSimulationStatus m_status;
    int m_movesDone = 0;
    int m_operation = 0;
    std::vector<ReportBasis> m_reported;
    bool m_gougesShown = true;
    bool m_excessesShown = true;
};

} // namespace host
