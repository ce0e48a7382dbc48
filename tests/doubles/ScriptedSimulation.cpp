/*
 * Records each call in the log, then answers from public fields that a test can set. Recording
 * comes first, so a scripted action can change the answer of the call it runs in, and one that
 * throws keeps Run and Pause from changing the status.
 */
#include "tests/doubles/ScriptedSimulation.h"

namespace test
{

qvQuorvexSimulationStatus ScriptedSimulation::GetStatus() const
{
    m_log.Record("GetStatus");
    return status;
}

void ScriptedSimulation::Run()
{
    m_log.Record("Run");
    status.code = qvQuorvexSimulationStatus::Code::Running;
}

void ScriptedSimulation::Pause()
{
    m_log.Record("Pause");
    status.code = qvQuorvexSimulationStatus::Code::Paused;
}

void ScriptedSimulation::RenderScene()
{
    m_log.Record("RenderScene");
}

void ScriptedSimulation::PickStockPoint(const cadcam::qvTPoint2d<double>& position)
{
    m_log.Record("PickStockPoint", position.x, position.y);
}

std::uint64_t ScriptedSimulation::GetPartCount() const
{
    m_log.Record("GetPartCount");
    return partCount;
}

float ScriptedSimulation::TestPartDirection(int instance, std::int32_t partId,
                                            const cadcam::qvTPoint3d<float>& direction, bool apply)
{
    m_log.Record("TestPartDirection", instance, partId, direction, apply);
    // Negative means free. With isFree empty the result is 1; apply is only logged.
    return isFree && isFree(partId, direction) ? -1.0f : 1.0f;
}

void ScriptedSimulation::ResetPartEvaluation(int value)
{
    m_log.Record("ResetPartEvaluation", value);
}

void ScriptedSimulation::RemovePart(int instance, std::int32_t partId)
{
    // partCount stays as it is; a test that needs a lower count sets it.
    m_log.Record("RemovePart", instance, partId);
}

} // namespace test
