/*
 * Replays a job's moves on a height field and splits what is left into connected pieces, which can
 * be removed or shifted. Ids follow the order of size and can change with each search, so removals
 * are remembered as points and applied again. Cutting, removing and shifting stamp a new revision.
 * FindFaults then compares the workpiece with the job's target shape.
 */
#include "sample_host/stock/Stock.h"

#include <algorithm>
#include <iterator>

namespace host
{

namespace
{

constexpr float kCarryDistance = 34;
constexpr int kProgressSteps = 20;

} // namespace

Stock::Stock(const Job& job, float cellSize) : m_field(job, cellSize), m_cellSize(cellSize)
{
    FindPieces();
    Touch();
}

// Only goes forward: a move already done changes nothing. Pieces are sought anew only if some cut
// returned true.
void Stock::CutUpTo(int move)
{
    if (move <= m_movesDone)
        return;

    PutPiecesBack();
    bool through = false;
    while (m_movesDone < move)
        through |= m_field.CutWith(m_movesDone++);
    if (through)
        FindPieces();
    Touch();
}

Stock Stock::Resampled(float cellSize, const std::function<void(float)>& progress) const
{
    Stock stock(GetJob(), cellSize);
    for (int step = 1; step <= kProgressSteps; ++step)
    {
        // Whole numbers suffice: of 50 moves, 2 are done after step 1, 5 after step 2 and all 50
        // after step 20.
        while (stock.m_movesDone < m_movesDone * step / kProgressSteps)
            stock.m_field.CutWith(stock.m_movesDone++);
        if (progress)
            progress(static_cast<float>(step) / kProgressSteps);
    }
    // Must precede the search, which applies the removals to the new pieces.
    stock.m_removals = m_removals;
    stock.FindPieces();
    return stock;
}

std::vector<int> Stock::PieceIds() const
{
    std::vector<int> ids;
    for (int id = kWorkpiece; id <= std::ssize(m_pieces); ++id)
    {
        if (Holds(id))
            ids.push_back(id);
    }
    return ids;
}

int Stock::PieceOf(int node) const
{
    const int id = m_pieceOfNode[node];
    return Holds(id) ? id : kNoPiece;
}

int Stock::PieceAt(Vec3 point, float reach) const
{
    int nearest = kNoPiece;
    // The extra cell lets a reach of 0 still find a piece with a node less than one cell away.
    float nearestDistance = reach + m_cellSize;
    for (const int id : PieceIds())
    {
        for (const int node : m_pieces[id - 1].nodes)
        {
            const Vec3 way = m_field.Position(node) - point;
            if (const float distance = Length({way.x, way.y, 0}); distance < nearestDistance)
            {
                nearest = id;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

void Stock::RemovePiece(int id)
{
    if (!Holds(id))
        return;
    Piece& piece = m_pieces[id - 1];
    piece.removed = true;
    // A point stays meaningful when ids and node numbers change, even at another cell size.
    m_removals.push_back(m_field.Position(m_field.MiddleOf(piece.nodes)));
    Touch();
}

// Tries the way step by step until the rim meets another piece. No value means that nothing is in
// the way.
std::optional<float> Stock::Travel(int id, Vec3 direction) const
{
    direction = Normalized(direction);
    // The negated comparison also counts a NaN as no direction.
    if (!Holds(id) || !(Length(direction) > 0))
        return 0.0f;

    // Nothing overhangs in a height field, so the piece's rim is the first to touch.
    const int up = m_field.Columns();
    std::vector<Vec3> rim;
    for (const int node : m_pieces[id - 1].nodes)
    {
        // Relies on each node of a piece having neighbours on all four sides within the field.
        if (std::ranges::any_of(std::initializer_list{-up, -1, 1, up},
                                [&](int step) { return !m_field[node + step].IsSolid(); }))
            rim.push_back(m_field.Position(node));
    }

    const Vec3 size = GetJob().size;
    const float step = std::min(m_cellSize, 1.0f);
    // Looks one step ahead and stops one step short. With steps of 1 and a first touch at 6,
    // travel is 5 and the result 4.
    for (float travel = 0; travel < Length(size); travel += step)
    {
        const Vec3 shift = direction * (travel + step);
        const auto touches = [&](Vec3 top) {
            const int node = m_field.NearestNode(top + shift);
            const int other = PieceOf(node);
            // The moved piece reaches from shift.z to top.z + shift.z, the other from 0 to its
            // height. They meet only where these ranges overlap.
            return other != kNoPiece && other != id && shift.z < m_field[node].height && top.z + shift.z > 0;
        };
        if (std::ranges::any_of(rim, touches))
            return std::max(0.0f, travel - step);
    }
    return std::nullopt;
}

void Stock::CarryAway(int id, Vec3 direction)
{
    if (!Holds(id) || !(Length(direction) > 0))
        return;
    // Replaces an earlier shift instead of adding to it, as Travel measures from the original
    // place.
    m_pieces[id - 1].shift = Normalized(direction) * Travel(id, direction).value_or(kCarryDistance);
    Touch();
}

void Stock::PutPiecesBack()
{
    for (Piece& piece : m_pieces)
    {
        // Unmoved pieces are passed over, so the revision stays when nothing changes.
        if (piece.shift != Vec3{})
        {
            piece.shift = {};
            Touch();
        }
    }
}

bool Stock::Holds(int id) const
{
    return id >= kWorkpiece && id <= std::ssize(m_pieces) && !m_pieces[id - 1].removed;
}

void Stock::FindPieces()
{
    std::vector<HeightField::Region> regions = m_field.FindRegions([](int) { return true; });
    // Regions of 40, 900 and 15 nodes get the ids 2, 1 and 3.
    std::ranges::stable_sort(regions, std::greater{}, &HeightField::Region::size);

    m_pieces.clear();
    m_pieceOfNode.assign(m_field.NodeCount(), kNoPiece);
    for (HeightField::Region& region : regions)
    {
        for (const int node : region)
            m_pieceOfNode[node] = static_cast<int>(m_pieces.size()) + 1;
        m_pieces.emplace_back().nodes = std::move(region);
    }

    for (const Vec3 point : m_removals)
    {
        // PieceAt passes over pieces already marked, so a second point cannot hit the same one.
        if (const int id = PieceAt(point, 0); id != kNoPiece)
            m_pieces[id - 1].removed = true;
    }
}

// No two states have the same revision, not even those of two stocks.
void Stock::Touch()
{
    static unsigned lastRevision = 0;
    m_revision = ++lastRevision;
}

std::vector<Finding> FindFaults(const Stock& stock, Fault fault, const Comparison& comparison)
{
    const HeightField& field = stock.Field();
    const auto deviation = [&](int node) { return stock.GetJob().deviation(field.Position(node)) - comparison.offset; };
    // Makes larger mean worse for both faults. With no offset, a floor cut 0.8 too deep deviates
    // by -0.8 and counts 0.8 as a gouge.
    const auto badness = [&](int node) { return fault == Fault::Gouge ? -deviation(node) : deviation(node); };
    const auto isFaulty = [&](int node) {
        return stock.PieceOf(node) == kWorkpiece && (comparison.uncutToo || field[node].move != kUncut) &&
               badness(node) > comparison.threshold + kDeviationNoise;
    };

    std::vector<Finding> findings;
    for (HeightField::Region& region : field.FindRegions(isFaulty))
    {
        const float worst = badness(std::ranges::max(region, {}, badness));
        // Keeps only the nodes about as bad as the worst, so that the middle is taken of the worst
        // spot and not of the whole region.
        std::erase_if(region, [&](int node) { return badness(node) < worst - kDeviationNoise; });
        const int node = field.MiddleOf(region);
        findings.push_back({field.Position(node), deviation(node), field[node].move});
    }
    std::ranges::stable_sort(findings, std::greater{}, [](const Finding& one) { return std::abs(one.deviation); });
    return findings;
}

} // namespace host
