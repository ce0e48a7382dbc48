/*
 * Converts between the positions of the two precision controls and the cell size they stand for,
 * in both directions and without any stored state. The trackbar is linear between three marks,
 * which MarksOf derives from the stock's extent and the cell counts. The up-down control follows a
 * table of runs, each with its own step size.
 */
#include "qvVerifierGui/panels/options/Accuracy.h"

#include "platform/host_api/qvQuorvexVerificationParams.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

using Params = qvQuorvexVerificationParams;

// A place on the trackbar and the cell size there.
struct Mark
{
    float position;
    float cell;
};

struct Marks
{
    Mark low;
    Mark medium;
    Mark high;
};

Marks MarksOf(const AccuracyScale& scale)
{
    // More cells mean a smaller cell: an extent of 100 with 200 cells gives 0.5.
    const auto cell = [&](int size, int defaultSize) {
        return scale.stockExtent / static_cast<float>(size > 0 ? size : defaultSize);
    };
    const auto first = static_cast<float>(Params::GetDEFAccuracyMinPos());
    const auto last = static_cast<float>(Params::GetDEFAccuracyMaxPos());
    return {{first, cell(scale.sizes.low, Params::GetDefaultAccuracySizeMin())},
            {first + (last - first) * 0.5f, cell(scale.sizes.medium, Params::GetDefaultAccuracySizeMed())},
            {last, cell(scale.sizes.high, Params::GetDefaultAccuracySizeMax())}};
}

// A stretch of the up-down control with steps of one size: precision = (position - origin) / stepsPerUnit.
struct SpinRun
{
    int lastPosition;
    float upperLimit; // where the next run begins
    int origin;
    double stepsPerUnit;
};

// Sorted by lastPosition, as the binary search in PrecisionFromSpinPos requires.
constexpr SpinRun kSpinRuns[] = {
    {9, 0.01f, 0, 1000}, {18, 0.1f, 9, 100}, {27, 1, 18, 10}, {46, 10, 26, 2}, {kLastSpinPos, 1000, 45, 0.1},
};

} // namespace

bool IsAccuracyPosInRange(int position)
{
    return Params::GetDEFAccuracyMinPos() <= position && position <= Params::GetDEFAccuracyMaxPos();
}

float PrecisionFromAccuracyPos(const AccuracyScale& scale, int position)
{
    const auto [low, medium, high] = MarksOf(scale);
    const auto place = static_cast<float>(position);
    const auto [left, right] = place < medium.position ? std::pair(low, medium) : std::pair(medium, high);
    const float perStep = 1 / (right.position - left.position);
    // Each end's cell is weighted by the distance to the other end. Between 1.0 at position 0 and
    // 0.5 at position 50, position 25 gives 0.5 * 0.5 + 0.5 * 1.0 = 0.75. Positions off the
    // trackbar are extrapolated, not clamped.
    return (place - left.position) * perStep * right.cell + (right.position - place) * perStep * left.cell;
}

AccuracyLevel FindAccuracyLevel(const AccuracyScale& scale, float precision)
{
    const auto [low, medium, high] = MarksOf(scale);
    const auto [left, right] = medium.cell > precision ? std::pair(medium, high) : std::pair(low, medium);

    float place = medium.position;
    // The inverse of the interpolation above: 0.75 between those same marks gives (0.25 * 50 +
    // 0.25 * 0) / 0.5 = 25. Equal cells would make the divisor zero.
    if (left.cell != right.cell)
    {
        place = ((left.cell - precision) * right.position + (precision - right.cell) * left.position) /
                (left.cell - right.cell);
    }
    // Where a half of the trackbar has one cell size throughout, every other precision lies beyond its end.
    else if (precision != medium.cell)
        place = precision < medium.cell ? high.position : low.position;

    place = std::trunc(place);
    if (place >= high.position)
        return {Params::GetDEFAccuracyMaxPos(), right.cell};
    if (place > low.position)
        return {static_cast<int>(place), precision};
    return {Params::GetDEFAccuracyMinPos(), left.cell};
}

float PrecisionFromSpinPos(int position)
{
    position = std::clamp(position, kFirstSpinPos, kLastSpinPos);
    // The clamp guarantees that a run is found. Position 30 falls in the fourth run and gives (30
    // - 26) / 2 = 2.
    const SpinRun& run = *std::ranges::lower_bound(kSpinRuns, position, {}, &SpinRun::lastPosition);
    return static_cast<float>((position - run.origin) / run.stepsPerUnit);
}

int SpinPosFromPrecision(float precision)
{
    if (precision <= PrecisionFromSpinPos(kFirstSpinPos))
        return kFirstSpinPos;
    for (const SpinRun& run : kSpinRuns)
    {
        // A limit shared by two runs is taken in the lower one and still lands on the right step:
        // 0.1 gives 9 + 10 = 19. The product is a float so that it rounds before the cut: 0.009f *
        // 1000 becomes 9, where a double would hold 8.9999996 and lose a step.
        if (precision <= run.upperLimit)
            return run.origin + static_cast<int>(static_cast<float>(run.stepsPerUnit) * precision);
    }
    return kLastSpinPos;
}
