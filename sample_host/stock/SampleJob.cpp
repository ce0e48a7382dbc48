/*
 * Builds the sample job on first use and hands out that same object afterwards. The part is
 * described twice: as a signed distance to the finished shape, and as the tool moves that cut it
 * from the block. Both draw on the dimensions at the top, which keeps target and paths in step.
 * The operations write their moves through one Program, which remembers tip and axis, so each move
 * starts where the one before it ended.
 */
#include "sample_host/stock/SampleJob.h"

#include <algorithm>
#include <utility>

namespace host
{

namespace
{

struct Rectangle
{
    float left;
    float front;
    float right;
    float back;

    constexpr Rectangle Inset(float by) const { return {left + by, front + by, right - by, back - by}; }
};

// The values index the job's cutters, so their order must match the list in MakeJob.
enum CutterIndex
{
    kEndMill,
    kBallMill,
    kDrill
};

constexpr float kEndMillRadius = 3;
constexpr float kBallRadius = 4;
constexpr float kDrillRadius = 3.5f;

constexpr Vec3 kSize{120, 80, 24};
constexpr double kTolerance = 0.1;
constexpr float kClearance = kSize.z + 8;
constexpr float kThrough = -3;
constexpr Vec3 kHome{70, 78, kSize.z + 14};
constexpr Vec3 kUpright{0, 0, 1};

constexpr Rectangle kPocket{8, 26, 46, 60};
constexpr float kPocketFloor = 16;
constexpr Rectangle kWindow{88, 26, 114, 56};
// Reaches past the plate's right and back faces, so that only the left front corner is rounded
// within the plate.
constexpr Rectangle kNotch{88, 62, 140, 100};

// The slope rises from the front face to the top.
constexpr float kSlopeFoot = 15;
constexpr float kSlopeRise = 0.5f;
constexpr float kSlopeWidth = (kSize.z - kSlopeFoot) / kSlopeRise;
const Vec3 kSlopeNormal = Normalized({0, -kSlopeRise, 1});

constexpr float kDishRadius = 22;
// The sphere's lowest point is at 39 - 22 = 17, which makes the dish 7 deep.
constexpr Vec3 kDishCentre{67, 43, kSize.z - 7 + kDishRadius};

constexpr float kHoleColumns[] = {12, 28, 44, 60, 76};
constexpr float kHoleRow = 70;

float SlopeHeight(float y)
{
    return kSlopeFoot + kSlopeRise * y;
}

// Seen from above; negative inside.
float DistanceTo(const Rectangle& area, Vec3 point)
{
    const float x = std::max(area.left - point.x, point.x - area.right);
    const float y = std::max(area.front - point.y, point.y - area.back);
    // Off a corner the straight distance counts, elsewhere the larger gap. Gaps of 3 and 4 give 5;
    // gaps of -2 and 4 give 4.
    return x > 0 && y > 0 ? Length({x, y, 0}) : std::max(x, y);
}

// How far the point lies inside an area with the corners that the end mill leaves.
float DepthInside(const Rectangle& area, Vec3 point)
{
    // Measuring from the shrunken area rounds the corners. On the pocket's left wall, at (8, 43),
    // the distance is 3 and the depth 0. At the corner (8, 26) the distance is 4.24, so the point
    // is outside.
    return kEndMillRadius - DistanceTo(area.Inset(kEndMillRadius), point);
}

// Positive off the part, negative inside it. The maximum intersects the plate with the outside of
// each cavity. The pocket takes a minimum, since a point is in it only when it is both within the
// walls and above the floor. The slope's vertical gap is scaled by the normal's z, about 0.89, to
// measure square to the surface.
float Deviation(Vec3 point)
{
    float distance =
        std::max({DistanceTo({0, 0, kSize.x, kSize.y}, point), point.z - kSize.z, -point.z,
                  (point.z - SlopeHeight(point.y)) * kSlopeNormal.z,
                  std::min(DepthInside(kPocket, point), point.z - kPocketFloor),
                  kDishRadius - Length(point - kDishCentre), DepthInside(kWindow, point), DepthInside(kNotch, point)});
    for (const float column : kHoleColumns)
        distance = std::max(distance, kDrillRadius - Length({point.x - column, point.y - kHoleRow, 0}));
    return distance;
}

class Program
{
public:
    explicit Program(Job& job) : m_job(job) {}

    void BeginOperation(std::wstring comment, CutterIndex cutter)
    {
        m_job.operations.push_back({static_cast<int>(m_job.operations.size()) + 1, std::move(comment), cutter});
    }

    // Stores the turn in degrees per unit of travel. A move of no length is dropped, along with
    // any change of axis; this avoids a division by zero and lets callers repeat a point. An
    // operation must have begun, as the move takes the index of the newest one.
    void MoveTo(Vec3 tip, Vec3 axis = kUpright)
    {
        const float length = Length(tip - m_tip);
        if (length == 0)
            return;
        const float angle = std::atan2(Length(Cross(m_axis, axis)), Dot(m_axis, axis)) / kDegree;
        m_job.moves.push_back({m_tip, tip, static_cast<int>(m_job.operations.size()) - 1, axis, angle / length});
        m_tip = tip;
        m_axis = axis;
    }

    // The default axis also turns the tool upright. At home, z 38 is already above the clearance
    // of 32, so no move is stored.
    void Retract() { MoveTo({m_tip.x, m_tip.y, std::max(m_tip.z, kClearance)}); }

    // Over the stock and straight down.
    void JumpTo(Vec3 tip)
    {
        Retract();
        MoveTo({tip.x, tip.y, kClearance});
        MoveTo(tip);
    }

    void GoAround(const Rectangle& path, float z)
    {
        MoveTo({path.left, path.front, z});
        MoveTo({path.right, path.front, z});
        MoveTo({path.right, path.back, z});
        MoveTo({path.left, path.back, z});
        MoveTo({path.left, path.front, z});
    }

private:
    Job& m_job;
    Vec3 m_tip = kHome;
    Vec3 m_axis = kUpright;
};

void MillPocket(Program& program)
{
    constexpr float kStepOver = 4;
    constexpr int kRings = 4;

    const Rectangle wall = kPocket.Inset(kEndMillRadius);
    program.JumpTo({wall.left, wall.front, kPocketFloor});
    // The insets 0, 4, 8 and 12 end in a ring of 8 by 4. A fifth ring would turn inside out, as
    // the path area is only 28 from front to back.
    for (int ring = 0; ring < kRings; ++ring)
        program.GoAround(wall.Inset(static_cast<float>(ring) * kStepOver), kPocketFloor);

    constexpr float kStrayRow = 49;
    program.MoveTo({17, kStrayRow, kPocketFloor});
    program.MoveTo({22, kStrayRow, kPocketFloor - kSampleGougeDepth});
    program.MoveTo({34, kStrayRow, kPocketFloor - kSampleGougeDepth});
}

void RoughSlope(Program& program)
{
    constexpr float kStepOver = 3;
    constexpr float kAllowance = 0.5f;

    float start = -2 * kEndMillRadius;
    float end = kSize.x - start;
    // The edges are 15, 12, 9, 6 and 3. Each is where the cutter's back rim runs, the highest
    // slope beneath it, so the flat end stays above the finished surface. For edge 15, y is 12 and
    // z is 22.5 + 0.5 = 23.
    for (float edge = kSlopeWidth - kStepOver; edge > 0; edge -= kStepOver)
    {
        const float y = edge - kEndMillRadius;
        const float z = SlopeHeight(edge) + kAllowance;
        program.JumpTo({start, y, z});
        program.MoveTo({end, y, z});
        std::swap(start, end);
    }
}

// The tip is taken straight below the ball's centre even for a leaning tool, so a lean leaves the
// centre where it is.
Vec3 BallTip(Vec3 centre)
{
    return centre - kUpright * kBallRadius;
}

void FinishSlope(Program& program)
{
    constexpr float kStepOver = 1;
    constexpr float kOverrun = 3;
    constexpr float kSkippedFrom = 70;
    constexpr float kSkippedTo = 88;
    constexpr float kLargestLean = 28 * kDegree;

    const auto tipAt = [](float x, float y) {
        return BallTip(Vec3{x, y, SlopeHeight(y)} + kSlopeNormal * kBallRadius);
    };
    program.JumpTo(tipAt(0, -kOverrun));
    bool uphill = true;
    for (float x = 0; x <= kSize.x; x += kStepOver)
    {
        // Skips 71 to 87 without changing direction. The pass at 70 ends at the top, so the tool
        // crosses to 88 there, its tip at about z 25.1 and thus above the plate's 24.
        if (x > kSkippedFrom && x < kSkippedTo)
            continue;

        // The tool leans forward on its way up, the more the farther the work gets.
        const float lean = kLargestLean * x / kSize.x;
        std::pair from{tipAt(x, -kOverrun), kUpright};
        std::pair to{tipAt(x, kSlopeWidth + kOverrun), Vec3{0, -std::sin(lean), std::cos(lean)}};
        // Swapping whole pairs keeps each lean with its own end of the slope.
        if (!uphill)
            std::swap(from, to);
        program.MoveTo(from.first, from.second);
        program.MoveTo(to.first, to.second);
        uphill = !uphill;
    }
}

// A spiral from the bottom to just above the rim.
void FinishDish(Program& program)
{
    constexpr int kStepsPerTurn = 48;
    constexpr int kSteps = 20 * kStepsPerTurn;
    // The rim lies at about 47 degrees, where the cosine is 15 / 22.
    constexpr float kLastLatitude = 52 * kDegree;
    constexpr float kLargestLean = 18 * kDegree;
    // The ball's centre runs on a smaller sphere, so that the ball touches the dish from within.
    constexpr float kPathRadius = kDishRadius - kBallRadius;

    program.JumpTo(BallTip(kDishCentre - kUpright * kPathRadius));
    for (int step = 1; step <= kSteps; ++step)
    {
        const float part = static_cast<float>(step) / kSteps;
        const float around = static_cast<float>(step) * 360 * kDegree / kStepsPerTurn;
        const auto leaningInward = [&](float angle) {
            return Vec3{-std::cos(around) * std::sin(angle), -std::sin(around) * std::sin(angle), std::cos(angle)};
        };
        // The same function gives the place on the sphere and the lean toward the dish's axis. The
        // lean grows with the square: 4.5 degrees half-way, 18 at the end.
        program.MoveTo(BallTip(kDishCentre - leaningInward(part * kLastLatitude) * kPathRadius),
                       leaningInward(part * part * kLargestLean));
    }
}

void DrillHoles(Program& program)
{
    for (const float column : kHoleColumns)
        program.JumpTo({column, kHoleRow, kThrough});
}

// One round along the window's wall leaves a slug of 14 by 18. The notch needs only two cuts,
// which start and end two radii beyond the plate.
void CutOut(Program& program)
{
    const Rectangle window = kWindow.Inset(kEndMillRadius);
    program.JumpTo({window.left, window.front, kThrough});
    program.GoAround(window, kThrough);

    const Rectangle notch = kNotch.Inset(kEndMillRadius);
    program.JumpTo({notch.left, kSize.y + 2 * kEndMillRadius, kThrough});
    program.MoveTo({notch.left, notch.front, kThrough});
    program.MoveTo({kSize.x + 2 * kEndMillRadius, notch.front, kThrough});
}

Job MakeJob()
{
    Job job;
    job.size = kSize;
    job.tolerance = kTolerance;
    job.deviation = Deviation;
    job.cutters = {{1, L"End mill 6", Cutter::Shape::Flat, kEndMillRadius},
                   {2, L"Ball mill 8", Cutter::Shape::Ball, kBallRadius},
                   {5, L"Drill 7", Cutter::Shape::Drill, kDrillRadius}};

    const struct
    {
        const wchar_t* comment;
        CutterIndex cutter;
        void (*write)(Program&);
    } operations[] = {{L"Mill the pocket", kEndMill, MillPocket},    {L"Rough the slope", kEndMill, RoughSlope},
                      {L"Finish the slope", kBallMill, FinishSlope}, {L"Finish the dish", kBallMill, FinishDish},
                      {L"Drill the holes", kDrill, DrillHoles},      {L"Cut window and notch", kEndMill, CutOut}};

    Program program(job);
    // Each retract belongs to the operation it ends, and the move home to the last one.
    for (const auto& operation : operations)
    {
        program.BeginOperation(operation.comment, operation.cutter);
        operation.write(program);
        program.Retract();
    }
    program.MoveTo(kHome);
    return job;
}

} // namespace

const Job& SampleJob()
{
    static const Job job = MakeJob();
    return job;
}

} // namespace host
