// The geometry of picked points. All of it is in single precision, as the host's points are.
#pragma once

#include "platform/host_api/qvTPoint.h"

#include <array>
#include <optional>
#include <vector>

using StockPoint = cadcam::qvTPoint3d<float>;

inline constexpr float kHalfTurn = 3.1415927f;

float DistanceBetween(const StockPoint& a, const StockPoint& b);

// The angles, from 0 to 180 degrees, that the direction makes with the X, Y and Z axis. Points with no distance between
// them have no direction: that throws qvcadcamException.
std::array<float, 3> AnglesToAxes(const StockPoint& from, const StockPoint& to);

// The first stored point that is nearer to the pick than a tenth of the verifier's tolerance.
template <class Stored>
std::optional<int> FindHit(const std::vector<Stored>& stored, const StockPoint& pick, float tolerance)
{
    const float radius = tolerance / 10;
    for (int index = 0; index < std::ssize(stored); ++index)
    {
        if (DistanceBetween(stored[index], pick) < radius)
            return index;
    }
    return std::nullopt;
}
