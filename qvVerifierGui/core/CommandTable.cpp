/*
 * Maps command ids to their texts and images, and menu positions to menu texts. Every lookup by
 * command id goes through FindCommand, which tries the pane ids first and then searches the table;
 * the caption and tool tip functions take a text number from the row and turn it into a string. An
 * unknown id or a position past the end gives an empty string, kNoCommandText or kNoImage, not an
 * error. RegisterImageSets stands apart: it stores the sets it gets from the GUI service in shared
 * variables.
 */
#include "qvVerifierGui/core/CommandTable.h"

#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/Panes.h"
#include "qvVerifierGui/resources/ResourceIds.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace
{

struct Command
{
    UINT id;
    TextId caption;
    TextId toolTip;
    qvKeltImageIds images;
    // Empty for a command with a single look, such as ID_SELECTION_MODE; CommandImageIds then
    // falls back to `images`.
    std::optional<qvKeltImageIds> alternativeImages = std::nullopt;
};

// clang-format off
constexpr Command CommandTable[] = {
    {ID_SAVE_STOCK, kCaptionSaveStock, kToolTipSaveStock,
     {IMAGES_SAVE_STOCK}, {{IMAGES_SAVE_STOCK_ALT}}},
    {ID_PARAMETERS, kCaptionParameters, kToolTipParameters,
     {IMAGES_PARAMETERS}, {{IMAGES_PARAMETERS_ALT}}},
    {ID_INCREASE_ZOOM, kCaptionIncreaseZoom, kToolTipIncreaseZoom,
     {IMAGES_INCREASE_ZOOM}, {{IMAGES_INCREASE_ZOOM_ALT}}},
    {ID_DECREASE_ZOOM, kCaptionDecreaseZoom, kToolTipDecreaseZoom,
     {IMAGES_DECREASE_ZOOM}, {{IMAGES_DECREASE_ZOOM_ALT}}},
    {ID_SELECTION_MODE, kCaptionMode, kToolTipMode,
     {IMAGES_SELECTION_MODE}},
    {ID_REFRESH_SCENE, kCaptionRefreshScene, kToolTipRefreshScene,
     {IMAGES_REFRESH_SCENE}, {{IMAGES_REFRESH_SCENE_ALT}}},
    {ID_COLORIZATION_MODE, kCaptionMode, kToolTipMode,
     {IMAGES_COLORIZATION_MODE}},
    {ID_AUTO_ADJUST, kCaptionAutoAdjust, kToolTipAutoAdjust,
     {IMAGES_AUTO_ADJUST}, {{IMAGES_AUTO_ADJUST_ALT}}},
    {ID_CHUNK_ACTION, kCaptionChunkAction, kToolTipChunkAction,
     {IMAGES_CHUNK_ACTION}, {{IMAGES_CHUNK_ACTION_ALT}}},
    {ID_SHOW_COLLISIONS, kCaptionShowCollisions, kToolTipShowCollisions,
     {IMAGES_SHOW_COLLISIONS}},
    {ID_RESET_COLORS, kCaptionResetColors, kToolTipResetColors,
     {IMAGES_RESET_COLORS}, {{IMAGES_RESET_COLORS_ALT}}},
    {ID_NO_ADJUSTMENT, kCaptionNoAdjustment, kToolTipNoAdjustment,
     {IMAGES_NO_ADJUSTMENT}, {{IMAGES_NO_ADJUSTMENT_ALT}}},
    {ID_FLUTE_COLOR, kCaptionFluteColor, kToolTipFluteColor,
     {IMAGES_FLUTE_COLOR}, {{IMAGES_FLUTE_COLOR_ALT}}},
    {ID_APPLY_EVALUATION, kCaptionApplyEvaluation, kToolTipApplyEvaluation,
     {IMAGES_APPLY_EVALUATION}, {{IMAGES_APPLY_EVALUATION_ALT}}},
    {ID_REMOVE_EVALUATED_PART, kCaptionRemoveEvaluatedPart, kToolTipRemoveEvaluatedPart,
     {IMAGES_REMOVE_EVALUATED_PART}, {{IMAGES_REMOVE_EVALUATED_PART_ALT}}},
    {ID_CHUNK_DETECTION, kCaptionChunkDetection, kToolTipChunkDetection,
     {IMAGES_CHUNK_DETECTION}},
};
// clang-format on

// By PaneKind. The panes of all instances share these rows.
constexpr Command PaneCommandTable[] = {
    {ID_OPTIONS_PANE, kCaptionOptionsPane, kToolTipOptionsPane, {IMAGES_OPTIONS_PANE}},
    {ID_COLORIZATION_PANE, kCaptionColorizationPane, kToolTipColorizationPane, {IMAGES_COLORIZATION_PANE}},
    {ID_MEASURE_PANE, kCaptionMeasurePane, kToolTipMeasurePane, {IMAGES_MEASURE_PANE}},
};

const Command* FindCommand(UINT id)
{
    // The kind is used directly as the row index, so the rows must stay in the order of PaneKind
    // and a new kind needs a row at its own position.
    if (const auto pane = PaneCommand::FromId(id))
        return &PaneCommandTable[static_cast<int>(pane->kind)];
    // A linear search by id, in which the first match wins. Captions would not do as a key,
    // because the selection and colorization modes share theirs. The pointer refers to a constant
    // table and stays valid.
    const auto found = std::ranges::find(CommandTable, id, &Command::id);
    return found == std::end(CommandTable) ? nullptr : found;
}

// The member pointer selects the caption or the tool tip, so both kinds of text share one lookup
// and one answer for unknown ids.
int FindTextNumber(int commandId, TextId Command::*text)
{
    const Command* command = FindCommand(static_cast<UINT>(commandId));
    return command ? static_cast<int>((command->*text).number) : kNoCommandText;
}

misc::qvstring GetCommandText(int number, const wchar_t* section)
{
    // The marker for a missing command has to be caught here, before it is looked up as if it were
    // a text number.
    return number == kNoCommandText ? misc::qvstring() : ResourceTextOrFallback(number, section);
}

misc::qvstring GetMenuText(UINT itemIndex, std::initializer_list<TextId> items)
{
    // The position in the list is the menu index. UINT has no negative values, so the one
    // comparison covers every bad index: with four items, 3 gives the last text and 4 an empty
    // string.
    return itemIndex < items.size() ? ResourceTextOrFallback(items.begin()[itemIndex]) : misc::qvstring();
}

} // namespace

int CommandCaptionId(int commandId)
{
    return FindTextNumber(commandId, &Command::caption);
}

int CommandToolTipId(int commandId)
{
    return FindTextNumber(commandId, &Command::toolTip);
}

misc::qvstring CommandCaption(UINT commandId)
{
    return GetCommandText(CommandCaptionId(static_cast<int>(commandId)), kCommandsSection);
}

misc::qvstring CommandToolTip(UINT commandId)
{
    return GetCommandText(CommandToolTipId(static_cast<int>(commandId)), kToolTipsSection);
}

void CommandImageIds(UINT commandId, bool alternative, qvKeltImageIds& ids)
{
    if (const Command* command = FindCommand(commandId))
    {
        // Asking for the alternative of a command that has none gives its normal images, so
        // callers need not know which commands have two looks.
        ids = alternative ? command->alternativeImages.value_or(command->images) : command->images;
        return;
    }
    // Both sizes are overwritten for an unknown id too, so nothing the caller had in them before
    // is taken for a result.
    ids.size16.fill(kNoImage);
    ids.size24.fill(kNoImage);
}

misc::qvstring ColorListMenuText(UINT itemIndex)
{
    // The order here must match the order of the menu entries: index 2, for instance, gives
    // kTextRemoveSelectedColors.
    return GetMenuText(itemIndex,
                       {kTextInsertColorAbove, kTextInsertColorBelow, kTextRemoveSelectedColors, kTextResetRange});
}

misc::qvstring PointListMenuText(UINT itemIndex)
{
    return GetMenuText(itemIndex, {kTextRemoveSelectedPoints, kTextRemoveAllPoints});
}

misc::qvstring DistanceListMenuText(UINT itemIndex)
{
    return GetMenuText(itemIndex, {kTextRemoveSelectedDistances, kTextRemoveAllDistances});
}

misc::qvstring PartListMenuText(UINT itemIndex)
{
    // Shares the texts of the point list, so a change to the entries or their order there changes
    // this menu as well.
    return PointListMenuText(itemIndex);
}

void RegisterImageSets(qvIKeltGuiService& guiService)
{
    // The first two sets use the same image pairs as the table rows of ID_REFRESH_SCENE and
    // ID_CHUNK_ACTION and must be kept in step with them. The other two pairs appear in no row and
    // are reached only through these variables.
    RefreshImageSet = guiService.RegisterImageSet({IMAGES_REFRESH_SCENE, IMAGES_REFRESH_SCENE_ALT});
    ChunkImageSet = guiService.RegisterImageSet({IMAGES_CHUNK_ACTION, IMAGES_CHUNK_ACTION_ALT});
    RefreshNeededImageSet = guiService.RegisterImageSet({IMAGES_REFRESH_NEEDED, IMAGES_REFRESH_NEEDED_ALT});
    ChunkAltImageSet = guiService.RegisterImageSet({IMAGES_CHUNK_ACTION_NEEDED, IMAGES_CHUNK_ACTION_NEEDED_ALT});
}
