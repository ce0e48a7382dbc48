#pragma once

#include "sample_host/stock/Job.h"

#include <functional>
#include <vector>

namespace host
{

// The height of the material over a grid of nodes, and the move that left it. The outermost nodes lie on the block's
// sides and hold no material, so every solid node has eight neighbours.
class HeightField
{
public:
    struct Node
    {
        float height = 0;
        int move = kUncut;
        float inset = 0; // of the node in that move's trace

        bool IsSolid() const { return height > 0; }
    };
    using Region = std::vector<int>;

    HeightField(const Job& job, float cellSize);

    // Throws a misc::qvException, as the constructor does, when the cell size is not positive or too fine for memory.
    static void RequireFit(const Job& job, float cellSize);

    // True when the move went through the block somewhere.
    bool CutWith(int move);

    const Job& GetJob() const { return *m_job; }
    int Columns() const { return static_cast<int>(m_x.size()); }
    int Rows() const { return static_cast<int>(m_y.size()); }
    int NodeCount() const { return static_cast<int>(m_nodes.size()); }
    const Node& operator[](int node) const { return m_nodes[node]; }
    Vec3 Position(int node) const { return {m_x[node % Columns()], m_y[node / Columns()], m_nodes[node].height}; }

    // Seen from above. A point beside the block gives a node without material.
    int NearestNode(Vec3 point) const;

    // The solid nodes that pass the test, in groups that hang together, if only across a corner.
    std::vector<Region> FindRegions(const std::function<bool(int node)>& belongs) const;

    // The node nearest to the middle of a region that is not empty.
    int MiddleOf(const Region& region) const;

private:
    const Job* m_job;
    std::vector<float> m_x;
    std::vector<float> m_y;
    std::vector<Node> m_nodes;
};

} // namespace host
