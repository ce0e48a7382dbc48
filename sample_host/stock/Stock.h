#pragma once

#include "sample_host/stock/HeightField.h"

#include <optional>
#include <vector>

namespace host
{

// Pieces are numbered by falling size, from the workpiece on.
inline constexpr int kNoPiece = 0;
inline constexpr int kWorkpiece = 1;

// The block as some of the job's moves leave it, in the pieces that they have cut it into.
class Stock
{
public:
    // Throws a misc::qvException when the cell size is too fine for memory.
    Stock(const Job& job, float cellSize);

    // Does the moves before that one. Pieces that were carried away go back first.
    void CutUpTo(int move);

    // The same state on another grid. Progress is told from 0 to 1.
    Stock Resampled(float cellSize, const std::function<void(float)>& progress = {}) const;

    const Job& GetJob() const { return m_field.GetJob(); }
    const HeightField& Field() const { return m_field; }
    float CellSize() const { return m_cellSize; }
    int MovesDone() const { return m_movesDone; }

    // Changes whenever the stock looks different.
    unsigned Revision() const { return m_revision; }

    // Those that have not been removed.
    std::vector<int> PieceIds() const;

    // The removed ones too.
    int PiecesMade() const { return static_cast<int>(m_pieces.size()); }

    // kNoPiece where there is no material, or where it has been removed.
    int PieceOf(int node) const;

    // Seen from above, with the pieces in their places: the piece nearest to the point within the reach.
    int PieceAt(Vec3 point, float reach) const;

    // The operations on a piece ignore an id that names none.
    void RemovePiece(int id);

    // How far the piece can slide until it hits another; none when it comes free.
    std::optional<float> Travel(int id, Vec3 direction) const;

    // Slides the piece clear of the block, or as far as it goes.
    void CarryAway(int id, Vec3 direction);
    void PutPiecesBack();
    Vec3 ShiftOf(int id) const { return m_pieces[id - 1].shift; }

private:
    struct Piece
    {
        HeightField::Region nodes;
        Vec3 shift;
        bool removed = false;
    };

    bool Holds(int id) const;
    void FindPieces();
    void Touch();

    HeightField m_field;
    float m_cellSize;
    int m_movesDone = 0;
    unsigned m_revision = 0;
    std::vector<Piece> m_pieces;
    std::vector<int> m_pieceOfNode;
    std::vector<Vec3> m_removals; // a point of each removed piece: unlike its id, it outlasts cuts and grids
};

// Deviations that differ by less are the same.
inline constexpr float kDeviationNoise = 1e-3f;

// How the stock is compared with its target. Lengths in millimetres.
struct Comparison
{
    float offset = 0;    // the material that should be left on the target
    float threshold = 0; // how far from that is still right
    bool uncutToo = false;

    bool operator==(const Comparison&) const = default;
};

enum class Fault
{
    Gouge,
    Excess
};

// The worst spot of one faulty area.
struct Finding
{
    Vec3 position;
    float deviation = 0; // beyond the offset
    int move = kUncut;
};

// The worst first. Loose pieces are scrap, not excess.
std::vector<Finding> FindFaults(const Stock& stock, Fault fault, const Comparison& comparison);

} // namespace host
