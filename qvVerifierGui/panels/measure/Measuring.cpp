/*
 * Measures straight distances and the angles of a direction to the axes; the angles reuse the
 * distance as their divisor.
 */
#include "qvVerifierGui/panels/measure/Measuring.h"

#include "foundation/errors/CodedExceptions.h"

#include <cmath>

namespace
{

constexpr float kDegreesPerRadian = static_cast<float>(57.29577951308232);

float DegreesFromCosine(float cosine)
{
    // Rounding can carry a cosine just past either end.
    if (cosine >= 1)
        return 0;
    // A cosine of 0.5 gives 1.0472 radians and so 60 degrees.
    return (cosine <= -1 ? kHalfTurn : std::acos(cosine)) * kDegreesPerRadian;
}

} // namespace

float DistanceBetween(const StockPoint& a, const StockPoint& b)
{
    const StockPoint step{b.x - a.x, b.y - a.y, b.z - a.z};
    const float squared = step.x * step.x + step.y * step.y + step.z * step.z;
    return static_cast<float>(std::sqrt(static_cast<double>(squared)));
}

std::array<float, 3> AnglesToAxes(const StockPoint& from, const StockPoint& to)
{
    const float length = DistanceBetween(from, to);
    // This also keeps the divisions below from dividing by zero. A step so small that its squares
    // underflow counts as no distance too.
    if (length == 0)
        throw qvcadcamException(qvcadcamException::kNullVector);
    return {DegreesFromCosine((to.x - from.x) / length), DegreesFromCosine((to.y - from.y) / length),
            DegreesFromCosine((to.z - from.z) / length)};
}
