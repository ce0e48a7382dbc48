# Which drawing stands for which command, and which commands make up each toolbar. RenderImages.cmake reads this.
#
# A drawing is icons/<file>.svg, on a grid of 16 by 16, with currentColor for the ink that turns light on a dark
# background. It is rendered to the ids that ResourceIds.h gives under IMAGES_<name> and IDP_<name>, and their _ALT.
# A third column names the drawing of the disabled images. A button on a badge takes the plain one's: greyed, the badge
# would be a blank square.

#    name                  file                disabled
icon(SAVE_STOCK            SaveStock)
icon(PARAMETERS            Parameters)

icon(COLORIZATION_MODE     ColorizationMode)
icon(REFRESH_SCENE         RefreshScene)
icon(REFRESH_NEEDED        RefreshNeeded       RefreshScene)
icon(AUTO_ADJUST           AutoAdjust)
icon(RESET_COLORS          ResetColors)
icon(NO_ADJUSTMENT         NoAdjustment)
icon(SHOW_COLLISIONS       ShowCollisions)
icon(FLUTE_COLOR           FluteColor)

icon(SELECTION_MODE        SelectionMode)
icon(INCREASE_ZOOM         IncreaseZoom)
icon(DECREASE_ZOOM         DecreaseZoom)
icon(CHUNK_ACTION          ChunkAction)
icon(CHUNK_ACTION_NEEDED   ChunkActionNeeded   ChunkAction)
icon(APPLY_EVALUATION      ApplyEvaluation)
icon(REMOVE_EVALUATED_PART RemoveEvaluatedPart)
icon(CHUNK_DETECTION       ChunkDetection)

icon(OPTIONS_PANE          OptionsPane)
icon(COLORIZATION_PANE     ColorizationPane)
icon(MEASURE_PANE          MeasurePane)

# IDR_<toolbar>_TOOLBAR_16 and _24, with a button for each ID_<name>.
toolbar(MAIN         OPTIONS_PANE COLORIZATION_PANE MEASURE_PANE)
toolbar(OPTIONS      SAVE_STOCK PARAMETERS)
toolbar(COLORIZATION COLORIZATION_MODE REFRESH_SCENE AUTO_ADJUST RESET_COLORS NO_ADJUSTMENT SHOW_COLLISIONS FLUTE_COLOR)
toolbar(MEASURE      SELECTION_MODE INCREASE_ZOOM DECREASE_ZOOM CHUNK_ACTION APPLY_EVALUATION REMOVE_EVALUATED_PART
                     CHUNK_DETECTION)
