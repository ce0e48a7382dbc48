// What the colorization panel does differently from mode to mode.
#pragma once

#include "platform/host_api/Modes.h"
#include "qvVerifierGui/panels/colorization/qvColorSchemeListCtrl.h"
#include "qvVerifierGui/resources/ResourceIds.h"
#include "qvVerifierGui/resources/TextIds.h"

#include <optional>
#include <span>

struct ColorListLayout
{
    ColorListKind kind;
    unsigned firstText;
    unsigned secondText = 0;
    JobRowSource rowSource = JobRowSource::Operations;
};

struct ModeTraits
{
    ColorizationMode mode = ColorizationMode::None;
    TextId name{};
    // The one of the three adjusting buttons that is shown.
    UINT adjustCommand = ID_NO_ADJUSTMENT;
    // None for a mode without a colour scheme.
    std::optional<ColorListLayout> layout;
    // The limits are lengths, which follow the display units and the host's display precision.
    bool hasLengths = false;
    // The list keeps a copy of the colours when the mode is left.
    bool storesColors = false;
    // The rows are filled from that copy, where there is one, and not from the host's scheme.
    bool showsStoredColors = false;
    // The limits are quantities per length, such as degrees per millimetre, which follow the display units too.
    bool perLength = false;

    bool FollowsUnits() const { return hasLengths || perLength; }

    bool HasScheme() const { return layout.has_value(); }
    // The rows are classes of values, and the edit view is shown.
    bool HasRange() const { return layout && layout->kind == ColorListKind::ValueClasses; }
    // The rows are the job's operations or tools.
    bool ListsJobItems() const { return layout && layout->kind == ColorListKind::JobItems; }
    // The keys are the numbers of operations, tools or parts.
    bool HasNumbers() const { return ListsJobItems() || (layout && layout->kind == ColorListKind::Numbers); }
};

// In the order of the drop-down. The last entry stands for both textured modes.
std::span<const ModeTraits> GetModeEntries();

// None for a number that is no mode.
std::optional<int> FindDropDownIndex(ColorizationMode mode);

// A number that is no mode has the traits of ColorizationMode::None.
const ModeTraits& GetModeTraits(ColorizationMode mode);

constexpr bool IsTextured(ColorizationMode mode)
{
    return mode == ColorizationMode::Textured || mode == ColorizationMode::TexturedWithCollisions;
}

constexpr ColorizationMode TexturedMode(bool withCollisions)
{
    return withCollisions ? ColorizationMode::TexturedWithCollisions : ColorizationMode::Textured;
}

// Takes the place of a mode that cannot be shown.
inline constexpr ColorizationMode kFallbackMode = ColorizationMode::OperationNumber;
