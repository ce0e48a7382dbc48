/*
 * Turns a stock's height grid into a closed triangle skin and finds where a ray meets that skin.
 * The builder goes over the grid squares three times: it marks walls between neighbouring nodes,
 * gives each node with material a top and a bottom point, then fills the squares with faces, wall
 * pieces and underside. Each pass reads what the earlier ones stored, so their order matters. A
 * square without walls becomes two triangles above and two below; the others are divided along
 * walls that a bisection locates. Pick tests the finished triangles against a ray and honours a
 * section plane.
 */
#include "sample_host/stock/Surface.h"

#include <algorithm>
#include <limits>
#include <span>

namespace host
{

namespace
{

constexpr float kLowestWall = 0.002f;
// Ten halvings leave 1/1024 of the distance between two nodes: under 0.0005 mm for nodes 0.5 mm
// apart.
constexpr int kBisections = 10;
constexpr std::uint32_t kNoPoint = std::numeric_limits<std::uint32_t>::max();

// Where a wall crosses the line between two nodes. It lies at the edge of the tool's trace, not on the grid, which
// keeps round walls round.
struct Wall
{
    Vec3 before; // on the side of the node that the line starts from
    Vec3 after;
    int move = kUncut;

    float Height() const { return std::abs(after.z - before.z); }
};

// A polygon of one grid square, which has four corners and up to four walls.
class Polygon
{
public:
    void Add(std::uint32_t point) { m_points[m_count++] = point; }
    std::span<const std::uint32_t> Points() const { return {m_points.data(), m_count}; }

    // Fans out from the apex and wraps round the end, which keeps the outline's winding. Six
    // points with apex 3 give (3, 4, 5), (3, 5, 0), (3, 0, 1) and (3, 1, 2).
    void Fill(std::size_t apex, std::vector<Triangle>& triangles) const
    {
        for (std::size_t i = 1; i + 1 < m_count; ++i)
            triangles.push_back({m_points[apex], m_points[(apex + i) % m_count], m_points[(apex + i + 1) % m_count]});
    }

private:
    std::array<std::uint32_t, 8> m_points{};
    std::size_t m_count = 0;
};

// Good for one Build, which moves the result out. It keeps references, so the stock must outlive
// it.
class SurfaceBuilder
{
public:
    explicit SurfaceBuilder(const Stock& stock)
        : m_stock(stock), m_field(stock.Field()), m_job(stock.GetJob()), m_up(m_field.Columns()),
          m_wallToRight(m_field.NodeCount()), m_wallToBack(m_field.NodeCount()), m_top(m_field.NodeCount(), kNoPoint),
          m_bottom(m_field.NodeCount(), kNoPoint)
    {
    }

    Surface Build()
    {
        ForEachSquare([&](int node) {
            m_wallToRight[node] = HasWall(node, node + 1);
            m_wallToBack[node] = HasWall(node, node + m_up);
        });

        m_surface.points.reserve(m_top.size() * 3);
        ForEachSquare([&](int node) {
            if (const int piece = m_stock.PieceOf(node); piece != kNoPiece)
            {
                m_top[node] = AddPoint(m_field.Position(node), NormalAt(node), m_field[node].move, piece);
                m_bottom[node] = AddBottomPoint(m_field.Position(node), piece);
            }
        });
        ForEachSquare([&](int node) { AddSquare(node); });
        return std::move(m_surface);
    }

private:
    using Corners = std::array<int, 4>;
    using Walls = std::array<std::optional<Wall>, 4>; // each on the side that follows its corner

    // By their front left nodes.
    template <class Visit>
    void ForEachSquare(Visit visit) const
    {
        // The last row and column start no square and get no points, and NormalAt reads the nodes
        // on all sides, so the grid's outer ring must hold no material.
        for (int row = 0; row + 1 < m_field.Rows(); ++row)
        {
            for (int column = 0; column + 1 < m_up; ++column)
                visit(row * m_up + column);
        }
    }

    // Tells whether the skin breaks between two neighbours, given in either order. Material beside
    // none is a wall at any height; AddFaces relies on that to stay on nodes that have points.
    bool HasWall(int high, int low) const
    {
        if (m_field[high].height < m_field[low].height)
            std::swap(high, low);
        const HeightField::Node& upper = m_field[high];
        const HeightField::Node& lower = m_field[low];
        if (!lower.IsSolid())
            return upper.IsSolid();
        if (upper.height - lower.height <= kLowestWall || lower.move == kUncut)
            return false;

        const Move& move = m_job.moves[lower.move];
        if (upper.move == kUncut || m_job.moves[upper.move].operation != move.operation)
            return true;

        // The passes of a ball blend into each other; those of other tools leave steps.
        const Vec3 spot = m_field.Position(high);
        // If the lower node's move cuts at the higher node too, both heights belong to one trace
        // and form a slope.
        return m_job.CutterOf(move).shape != Cutter::Shape::Ball && !m_job.CutAt(move, spot.x, spot.y);
    }

    // Two squares that share a side ask for its wall in opposite orders. Searching from the lower
    // node in both cases gives them exactly equal points, without which the skin would not close.
    Wall FindWall(int from, int to) const
    {
        if (m_field[from].height > m_field[to].height)
        {
            const Wall wall = FindWall(to, from);
            return {wall.after, wall.before, wall.move};
        }

        const HeightField::Node& lower = m_field[from];
        const float top = m_field[to].height;
        Vec3 inside = m_field.Position(from);
        if (lower.move == kUncut) // the block's own side
            return {inside, {inside.x, inside.y, top}, kUncut};

        Vec3 outside = m_field.Position(to);
        float foot = lower.height;
        for (int i = 0; i < kBisections; ++i)
        {
            // The inside point stays in the trace and the outside one beyond it. A cut that comes
            // close to the top counts as outside, since it leaves no wall.
            const Vec3 middle = (inside + outside) * 0.5f;
            const std::optional<Cut> cut = m_job.CutAt(m_job.moves[lower.move], middle.x, middle.y);
            const bool isInside = cut && cut->height < top - kLowestWall;
            (isInside ? inside : outside) = middle;
            // The floor may rise towards the wall, so the foot follows it. On a solid floor it
            // stays above 0, which AddUnderside takes for a wall through the whole block.
            if (isInside && lower.IsSolid())
                foot = std::max(cut->height, kLowestWall);
        }
        const Vec3 spot = (inside + outside) * 0.5f;
        return {{spot.x, spot.y, foot}, {spot.x, spot.y, top}, lower.move};
    }

    // From the neighbours on the same side of any wall.
    Vec3 NormalAt(int node) const
    {
        // A neighbour behind a wall is replaced by the node itself. With walls on both sides the
        // distance and the slope are 0.
        const auto slope = [&](int step, const std::vector<char>& wallAfter, float Vec3::*axis) {
            const Vec3 way = m_field.Position(wallAfter[node] ? node : node + step) -
                             m_field.Position(wallAfter[node - step] ? node : node - step);
            return way.*axis > m_stock.CellSize() / 100 ? way.z / way.*axis : 0;
        };
        // Neighbours at x 10 and 11 with heights 5 and 5.1 give a slope of 0.1, which tilts the
        // normal towards negative x.
        return Normalized({-slope(1, m_wallToRight, &Vec3::x), -slope(m_up, m_wallToBack, &Vec3::y), 1});
    }

    std::uint32_t AddPoint(Vec3 position, Vec3 normal, int move, int piece)
    {
        // The deviation is taken before the piece's shift is added, so sliding a piece away does
        // not change its deviations.
        m_surface.points.push_back({position + m_stock.ShiftOf(piece), normal, m_job.deviation(position), move, piece});
        return static_cast<std::uint32_t>(m_surface.points.size() - 1);
    }

    std::uint32_t AddBottomPoint(Vec3 position, int piece)
    {
        return AddPoint({position.x, position.y, 0}, {0, 0, -1}, kUncut, piece);
    }

    // A point at a wall that belongs to the face of a node.
    std::uint32_t AddPointBeside(int node, Vec3 position)
    {
        const SurfacePoint like = m_surface.points[m_top[node]];
        return AddPoint(position, like.normal, like.move, like.piece);
    }

    void AddSquare(int node)
    {
        // Anticlockwise from above, starting at the front left. Side i runs from corner i to the
        // next one, and the wall flags below follow the same order.
        const Corners corners{node, node + 1, node + 1 + m_up, node + m_up};
        const auto solid = std::ranges::find_if(corners, [&](int corner) { return m_top[corner] != kNoPoint; });
        if (solid == corners.end())
            return;
        const int piece = m_stock.PieceOf(*solid);

        const char hasWall[] = {m_wallToRight[node], m_wallToBack[node + 1], m_wallToRight[node + m_up],
                                m_wallToBack[node]};
        if (!hasWall[0] && !hasWall[1] && !hasWall[2] && !hasWall[3])
        {
            const auto [a, b, c, d] = corners;
            m_surface.triangles.insert(m_surface.triangles.end(),
                                       {{m_top[a], m_top[b], m_top[c]}, {m_top[a], m_top[c], m_top[d]}});
            m_surface.underside.insert(m_surface.underside.end(), {{m_bottom[a], m_bottom[c], m_bottom[b]},
                                                                   {m_bottom[a], m_bottom[d], m_bottom[c]}});
            return;
        }

        Walls walls;
        for (int side = 0; side < 4; ++side)
        {
            if (hasWall[side])
                walls[side] = FindWall(corners[side], corners[(side + 1) % 4]);
        }
        AddFaces(corners, walls);
        AddWalls(walls, piece);
        AddUnderside(corners, walls, piece);
    }

    // One face from each wall, along the corners, to the next wall.
    void AddFaces(const Corners& corners, const Walls& walls)
    {
        for (int side = 0; side < 4; ++side)
        {
            // Starts behind the wall and walks the corners up to the next one. With a single wall
            // on side 0 the walk passes corners 1, 2, 3 and 0 and ends at the same wall, with six
            // points.
            int corner = (side + 1) % 4;
            if (!walls[side] || m_top[corners[corner]] == kNoPoint)
                continue;

            Polygon face;
            face.Add(AddPointBeside(corners[corner], walls[side]->after));
            for (; !walls[corner]; corner = (corner + 1) % 4)
                face.Add(m_top[corners[corner]]);
            face.Add(m_top[corners[corner]]);
            face.Add(AddPointBeside(corners[corner], walls[corner]->before));

            // The middle point is a corner, not a wall point: index 1 of 3, 2 of 4 or 5, 3 of 6.
            face.Fill(face.Points().size() / 2, m_surface.triangles);
            if (corner != side)
                m_surface.edges.push_back({face.Points().front(), face.Points().back()});
        }
    }

    // What the faces leave open between them. A single wall runs out within its face.
    void AddWalls(const Walls& walls, int piece)
    {
        std::array<Vec3, 8> outline;
        std::size_t count = 0;
        const Wall* tallest = nullptr;
        for (const std::optional<Wall>& wall : walls)
        {
            if (!wall)
                continue;
            outline[count++] = wall->before;
            outline[count++] = wall->after;
            if (!tallest || wall->Height() > tallest->Height())
                tallest = &*wall;
        }
        // A single wall gives two points. The fan in AddFaces has already joined them to a corner
        // with one upright triangle.
        if (count < 4)
            return;

        Vec3 normal;
        for (std::size_t i = 1; i + 1 < count; ++i)
            normal = normal + Cross(outline[i] - outline[0], outline[i + 1] - outline[0]);

        Polygon polygon;
        for (std::size_t i = 0; i < count; ++i)
            polygon.Add(AddPoint(outline[i], Normalized(normal), tallest->move, piece));
        polygon.Fill(0, m_surface.triangles);
    }

    void AddUnderside(const Corners& corners, const Walls& walls, int piece)
    {
        Polygon polygon;
        std::size_t apex = 0;
        // Goes backwards, which is anticlockwise when seen from below. Walls that do not reach
        // exactly 0 are steps above a solid floor and leave the underside whole.
        for (int side = 3; side >= 0; --side)
        {
            if (walls[side] && std::min(walls[side]->before.z, walls[side]->after.z) == 0)
                polygon.Add(AddBottomPoint(walls[side]->before, piece));
            if (m_bottom[corners[side]] != kNoPoint)
            {
                apex = polygon.Points().size();
                polygon.Add(m_bottom[corners[side]]);
            }
        }
        polygon.Fill(apex, m_surface.underside);
    }

    const Stock& m_stock;
    const HeightField& m_field;
    const Job& m_job;
    // Added to a node's number, it leads to the node behind. With 200 columns, node 405 is column
    // 5 of row 2, and 605 lies behind it.
    const int m_up;
    std::vector<char> m_wallToRight;
    std::vector<char> m_wallToBack;
    std::vector<std::uint32_t> m_top;
    std::vector<std::uint32_t> m_bottom;
    Surface m_surface;
};

// How far along the ray it meets the triangle, from either side.
std::optional<float> Intersect(const Ray& ray, Vec3 a, Vec3 b, Vec3 c)
{
    // A ray through an edge must not slip between the two triangles.
    constexpr float kSlack = 1e-3f;

    const Vec3 normal = Cross(b - a, c - a);
    const float facing = -Dot(ray.direction, normal);
    if (facing == 0)
        return std::nullopt;
    // The weights of b and c are u and v. For a (0, 0, 0), b (1, 0, 0), c (0, 1, 0) and a ray from
    // (0.25, 0.25, 5) straight down, sweep is (-0.25, 0.25, 0), both weights are 0.25 and the
    // distance is 5.
    const Vec3 sweep = Cross(ray.origin - a, ray.direction);
    const float u = Dot(c - a, sweep) / facing;
    const float v = -Dot(b - a, sweep) / facing;
    if (u < -kSlack || v < -kSlack || u + v > 1 + kSlack)
        return std::nullopt;
    return Dot(ray.origin - a, normal) / facing;
}

// Without the noise of the arithmetic, so that a floor at 16 reads neither 15.999999 nor a deviation of -0.
float Tidied(float length)
{
    constexpr double kStepsPerMillimetre = 1e4;
    // The integer in between has no negative zero: -0.00003 is -0.3 steps, which rounds to 0.
    return static_cast<float>(static_cast<double>(std::llround(length * kStepsPerMillimetre)) / kStepsPerMillimetre);
}

} // namespace

Surface BuildSurface(const Stock& stock)
{
    return SurfaceBuilder(stock).Build();
}

std::optional<SurfacePoint> Pick(const Stock& stock, const Surface& surface, const Ray& ray,
                                 const std::optional<Plane>& section)
{
    const auto pointAt = [&](float distance) { return ray.origin + ray.direction * distance; };
    const auto isKept = [&](Vec3 point) { return !section || Dot(section->normal, point) + section->shift >= 0; };

    std::optional<SurfacePoint> hit;
    float nearest = std::numeric_limits<float>::max();
    bool fromInside = false;
    for (const std::vector<Triangle>* triangles : {&surface.triangles, &surface.underside})
    {
        for (const Triangle& triangle : *triangles)
        {
            const Vec3 a = surface.points[triangle[0]].position;
            const Vec3 b = surface.points[triangle[1]].position;
            const Vec3 c = surface.points[triangle[2]].position;
            const std::optional<float> distance = Intersect(ray, a, b, c);
            if (!distance || *distance >= nearest || !isKept(pointAt(*distance)))
                continue;
            nearest = *distance;
            hit = surface.points[triangle[0]];
            fromInside = Dot(Cross(b - a, c - a), ray.direction) > 0;
        }
    }
    if (!hit)
        return std::nullopt;

    // A ray that meets the skin from inside has entered through the cut face.
    if (fromInside && section && Dot(section->normal, ray.direction) > 0)
    {
        // Solves Dot(normal, origin + direction * t) + shift = 0 for t. With normal (0, 1, 0),
        // shift -10 and a ray from y 0 along y, t is 10. No move made the cut face, hence kUncut.
        nearest = -(Dot(section->normal, ray.origin) + section->shift) / Dot(section->normal, ray.direction);
        hit->move = kUncut;
    }
    const Vec3 point = pointAt(nearest);
    hit->position = {Tidied(point.x), Tidied(point.y), Tidied(point.z)};
    hit->deviation = Tidied(stock.GetJob().deviation(hit->position - stock.ShiftOf(hit->piece)));
    return hit;
}

} // namespace host
