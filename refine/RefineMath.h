// What the refine helpers need beyond the math library. Nothing here applies a tolerance.
#pragma once

#include "qvVerifierGeom/qvvAlignedBox3.h"
#include "qvVerifierMath/qvvVector4.h"
#include "refine/qvRefineBox.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace VerifierUtil::qvRefineHelpers
{

// Over all four components.
constexpr float GetLengthSquared(const qvvVector4<float>& v)
{
    return v.Dot(v);
}

// Bounds. Only a strictly smaller or greater value replaces a bound, so NaN never does.

inline constexpr qvRefineBounds kEmptyBounds{{qvRefineBounds::kFar, qvRefineBounds::kFar, qvRefineBounds::kFar},
                                             {-qvRefineBounds::kFar, -qvRefineBounds::kFar, -qvRefineBounds::kFar}};

constexpr qvRefineBounds MakeBounds(const qvvVector3<float>& a, const qvvVector3<float>& b, bool sort = false)
{
    if (sort)
        return MakeBounds(b.GetMinWith(a), b.GetMaxWith(a));
    return {{a.x, a.y, a.z}, {b.x, b.y, b.z}};
}

constexpr qvRefineBounds MakeBounds(const qvvAlignedBox3<float>& box)
{
    return MakeBounds(box.min, box.max);
}

constexpr void Unite(qvRefineBounds& bounds, const qvRefineBounds& other)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        qvvReal<float>::KeepMin(bounds.min[axis], other.min[axis]);
        qvvReal<float>::KeepMax(bounds.max[axis], other.max[axis]);
    }
}

constexpr void Extend(qvRefineBounds& bounds, const qvvVector3<float>& point)
{
    Unite(bounds, MakeBounds(point, point));
}

// On any one axis.
constexpr bool HasExtentAtMost(const qvRefineBounds& bounds, float limit)
{
    const auto isThin = [&](int axis) { return bounds.max[axis] - bounds.min[axis] <= limit; };
    return isThin(0) || isThin(1) || isThin(2);
}

// Powers of two.

// At least 1, and at most 2^30, the greatest that an int holds.
constexpr int NextPowerOfTwo(int n)
{
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(n, 1, 1 << 30))));
}

// 0 for anything below 2.
constexpr int FloorLog2(int n)
{
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(n, 1)))) - 1;
}

// The exponent counts modulo 32.
constexpr int PowerOfTwo(int exponent)
{
    return 1 << (exponent & 31);
}

// Rounding. A value beyond the range of an int gives the nearest end of it, and NaN gives 0.

inline int TruncateToInt(float value)
{
    if (std::fabs(value) < 0x1p31f)
        return static_cast<int>(value);
    if (std::isnan(value))
        return 0;
    return value > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

inline int CeilToInt(float value)
{
    return TruncateToInt(std::ceil(value));
}

inline int FloorToInt(float value)
{
    return TruncateToInt(std::floor(value));
}

} // namespace VerifierUtil::qvRefineHelpers
