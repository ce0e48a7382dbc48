#pragma once

#include "sample_host/stock/Vec3.h"

#include <optional>
#include <string>
#include <vector>

namespace host
{

struct Cutter
{
    enum class Shape
    {
        Flat,
        Ball,
        Drill
    };

    int number = 0;
    std::wstring name;
    Shape shape = Shape::Flat;
    float radius = 0;

    // How far the cutting edge lies above the tip, at a distance from the axis of up to the radius.
    float Profile(float distance) const;
};

struct JobOperation
{
    int number = 0;
    std::wstring comment;
    int cutter = 0; // index into the job's cutters
};

// A straight move of the tool's tip. Only a ball leans, and it does so about its centre: the cut is that of an
// upright tool.
struct Move
{
    Vec3 from;
    Vec3 to;
    int operation = 0;  // index into the job's operations
    Vec3 axis{0, 0, 1}; // at the end of the move
    float turn = 0;     // of the axis, in degrees per millimetre
};

// In place of the index of a move.
inline constexpr int kUncut = -1;

// The numbers that the user knows a move by. As they start, they stand for uncut material.
struct MoveNumbers
{
    int operation = 0;
    int tool = -1;
};

// What a move does to the material above one spot of the table.
struct Cut
{
    float height = 0; // that the tool leaves
    float inset = 0;  // how far the spot lies inside the tool's trace
};

// A block that stands at the origin, the moves that machine it and the shape that they should leave.
struct Job
{
    Vec3 size;
    // A double, because the save dialog compares a tenth of it with what it reads back from its field.
    double tolerance = 0;
    std::vector<Cutter> cutters;
    std::vector<JobOperation> operations;
    std::vector<Move> moves;

    // The distance from the target shape: negative inside it (a gouge), positive outside (an excess).
    float (*deviation)(Vec3 point) = nullptr;

    int MoveCount() const { return static_cast<int>(moves.size()); }
    const Cutter& CutterOf(const Move& move) const { return cutters[operations[move.operation].cutter]; }
    MoveNumbers NumbersOf(int move) const;

    // None when the tool does not pass over the spot.
    std::optional<Cut> CutAt(const Move& move, float x, float y) const;
};

} // namespace host
