#pragma once

#include "platform/host_api/qvTPoint.h"

#include <cstdint>

namespace misc
{
class qvColor;
}

namespace quorvex
{

// Stands for the instance that the user is working in, where an instance index is asked for. The host keeps track of
// it, and switches it as the user turns to another instance's view. The plug-in passes it only when it words a label:
// the labels of a gouge or excess report and of OnPickPoint, in every instance, show the offset that
// GetOffsetToTarget gives for it. So make an instance current before its handler hears OnGougeReport or OnExcessReport
// and before its OnPickPoint. The other calls name their instance by its number, where they take one: GetPartCount,
// which takes none, counts the current instance's pieces.
inline constexpr std::int32_t kCurrentInstance = -1;

// The verification settings of each GUI instance, and the work on loose parts.
class qvIQuorvexVerification
{
public:
    // The allowance that the stock should keep over the target part, in the units shown. The host keeps it, and
    // converts it at a change of units: the plug-in hands it at the attach and OnVerifierReady, from the ini file, and
    // from the Parameters dialog.
    virtual float GetOffsetToTarget(std::int32_t instance) const = 0;
    // Sets that allowance.
    virtual void SetOffsetToTarget(float offset, std::int32_t instance) = 0;
    // How far the stock may stray from that allowance, either way, before it is a gouge or an excess. It is relative to
    // the allowance, but a length all the same, in the units shown: the Default button of the Parameters dialog sets
    // it to the facade's ComputeCollDetTolerance. The host keeps it, as the ini file does not, and converts it at a
    // change of units.
    virtual float GetRelativeThreshold(std::int32_t instance) const = 0;
    // Sets that threshold.
    virtual void SetRelativeThreshold(float threshold, std::int32_t instance) = 0;
    // Whether material that no tool has touched is reported too.
    virtual bool GetShowForUncut(std::int32_t instance) const = 0;
    // Sets whether untouched material is reported.
    virtual void SetShowForUncut(bool show, std::int32_t instance) = 0;
    // The most gouges that a report holds.
    virtual void SetMaxGougesShown(int count, std::int32_t instance) = 0;
    // The most excesses that a report holds.
    virtual void SetMaxExcessesShown(int count, std::int32_t instance) = 0;
    // Turns the textures on, tinted with the colour, or off.
    virtual void SetTexturedMode(bool on, const misc::qvColor* tint, std::int32_t instance) = 0;
    // Whether the keys of the operation scheme are operation numbers and not positions.
    virtual void SetOperationNumberLegacyMode(bool legacy) = 0;

    // The number of pieces of the current instance's stock.
    virtual std::uint64_t GetPartCount() const = 0;
    // Negative when the part is free along the direction. With `apply` it is carried away along it.
    virtual float TestPartDirection(std::int32_t instance, std::int32_t partId,
                                    const cadcam::qvTPoint3d<float>& direction, bool reserved, bool apply) = 0;
    // Puts the parts that were carried away back in their places.
    virtual void ResetPartEvaluation(std::int32_t instance) = 0;
    // Takes the part out of the stock.
    virtual void RemovePart(std::int32_t instance, std::int32_t partId) = 0;

protected:
    ~qvIQuorvexVerification() = default;
};

} // namespace quorvex
