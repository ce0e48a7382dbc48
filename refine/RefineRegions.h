// Turns what is visible into a list of regions for the verifier, pass after pass.
#pragma once

#include "refine/qvRefineBox.h"
#include "refine/ViewRecords.h"

#include <cstdint>

namespace VerifierUtil::qvRefineHelpers
{

enum RefineFlags : std::uint32_t
{
    // The boxes of the screen's tiles and of their depth slices.
    RefineTiles = 1,
    // One box around all that is visible. It carries the level of its pass negated, and so does the next.
    RefineVisibleRegion = 2,
    RefineUnbounded = 4,
    // A pass for each of the levels 2, 4, 8 and so on, in place of one pass at the last.
    RefineProgressive = 8
};

struct qvRefineRequest
{
    std::uint32_t flags;
    // Less than 2 asks for nothing, and more than 1024 counts as 1024.
    std::int32_t levels;
};

// Empty for fewer than two levels.
RefineRegionList GetRefineBox(const qvRefineBounds& bounds, int levels);

// The usual list: the slices level by level, then the visible region, then everything. A slice's level divides
// `precision` down to five pixels' width at most, as far as 32 levels go.
RefineRegionList BuildRefineRequests(const qvDepthImage& image, float precision);

// Appends the passes of each request in turn. Their indices go on from the list's last element.
void ComputeRefineBoxes(RefineRegionList& list, const qvDepthImage& image, float scale, const qvRefineRequest* requests,
                        int count);

} // namespace VerifierUtil::qvRefineHelpers
