/*
 * Works out what one straight move leaves above one spot of the table. CutAt turns the spot into
 * distances along and across the path, finds the tool position that cuts deepest there, and adds
 * the rise of the cutting edge that Profile gives for that position's distance from the axis.
 */
#include "sample_host/stock/Job.h"

#include <algorithm>

namespace host
{

namespace
{

constexpr float kDrillPointSlope = 0.6f; // a point angle of 118 degrees
constexpr float kShortestRun = 1e-5f;

} // namespace

float Cutter::Profile(float distance) const
{
    switch (shape)
    {
    case Shape::Ball:
        return radius - std::sqrt(std::max(0.0f, radius * radius - distance * distance));
    case Shape::Drill:
        return distance * kDrillPointSlope;
    default:
        return 0;
    }
}

MoveNumbers Job::NumbersOf(int move) const
{
    if (move == kUncut)
        return {};
    return {operations[moves[move].operation].number, CutterOf(moves[move]).number};
}

std::optional<Cut> Job::CutAt(const Move& move, float x, float y) const
{
    const Cutter& cutter = CutterOf(move);
    const Vec3 path{move.to.x - move.from.x, move.to.y - move.from.y, 0};
    const Vec3 spot{x - move.from.x, y - move.from.y, 0};
    const float run = Length(path);
    const bool plunge = run < kShortestRun;

    // The spot in the move's own frame.
    const float along = plunge ? 0 : Dot(spot, path) / run;
    const float across = plunge ? Length(spot) : Cross(path, spot).z / run;
    const auto distanceAt = [&](float position) { return Length({along - position, across, 0}); };

    // Measured from the nearest point of the path, so the trace has round ends. A spot exactly on
    // the rim still counts, with an inset of 0.
    const float inset = cutter.radius - distanceAt(std::clamp(along, 0.0f, run));
    if (inset < 0)
        return std::nullopt;
    if (plunge)
        return Cut{std::min(move.from.z, move.to.z) + cutter.Profile(across), inset};

    // On a ramp the tool is deepest over the spot when it stands somewhat downhill of it.
    const float slope = (move.to.z - move.from.z) / run;
    // Half the length along the path over which the tool touches the spot: radius 5 and across 3
    // give 4.
    const float reach = std::sqrt(std::max(0.0f, cutter.radius * cutter.radius - across * across));
    // A flat end cuts deepest with its rim, so it takes the whole reach. For a ball on a slope of
    // 0.75 the share is 0.75 / 1.25 = 0.6.
    const float downhill =
        cutter.shape == Cutter::Shape::Flat ? std::copysign(1.0f, slope) : slope / std::sqrt(1 + slope * slope);
    const float position = std::clamp(along - reach * downhill, 0.0f, run);
    return Cut{move.from.z + slope * position + cutter.Profile(distanceAt(position)), inset};
}

} // namespace host
