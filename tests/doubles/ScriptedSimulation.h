#pragma once

#include "sample_host/library/Simulation.h"
#include "tests/doubles/CallLog.h"

namespace test
{

// Stands behind the real facade in the place of the stock.
class ScriptedSimulation final : public host::Simulation
{
public:
    explicit ScriptedSimulation(CallLog& log) : m_log(log) {}

    qvQuorvexSimulationStatus GetStatus() const override;
    void Run() override;
    void Pause() override;
    void RenderScene() override;
    void PickStockPoint(const cadcam::qvTPoint2d<double>& position) override;
    std::uint64_t GetPartCount() const override;
    float TestPartDirection(int instance, std::int32_t partId, const cadcam::qvTPoint3d<float>& direction,
                            bool apply) override;
    void ResetPartEvaluation(int value) override;
    void RemovePart(int instance, std::int32_t partId) override;

    qvQuorvexSimulationStatus status;
    std::uint64_t partCount = 1;
    // Without it, no part is free in any direction.
    std::function<bool(std::int32_t partId, const cadcam::qvTPoint3d<float>& direction)> isFree;

private:
    CallLog& m_log;
};

} // namespace test
