#pragma once

#include "sample_host/stock/Stock.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace host
{

struct SurfacePoint
{
    Vec3 position;
    Vec3 normal;
    float deviation = 0; // from the target, with the piece in its place
    int move = kUncut;
    int piece = kNoPiece;
};

// Indices of points, anticlockwise from outside.
using Triangle = std::array<std::uint32_t, 3>;

// The skin of a stock. The triangles and the underside together close each piece: where two of them meet, their
// points have exactly the same positions.
struct Surface
{
    std::vector<SurfacePoint> points;
    std::vector<Triangle> triangles;
    std::vector<Triangle> underside;
    std::vector<std::array<std::uint32_t, 2>> edges; // the sharp ones
};

Surface BuildSurface(const Stock& stock);

// The first point of the stock on the ray; with a section plane, of what the plane keeps, its cut face included.
std::optional<SurfacePoint> Pick(const Stock& stock, const Surface& surface, const Ray& ray,
                                 const std::optional<Plane>& section);

} // namespace host
