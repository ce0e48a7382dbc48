/*
 * Holds one row of traits for each drop-down entry and looks the rows up by mode. GetModeTraits
 * goes through FindDropDownIndex, so a row's position is both its index in the drop-down and the
 * way to its traits. The table is constant and static, so the span and references handed out stay
 * valid.
 */
#include "qvVerifierGui/panels/colorization/ColorizationModes.h"

#include <algorithm>

namespace
{

using enum ColorizationMode;

// Shared by the four modes whose rows are value classes; this kind is what makes HasRange true for
// them.
constexpr ColorListLayout kClassRows{ColorListKind::ValueClasses, kTextColumnLowerLimit.number};
constexpr ColorListLayout kPartRows{ColorListKind::Numbers, kTextColumnNumber.number};
// Tools must be named as the row source, since a layout takes operations by default, as the next
// one does.
constexpr ColorListLayout kToolRows{ColorListKind::JobItems, kTextColumnTool.number, kTextColumnNumber.number,
                                    JobRowSource::Tools};
constexpr ColorListLayout kOperationRows{ColorListKind::JobItems, kTextColumnOperation.number,
                                         kTextColumnNumber.number};
// Modes with named rows have a scheme, but neither a range nor numbers as keys.
constexpr ColorListLayout kRemovedRows{ColorListKind::NamedRows, kTextRowRemovedMaterial.number};
constexpr ColorListLayout kGougeRows{ColorListKind::NamedRows, kTextRowGouge.number};

// clang-format off
constexpr ModeTraits kEntries[] = {
    //                                                                                    lengths stores shows  per length
    {None,              kTextColorizeNone,              ID_NO_ADJUSTMENT, std::nullopt,   false, false, false},
    {ToolNumber,        kTextColorizeToolNumber,        ID_RESET_COLORS,  kToolRows,      false, true,  false},
    {OperationNumber,   kTextColorizeOperationNumber,   ID_RESET_COLORS,  kOperationRows, false, true,  false},
    {Comparison,        kTextColorizeComparison,        ID_AUTO_ADJUST,   kClassRows,     false, false, true},
    {HeightChange,      kTextColorizeHeightChange,      ID_RESET_COLORS,  kClassRows,     true,  true,  true},
    {OrientationChange, kTextColorizeOrientationChange, ID_RESET_COLORS,  kClassRows,     false, true,  true,  true},
    {Length,            kTextColorizeLength,            ID_RESET_COLORS,  kClassRows,     true,  true,  true},
    {MarkParts,         kTextColorizeMarkParts,         ID_RESET_COLORS,  kPartRows,      false, false, true},
    {RemovedMaterial,   kTextColorizeRemovedMaterial,   ID_RESET_COLORS,  kRemovedRows,   false, true,  false},
    {GougeExcess,       kTextColorizeGougeExcess,       ID_NO_ADJUSTMENT, kGougeRows,     false, true,  false},
    {Textured,          kTextColorizeTextured,          ID_NO_ADJUSTMENT, std::nullopt,   false, false, false},
};
// clang-format on

} // namespace

std::span<const ModeTraits> GetModeEntries()
{
    return kEntries;
}

std::optional<int> FindDropDownIndex(ColorizationMode mode)
{
    // TexturedWithCollisions has no row of its own and is sought as Textured.
    const auto entry = std::ranges::find(kEntries, IsTextured(mode) ? Textured : mode, &ModeTraits::mode);
    return entry == std::end(kEntries) ? std::nullopt : std::optional(static_cast<int>(entry - kEntries));
}

const ModeTraits& GetModeTraits(ColorizationMode mode)
{
    // Index 0 is the row of None, which must stay first for unknown modes to get its traits.
    return kEntries[FindDropDownIndex(mode).value_or(0)];
}
