#pragma once

#include "foundation/system/qvColor.h"
#include "platform/host_api/Modes.h"
#include "sample_host/library/ColorScheme.h"
#include "sample_host/stock/Surface.h"

#include <optional>
#include <utility>

namespace host
{

// Of whatever the mode has no colour for.
inline constexpr misc::qvColor kStockColour{0.70f, 0.73f, 0.78f};
inline constexpr misc::qvColor kCollisionColour{1, 0.15f, 0.1f};

// A colorization mode with all that it needs to give each point of a surface its colour.
struct Colouring
{
    ColorizationMode mode = ColorizationMode::None;
    ColorScheme scheme;
    Comparison comparison;
    float deviationOffset = 0; // in the scheme's units
    float unit = 1;            // the millimetres in a unit of the scheme
    misc::qvColor tint{1, 1, 1};

    // What the mode looks up in its scheme; none where it has nothing to say.
    std::optional<float> ValueAt(const Job& job, const SurfacePoint& point) const;

    // In the textured modes, the colour that the texture is multiplied by.
    misc::qvColor ColourAt(const Job& job, const SurfacePoint& point) const;

    // The smallest and the largest value on the workpiece, in the comparison less the offset; both 0 when there is
    // none.
    std::pair<float, float> Range(const Job& job, const Surface& surface) const;
};

} // namespace host
