// The boxes in space that hold the drawn pixels of a depth image. They are computed on all OpenMP threads, below normal
// priority; an error on any of them reaches the caller.
#pragma once

#include "refine/qvRefineBox.h"
#include "refine/ViewRecords.h"

namespace VerifierUtil::qvRefineHelpers
{

// Level 1 is the model as it is.
inline constexpr int kFirstRefinedLevel = 2;

// Cuts the image into 32 x 32 tiles, drops the farthest hundredth of each, and cuts the rest into up to 32 depth
// slices. For each tile that shows something it appends the slices that need refining, then the whole tile with
// level 1. The smaller a slice's pixels times `scale`, the higher its level. The tiles come in no particular order.
void ComputeTileBoxes(RefineRegionList& tiles, const qvDepthImage& image, float scale, int maxLevels, int index);

// kEmptyBounds when nothing with a volume is visible.
qvRefineBounds ComputeVisibleBox(const qvDepthImage& image);

} // namespace VerifierUtil::qvRefineHelpers
