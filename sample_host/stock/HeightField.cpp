/*
 * Models the stock as a grid of nodes, each with a height and the move that last shaped it. The
 * constructor lays out the grid at full height inside an outer ring, CutWith lowers the nodes that
 * one move reaches, and FindRegions and MiddleOf then work on the solid nodes left. Moves are
 * stored as indices into the job, which the field points to and which must therefore outlive it.
 */
#include "sample_host/stock/HeightField.h"

#include "foundation/errors/qvException.h"

#include <algorithm>
#include <utility>

namespace host
{

namespace
{

constexpr double kMostCells = 1.5e6;
constexpr int kFewestCellsAcross = 8;
constexpr float kSkin = 0.002f;    // between the block's side and the first solid node
constexpr float kThinnest = 0.01f; // a floor that is any thinner counts as cut through
constexpr float kSameHeight = 1e-4f;

// A length of 80 with cells of 10 gives 0, 0.002, 10, 20 and so on to 70, 79.998 and 80. A short
// side still gets 8 cells, however coarse the cell size.
std::vector<float> Coordinates(float length, float cellSize)
{
    const int cells = std::max(kFewestCellsAcross, static_cast<int>(std::lround(length / cellSize)));
    std::vector<float> coordinates{0, kSkin};
    for (int i = 1; i < cells; ++i)
        coordinates.push_back(length * static_cast<float>(i) / static_cast<float>(cells));
    coordinates.insert(coordinates.end(), {length - kSkin, length});
    return coordinates;
}

// The first and one past the last of the inner coordinates that a tool can reach on its way from a to b.
std::pair<int, int> Reach(const std::vector<float>& coordinates, float a, float b, float radius)
{
    // The two outermost coordinates are left out, so no cut touches the outer ring.
    const auto first = coordinates.begin() + 1;
    const auto last = coordinates.end() - 1;
    return {static_cast<int>(std::lower_bound(first, last, std::min(a, b) - radius) - coordinates.begin()),
            static_cast<int>(std::upper_bound(first, last, std::max(a, b) + radius) - coordinates.begin())};
}

// The inverse of Coordinates: with length 80 and 8 cells, 32 rounds to step 3 and gives index 4,
// which stands at 30. A value off the stock gives 0, an index on the outer ring.
int NearestIndex(const std::vector<float>& coordinates, float value)
{
    const int last = static_cast<int>(coordinates.size()) - 1;
    const float part = value / coordinates.back();
    return part >= 0 && part <= 1 ? 1 + static_cast<int>(std::lround(part * static_cast<float>(last - 2))) : 0;
}

} // namespace

HeightField::HeightField(const Job& job, float cellSize) : m_job(&job)
{
    // Comes first, so that too fine a grid is refused before memory is taken for it.
    RequireFit(job, cellSize);
    m_x = Coordinates(job.size.x, cellSize);
    m_y = Coordinates(job.size.y, cellSize);
    m_nodes.resize(m_x.size() * m_y.size());
    for (int row = 1; row + 1 < Rows(); ++row)
        std::fill_n(m_nodes.begin() + row * Columns() + 1, Columns() - 2, Node{.height = job.size.z});
}

void HeightField::RequireFit(const Job& job, float cellSize)
{
    // Written as a negation so that NaN is refused too. A stock of 300 by 200 at 0.1 would need 6
    // million cells and throws.
    if (!(cellSize > 0) || double{job.size.x} / cellSize * job.size.y / cellSize > kMostCells)
        throw misc::qvException(0, L"The stock does not fit into memory at so fine a precision.");
}

// Returns whether the move took a solid node down to 0, that is, cut through the stock somewhere.
bool HeightField::CutWith(int moveIndex)
{
    const Move& move = m_job->moves[moveIndex];
    const float lowest = std::min(move.from.z, move.to.z);
    if (lowest >= m_job->size.z)
        return false;

    const float radius = m_job->CutterOf(move).radius;
    const auto [firstColumn, endColumn] = Reach(m_x, move.from.x, move.to.x, radius);
    const auto [firstRow, endRow] = Reach(m_y, move.from.y, move.to.y, radius);
    bool through = false;
    for (int row = firstRow; row < endRow; ++row)
    {
        for (int column = firstColumn; column < endColumn; ++column)
        {
            Node& node = m_nodes[row * Columns() + column];
            // The move's lowest point lies above this node, so the costlier CutAt is spared.
            if (lowest > node.height + kSameHeight)
                continue;
            const std::optional<Cut> cut = m_job->CutAt(move, m_x[column], m_y[row]);
            if (!cut)
                continue;

            // Of an operation's passes over one floor the nearest counts, because its edge is where the wall stands.
            const float height = cut->height < kThinnest ? 0 : cut->height;
            // Takes over a node at about the same height if the same operation shaped it and this
            // pass has the larger inset.
            const bool nearerPass = height < node.height + kSameHeight && node.move != kUncut &&
                                    m_job->moves[node.move].operation == move.operation && cut->inset > node.inset;
            if (height < node.height - kSameHeight || nearerPass)
            {
                // Has to look at the node before the next line overwrites it.
                through |= node.IsSolid() && height == 0;
                // The smaller height stays, so a nearer pass cannot raise the floor: at 2.00005
                // over 2 it changes move and inset but leaves 2.
                node = {std::min(height, node.height), moveIndex, cut->inset};
            }
        }
    }
    return through;
}

int HeightField::NearestNode(Vec3 point) const
{
    return NearestIndex(m_y, point.y) * Columns() + NearestIndex(m_x, point.x);
}

std::vector<HeightField::Region> HeightField::FindRegions(const std::function<bool(int node)>& belongs) const
{
    // Holds char, not bool, because std::exchange needs a reference to a real element.
    std::vector<char> waiting(m_nodes.size());
    for (int node = 0; node < NodeCount(); ++node)
        waiting[node] = m_nodes[node].IsSolid() && belongs(node);

    const int up = Columns();
    std::vector<Region> regions;
    for (int seed = 0; seed < NodeCount(); ++seed)
    {
        // Clearing the mark on taking a node puts it into one region at most.
        if (!std::exchange(waiting[seed], false))
            continue;
        Region& region = regions.emplace_back(1, seed);
        // The region is its own queue: it grows while it is walked, hence an index, which survives
        // reallocation.
        for (std::size_t next = 0; next < region.size(); ++next)
        {
            // Diagonal neighbours count as joined. There is no bounds check, so this relies on the
            // outer ring not being solid.
            for (const int step : {-up - 1, -up, -up + 1, -1, 1, up - 1, up, up + 1})
            {
                if (const int neighbour = region[next] + step; std::exchange(waiting[neighbour], false))
                    region.push_back(neighbour);
            }
        }
    }
    return regions;
}

int HeightField::MiddleOf(const Region& region) const
{
    Vec3 sum;
    for (const int node : region)
        sum = sum + Position(node);
    const Vec3 middle = sum * (1 / static_cast<float>(region.size()));
    // The mean can fall outside a bent or ring-shaped region, so the region's node nearest to it
    // is returned. The region must not be empty; those from FindRegions hold at least their seed.
    return std::ranges::min(region, {}, [&](int node) { return Length(Position(node) - middle); });
}

} // namespace host
