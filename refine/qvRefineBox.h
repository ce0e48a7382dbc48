// The regions in which the host's verifier is asked to refine its model of the stock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace VerifierUtil
{

struct qvRefineBounds
{
    // Stands for "no bound".
    static constexpr float kFar = 3e38f;

    float min[3];
    float max[3];
};

// The host reads lists of these, so the layout is fixed.
struct qvRefineBox
{
    qvRefineBounds bounds;
    std::int32_t level;
    std::int32_t index;
};
static_assert(sizeof(qvRefineBox) == 32 && offsetof(qvRefineBox, level) == 24);

using RefineRegionList = std::vector<qvRefineBox>;

namespace qvRefineHelpers
{

// One region without bounds.
inline RefineRegionList GetRefineEverything()
{
    constexpr float kFar = qvRefineBounds::kFar;
    return {qvRefineBox{{{-kFar, -kFar, -kFar}, {kFar, kFar, kFar}}, 0, 0}};
}

} // namespace qvRefineHelpers
} // namespace VerifierUtil
