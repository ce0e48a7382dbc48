#pragma once

#include "sample_host/stock/Job.h"

namespace host
{

// The one job of the sample host: a plate with a pocket, a sloped edge, a dish, a row of holes, a window and a notch.
// It has two faults on purpose. A stray pass gouges the pocket's floor, and the finishing of the slope skips a strip,
// which leaves the steps of the roughing there. The window's slug and the notch's corner fall loose.
const Job& SampleJob();

inline constexpr float kSampleGougeDepth = 0.8f;

} // namespace host
