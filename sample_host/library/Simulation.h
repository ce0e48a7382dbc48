#pragma once

#include "platform/host_api/qvQuorvexPluginNotificationHandler.h"
#include "platform/host_api/qvTPoint.h"

#include <cstdint>

namespace host
{

// What the facade and its services cannot answer without a stock, and so ask of the program.
class Simulation
{
public:
    virtual qvQuorvexSimulationStatus GetStatus() const = 0;
    virtual void Run() = 0;
    virtual void Pause() = 0;
    virtual void RenderScene() = 0;
    virtual void PickStockPoint(const cadcam::qvTPoint2d<double>& position) = 0;

    virtual std::uint64_t GetPartCount() const = 0;
    virtual float TestPartDirection(int instance, std::int32_t partId, const cadcam::qvTPoint3d<float>& direction,
                                    bool apply) = 0;
    virtual void ResetPartEvaluation(int instance) = 0;
    virtual void RemovePart(int instance, std::int32_t partId) = 0;

protected:
    ~Simulation() = default;
};

} // namespace host
