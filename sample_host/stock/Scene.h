#pragma once

#include "foundation/system/qvColor.h"
#include "sample_host/stock/Camera.h"
#include "sample_host/stock/Picture.h"
#include "sample_host/stock/Surface.h"

#include <optional>
#include <span>

namespace host
{

inline constexpr misc::qvColor kSectionColour{0.93f, 0.56f, 0.28f};

struct Texture
{
    misc::qvstring path;
    std::unique_ptr<Picture> picture; // null when the file cannot be read
    float width = 1;                  // at which it repeats
    float height = 1;
};

struct ToolPose
{
    const Cutter* cutter = nullptr;
    Vec3 tip;
    Vec3 axis;
    COLORREF fluteColour = 0;

    bool operator==(const ToolPose&) const = default;
};

// What the 3D view shows.
struct Scene
{
    const Camera& camera;
    const Surface& surface;
    std::span<const misc::qvColor> colours; // of the surface's points
    const Texture* cutTexture = nullptr;    // both or neither
    const Texture* uncutTexture = nullptr;
    std::optional<Plane> section;
    std::optional<ToolPose> tool;
};

// With the current OpenGL context.
void DrawScene(const Scene& scene);

} // namespace host
