// The numbers that host and plug-in agree on. They are stored in ini files, so any other value may turn up as well.
#pragma once

#include <cstdint>

// How the view colours the stock.
enum class ColorizationMode : std::int32_t
{
    Default = -1, // only in stored parameters: textured where textures are found
    None = 0,
    Comparison = 1,
    ToolNumber = 2,
    OperationNumber = 3,
    Length = 4,
    HeightChange = 5,
    OrientationChange = 6,
    MarkParts = 7,
    Textured = 8,
    TexturedWithCollisions = 9,
    GougeExcess = 11,
    RemovedMaterial = 12,
};

// What a click in the view does.
enum class SelectionMode : std::int32_t
{
    None = 0,
    Point = 1,
    Distance = 2,
    Zoom = 3,
    ChunkRemoval = 4,
    ChunkDetection = 5,
    Suspended = 6, // while a zoom runs
    PartPoints = 7,
    PartEvaluation = 8,
};

// The data model of the stock.
enum class MachineKind : std::int32_t
{
    ThreeAxis = 1,
    FiveAxis = 2,
    ThreePlusTwoAxis = 3, // the one that textures and the part evaluation need
};

// The bits of the check mask and the cut mask.
inline constexpr int kToolPartFlute = 1;
inline constexpr int kToolPartShaft = 2;
inline constexpr int kToolPartArbor = 4;
inline constexpr int kToolPartHolder = 8;

// A tolerance that is not set. Compared exactly.
inline constexpr float kUnsetTolerance = 3e38f;

// The key of a colour scheme's topmost class, which has no upper limit. Compared exactly.
inline constexpr float kOpenTop = 3e38f;
