// The texts that the plug-in asks of the resource library. Their wording is the library's.
#pragma once

// Names a text by its section and its number there, and holds no wording itself. The section is a
// pointer that is not owned; the constants below point it at arrays that live as long as the
// program.
struct TextId
{
    const wchar_t* section;
    // Numbers are unique only within a section: 1 is the options title in one and a file type in
    // another.
    unsigned number;

    // The text that stands so many places further on in a run.
    constexpr TextId operator+(unsigned offset) const { return {section, number + offset}; }
};

// Many groups below draw on this section, and their numbers interleave. A new text needs a number
// that none of the groups uses, and that no run reaches by an offset, such as 50 or 100.
inline constexpr wchar_t kDialogsSection[] = L"VerifierDlgs";
// Holds the colour range grid's texts except its units, which come from the dialogs' section.
inline constexpr wchar_t kRangeGridSection[] = L"ColorSchemeAdjustDlg";
// Numbered in step with the tooltips' section: a command has the same number in both.
inline constexpr wchar_t kCommandsSection[] = L"VrfCommands";
inline constexpr wchar_t kToolTipsSection[] = L"ToolTips";
inline constexpr wchar_t kContextMenuSection[] = L"VrfContextMenu";
inline constexpr wchar_t kLabelsSection[] = L"VrfLabels";
inline constexpr wchar_t kProcessSection[] = L"VrfProcess";
inline constexpr wchar_t kFileDialogSection[] = L"VrfFileDialog";
// Only the text for an unavailable comparison is taken from here.
inline constexpr wchar_t kErrorsSection[] = L"ErrorMessages";

// Pane titles
inline constexpr TextId kTextOptionsTitle{kDialogsSection, 1};
inline constexpr TextId kTextMeasureTitle{kDialogsSection, 14};
inline constexpr TextId kTextColorizationTitle{kDialogsSection, 21};

// Options bar
inline constexpr TextId kTextAccuracy{kDialogsSection, 2};
// Low, medium and high are consecutive, so kTextAccuracyLow + 2 is the same text as
// kTextAccuracyHigh.
inline constexpr TextId kTextAccuracyLow{kDialogsSection, 3};
inline constexpr TextId kTextAccuracyMedium{kDialogsSection, 4};
inline constexpr TextId kTextAccuracyHigh{kDialogsSection, 5};
inline constexpr TextId kTextPrecision{kDialogsSection, 6};
inline constexpr TextId kTextDataModel{kDialogsSection, 7};
// The data models are no run: 63, 8 and 53. Name each one instead of adding an offset to the
// first.
inline constexpr TextId kTextDataModelAutomatic{kDialogsSection, 63};
inline constexpr TextId kTextDataModelThreeAxis{kDialogsSection, 8};
inline constexpr TextId kTextDataModelFiveAxis{kDialogsSection, 53};
inline constexpr TextId kTextCheck{kDialogsSection, 10};
inline constexpr TextId kTextFlute{kDialogsSection, 11};
// The shaft stands apart from the flute, arbor and holder, which have 11 to 13. Counting on from
// the flute would give the arbor.
inline constexpr TextId kTextShaft{kDialogsSection, 51};
inline constexpr TextId kTextArbor{kDialogsSection, 12};
inline constexpr TextId kTextHolder{kDialogsSection, 13};
// The four states follow a two-bit mask in which cutting adds 1 and checking adds 2. Ignored is 59
// + 0, and checked and cutting is 59 + 3 = 62.
inline constexpr TextId kTextToolPartIgnored{kDialogsSection, 59};
inline constexpr TextId kTextToolPartCuts{kDialogsSection, 60};
inline constexpr TextId kTextToolPartChecked{kDialogsSection, 61};
inline constexpr TextId kTextToolPartCheckedAndCuts{kDialogsSection, 62};

// Parameters dialog
inline constexpr TextId kTextParameters{kDialogsSection, 26};
inline constexpr TextId kTextSectionPlane{kDialogsSection, 31};
inline constexpr TextId kTextSectionEnable{kDialogsSection, 32};
inline constexpr TextId kTextSectionNormal{kDialogsSection, 33};
inline constexpr TextId kTextSectionShift{kDialogsSection, 34};
inline constexpr TextId kTextSaveResults{kDialogsSection, 35};
inline constexpr TextId kTextSaveAtToolChange{kDialogsSection, 36};
inline constexpr TextId kTextGougeExcessSettings{kDialogsSection, 37};
inline constexpr TextId kTextTargetOffset{kDialogsSection, 38};
inline constexpr TextId kTextThreshold{kDialogsSection, 39};
// Numbered far from the other gouge and excess settings, which are 37 to 39; 40 is not the next of
// them.
inline constexpr TextId kTextShowForUncut{kDialogsSection, 94};
inline constexpr TextId kTextCustomResolution{kDialogsSection, 128};
inline constexpr TextId kTextDefault{kDialogsSection, 130};
inline constexpr TextId kTextOk{kDialogsSection, 131};
inline constexpr TextId kTextCancel{kDialogsSection, 132};

// Save dialog
inline constexpr TextId kTextStlFiles{kFileDialogSection, 1};
// The file types come from a section of their own, where the numbering starts at 1 again.
inline constexpr TextId kTextNativeStockFiles{kFileDialogSection, 2};

// Colorization modes
inline constexpr TextId kTextColorizeNone{kDialogsSection, 22};
// The modes' numbers do not follow the order of this list, so a mode's position here cannot serve
// as an offset from kTextColorizeNone.
inline constexpr TextId kTextColorizeToolNumber{kDialogsSection, 52};
inline constexpr TextId kTextColorizeOperationNumber{kDialogsSection, 23};
inline constexpr TextId kTextColorizeComparison{kDialogsSection, 24};
inline constexpr TextId kTextColorizeHeightChange{kDialogsSection, 44};
inline constexpr TextId kTextColorizeOrientationChange{kDialogsSection, 45};
inline constexpr TextId kTextColorizeLength{kDialogsSection, 46};
inline constexpr TextId kTextColorizeMarkParts{kDialogsSection, 57};
inline constexpr TextId kTextColorizeRemovedMaterial{kDialogsSection, 95};
inline constexpr TextId kTextColorizeGougeExcess{kDialogsSection, 98};
inline constexpr TextId kTextColorizeTextured{kDialogsSection, 93};
inline constexpr TextId kTextSelectColorScheme{kDialogsSection, 25};
// The two messages about comparison come from different sections, so the number 6 of the next one
// has nothing to do with the dialogs' text 6, the precision.
inline constexpr TextId kTextNoComparisonWithChunks{kDialogsSection, 85};
inline constexpr TextId kTextComparisonUnavailable{kErrorsSection, 6};

// Colour list. It is given one text for a mode and counts on from it to further headers and rows.
inline constexpr TextId kTextColumnShow{kDialogsSection, 97};
// Directly before the limits in the section: + 1 gives the lower limit and + 2 the upper one.
inline constexpr TextId kTextColumnNumber{kDialogsSection, 48};
inline constexpr TextId kTextColumnLowerLimit{kDialogsSection, 49}; // + 1: the upper limit
// With the offset this gives 90 + 39 = 129, a number that has no name of its own here and must
// stay reserved for the column.
inline constexpr TextId kTextColumnOperation{kDialogsSection, 90};  // + kLegacyColumnOffset: its positions in the job
// The operations' header is 91 + 1 = 92, which likewise has no name here.
inline constexpr TextId kTextColumnTool{kDialogsSection, 91};       // + 1: its operations
// A run of one: 96 + 1 is already the header kTextColumnShow, so a second row would need a new
// number.
inline constexpr TextId kTextRowRemovedMaterial{kDialogsSection, 96};
// The rows take 99, 100 and 101. The next number, 102, is the selection mode for the part
// evaluation.
inline constexpr TextId kTextRowGouge{kDialogsSection, 99}; // + 1: within tolerance, + 2: excess
// Fits kTextColumnOperation alone. Added to another header it would give an unrelated text, such
// as 91 + 39 = 130, the caption kTextDefault.
inline constexpr unsigned kLegacyColumnOffset = 39;
inline constexpr int kRemovedMaterialRowCount = 1;
// Has to match the length of the run that starts at kTextRowGouge: offsets 0 to 2 are valid.
inline constexpr int kGougeExcessRowCount = 3;

// Colour range grid
inline constexpr TextId kTextRangeType{kRangeGridSection, 13};
// The range types are consecutive, from 14 for automatic to 16 for gouge and excess.
inline constexpr TextId kTextRangeAutomatic{kRangeGridSection, 14};
inline constexpr TextId kTextRangeUserDefined{kRangeGridSection, 15};
inline constexpr TextId kTextRangeGougeExcess{kRangeGridSection, 16};
inline constexpr TextId kTextRangeOffset{kRangeGridSection, 5};
inline constexpr TextId kTextRangeLimits{kRangeGridSection, 2};
// Takes the place of 2 in a grid with an offset; the two headings are not neighbours in the
// section.
inline constexpr TextId kTextRangeLimitsWithOffset{kRangeGridSection, 6};
inline constexpr TextId kTextRangeMinimum{kRangeGridSection, 3};
inline constexpr TextId kTextRangeMaximum{kRangeGridSection, 4};
inline constexpr TextId kTextRangeColorCount{kRangeGridSection, 12};
// The units come in pairs, metric first and inch one further on: 86 and 87 for lengths, 88 and 89
// for orientations.
inline constexpr TextId kTextLengthUnitMetric{kDialogsSection, 86};
inline constexpr TextId kTextLengthUnitInch{kDialogsSection, 87};
inline constexpr TextId kTextOrientationUnitMetric{kDialogsSection, 88};
inline constexpr TextId kTextOrientationUnitInch{kDialogsSection, 89};

// Selection modes
inline constexpr TextId kTextSelectPoint{kDialogsSection, 16};
// The modes are scattered over the section, from 16 to 102, and even "none" is 18 and not the
// first. Each needs its own constant.
inline constexpr TextId kTextSelectDistance{kDialogsSection, 17};
inline constexpr TextId kTextSelectZoom{kDialogsSection, 47};
inline constexpr TextId kTextSelectChunkDetection{kDialogsSection, 55};
inline constexpr TextId kTextSelectChunkRemoval{kDialogsSection, 56};
inline constexpr TextId kTextSelectPartPoints{kDialogsSection, 83};
inline constexpr TextId kTextSelectPartEvaluation{kDialogsSection, 102};
inline constexpr TextId kTextSelectNone{kDialogsSection, 18};
// A message rather than a mode, although its number follows that of the part points.
inline constexpr TextId kTextNoPartPointsWithComparison{kDialogsSection, 84};

// Columns of the point, part and distance lists
inline constexpr TextId kTextColumnX{kDialogsSection, 103};
inline constexpr TextId kTextColumnY{kDialogsSection, 104};
inline constexpr TextId kTextColumnZ{kDialogsSection, 105};
inline constexpr TextId kTextColumnValue{kDialogsSection, 19};
// The start has 106 to 108 and the end 109 to 111, so an end column is its start column + 3. The
// distance, 20, lies outside this run.
inline constexpr TextId kTextColumnStartX{kDialogsSection, 106};
inline constexpr TextId kTextColumnStartY{kDialogsSection, 107};
inline constexpr TextId kTextColumnStartZ{kDialogsSection, 108};
inline constexpr TextId kTextColumnDistance{kDialogsSection, 20};
inline constexpr TextId kTextColumnEndX{kDialogsSection, 109};
inline constexpr TextId kTextColumnEndY{kDialogsSection, 110};
inline constexpr TextId kTextColumnEndZ{kDialogsSection, 111};
// The angles are a run in the order X, Y, Z, like the coordinates.
inline constexpr TextId kTextColumnAngleX{kDialogsSection, 133};
inline constexpr TextId kTextColumnAngleY{kDialogsSection, 134};
inline constexpr TextId kTextColumnAngleZ{kDialogsSection, 135};

// The zoom hint reads: start, keys, middle, keys, end. The keys are the modifiers and then the key's name.
inline constexpr TextId kTextHintStart{kDialogsSection, 58};
// The pieces of the hint are no run: 58 + 1 is a tool part's state, not the middle.
inline constexpr TextId kTextHintMiddle{kDialogsSection, 64};
inline constexpr TextId kTextHintEnd{kDialogsSection, 65};
inline constexpr TextId kTextHintNoKey{kDialogsSection, 66};
// The masks 0 to 7 take 67 to 74. Ctrl and Alt together are 2 + 4 = 6, hence 73. Mask 0 has a text
// as well, so the sum can be formed without testing for modifiers first.
inline constexpr TextId kTextModifiers{kDialogsSection, 67}; // + the mask of Shift 1, Ctrl 2 and Alt 4
// Starts right after the last modifier text, 67 + 7 = 74. A mask with a further bit would run into
// the mouse texts.
inline constexpr TextId kTextMouseRight{kDialogsSection, 75};
inline constexpr TextId kTextMouseLeft{kDialogsSection, 76};
inline constexpr TextId kTextMouseMiddle{kDialogsSection, 77};
inline constexpr TextId kTextMouseWheel{kDialogsSection, 78};
inline constexpr TextId kTextMouseLeftDouble{kDialogsSection, 79};
inline constexpr TextId kTextMouseLeftAndRight{kDialogsSection, 80};

// Evaluation list and grid
inline constexpr TextId kTextColumnSelect{kDialogsSection, 125};
inline constexpr TextId kTextColumnPartId{kDialogsSection, 126};
inline constexpr TextId kTextColumnPartNote{kDialogsSection, 127};
inline constexpr TextId kTextEvaluationProperty{kDialogsSection, 112};
// Property, value and result are consecutive.
inline constexpr TextId kTextEvaluationValue{kDialogsSection, 113};
inline constexpr TextId kTextEvaluationResult{kDialogsSection, 114};
inline constexpr TextId kTextEvaluationDirection{kDialogsSection, 115};
inline constexpr TextId kTextEvaluationTilt{kDialogsSection, 116};
inline constexpr TextId kTextEvaluationFirstAngle{kDialogsSection, 117};
inline constexpr TextId kTextEvaluationSecondAngle{kDialogsSection, 118};
// Takes 119 to 124, with the negative axes 3 places after the positive ones: -X is 119 + 3 = 122.
// The next number, 125, is already a column header.
inline constexpr TextId kTextFirstAxis{kDialogsSection, 119}; // the first of +X, +Y, +Z, -X, -Y, -Z

// Progress dialog
inline constexpr TextId kTextIncreasingZoom{kDialogsSection, 81};
// The zoom messages come from the dialogs' section, the rest of this group from the process
// section.
inline constexpr TextId kTextDecreasingZoom{kDialogsSection, 82};
inline constexpr TextId kTextRefreshMessage{kProcessSection, 1};
inline constexpr TextId kTextMarkingParts{kProcessSection, 3};
inline constexpr TextId kTextRefreshCaption{kProcessSection, 4};
inline constexpr TextId kTextSelectingMode{kProcessSection, 7};
inline constexpr TextId kTextQualityDrawFinishing{kProcessSection, 8};
inline constexpr TextId kTextQualityDrawRefining{kProcessSection, 9};

// Labels in the 3D view: Boost.Format texts, one for each line.
inline constexpr TextId kTextLabelGouge{kLabelsSection, 1}; // the first of kLabelFormatCount
// By default Boost.Format throws when it is given more or fewer arguments than a text has
// placeholders, so the code that fills a label must agree with the library's wording.
inline constexpr TextId kTextLabelExcess{kLabelsSection, 2};
inline constexpr TextId kTextLabelPoint{kLabelsSection, 3};
inline constexpr TextId kTextLabelPosition{kLabelsSection, 4};
inline constexpr TextId kTextLabelDeviation{kLabelsSection, 5};
inline constexpr TextId kTextLabelDeviationBeforeOffset{kLabelsSection, 6};
inline constexpr TextId kTextLabelDeviationAfterOffset{kLabelsSection, 7};
inline constexpr TextId kTextLabelMarkedPart{kLabelsSection, 8};
inline constexpr TextId kTextLabelOperation{kLabelsSection, 9};
inline constexpr TextId kTextLabelTool{kLabelsSection, 10};
// 11 and 12 have no constant here but lie within the run of formats, so an index counted from
// kTextLabelGouge must skip over them: the distance is at + 12, not + 10.
inline constexpr TextId kTextLabelDistance{kLabelsSection, 13};
inline constexpr TextId kTextLabelIndex{kLabelsSection, 14};
inline constexpr TextId kTextLabelUnitMetric{kLabelsSection, 15};
inline constexpr TextId kTextLabelUnitInch{kLabelsSection, 16};
// The length of the run 1 to 16, not the number of constants above, which is 14. A label with a
// higher number needs a larger count.
inline constexpr unsigned kLabelFormatCount = 16;

// Context menus
inline constexpr TextId kTextRemoveSelectedPoints{kContextMenuSection, 1}; // also for the part points
inline constexpr TextId kTextRemoveAllPoints{kContextMenuSection, 2};
// Selected and all are neighbours, as for the points: 1 and 2 there, 3 and 4 here.
inline constexpr TextId kTextRemoveSelectedDistances{kContextMenuSection, 3};
inline constexpr TextId kTextRemoveAllDistances{kContextMenuSection, 4};
inline constexpr TextId kTextInsertColorAbove{kContextMenuSection, 5};
inline constexpr TextId kTextInsertColorBelow{kContextMenuSection, 6};
inline constexpr TextId kTextRemoveSelectedColors{kContextMenuSection, 7};
inline constexpr TextId kTextResetRange{kContextMenuSection, 8};

// Command captions. The two drop-downs share "Mode".
inline constexpr TextId kCaptionRefreshScene{kCommandsSection, 1};
// Numbers are skipped here, as 2 is, and the tooltips skip the same ones.
inline constexpr TextId kCaptionSaveStock{kCommandsSection, 3};
inline constexpr TextId kCaptionParameters{kCommandsSection, 4};
inline constexpr TextId kCaptionAutoAdjust{kCommandsSection, 8};
inline constexpr TextId kCaptionMode{kCommandsSection, 9};
inline constexpr TextId kCaptionIncreaseZoom{kCommandsSection, 10};
inline constexpr TextId kCaptionDecreaseZoom{kCommandsSection, 11};
inline constexpr TextId kCaptionChunkAction{kCommandsSection, 14};
inline constexpr TextId kCaptionShowCollisions{kCommandsSection, 15};
inline constexpr TextId kCaptionResetColors{kCommandsSection, 16};
inline constexpr TextId kCaptionNoAdjustment{kCommandsSection, 17};
inline constexpr TextId kCaptionFluteColor{kCommandsSection, 18};
inline constexpr TextId kCaptionApplyEvaluation{kCommandsSection, 19};
inline constexpr TextId kCaptionRemoveEvaluatedPart{kCommandsSection, 20};
// The panes' commands are consecutive in the order options, colorization, measure.
inline constexpr TextId kCaptionOptionsPane{kCommandsSection, 21};
inline constexpr TextId kCaptionColorizationPane{kCommandsSection, 22};
inline constexpr TextId kCaptionMeasurePane{kCommandsSection, 23};
inline constexpr TextId kCaptionChunkDetection{kCommandsSection, 24};

// Command tooltips
inline constexpr TextId kToolTipRefreshScene{kToolTipsSection, 1};
// The number is the caption's, 3 in both sections. A command whose number changes needs the change
// in both lists, or it shows the tooltip of another.
inline constexpr TextId kToolTipSaveStock{kToolTipsSection, 3};
inline constexpr TextId kToolTipParameters{kToolTipsSection, 4};
inline constexpr TextId kToolTipAutoAdjust{kToolTipsSection, 8};
inline constexpr TextId kToolTipMode{kToolTipsSection, 9};
inline constexpr TextId kToolTipIncreaseZoom{kToolTipsSection, 10};
inline constexpr TextId kToolTipDecreaseZoom{kToolTipsSection, 11};
inline constexpr TextId kToolTipChunkAction{kToolTipsSection, 14};
inline constexpr TextId kToolTipShowCollisions{kToolTipsSection, 15};
inline constexpr TextId kToolTipResetColors{kToolTipsSection, 16};
inline constexpr TextId kToolTipNoAdjustment{kToolTipsSection, 17};
inline constexpr TextId kToolTipFluteColor{kToolTipsSection, 18};
inline constexpr TextId kToolTipApplyEvaluation{kToolTipsSection, 19};
inline constexpr TextId kToolTipRemoveEvaluatedPart{kToolTipsSection, 20};
inline constexpr TextId kToolTipOptionsPane{kToolTipsSection, 21};
inline constexpr TextId kToolTipColorizationPane{kToolTipsSection, 22};
inline constexpr TextId kToolTipMeasurePane{kToolTipsSection, 23};
inline constexpr TextId kToolTipChunkDetection{kToolTipsSection, 24};
