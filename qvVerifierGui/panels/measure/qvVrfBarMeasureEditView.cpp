/*
 * Builds and reads a small two-column grid, with labels on the left and values on the right.
 * FillEvaluationGrid lays it out and has to come first, since the getters and ShowResult address
 * fixed cells of that layout. The axis and the two angles are cells that the user sets and the
 * getters read on demand, while ShowResult writes the result and the axis back. Enabling and
 * disabling switch the window and its text colour together.
 */
#include "qvVerifierGui/panels/measure/qvVrfBarMeasureEditView.h"

#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/panels/measure/PartEvaluation.h"

namespace
{

enum Row
{
    kHeaderRow,
    kResultRow,
    kAxisRow,
    kTiltHeaderRow,
    kTiltRow,
    kTurnRow,
    kRowCount
};

enum Column
{
    kLabelColumn,
    kValueColumn,
    kColumnCount
};

// It's indexed by Row, so a new row needs its label at the same position.
constexpr TextId kRowLabels[kRowCount] = {kTextEvaluationProperty,   kTextEvaluationResult,
                                          kTextEvaluationDirection,  kTextEvaluationTilt,
                                          kTextEvaluationFirstAngle, kTextEvaluationSecondAngle};

constexpr std::pair<Row, COLORREF> kShadedRows[] = {
    {kHeaderRow, RGB(0xDC, 0xDC, 0xDC)}, {kResultRow, kGridLabelColor}, {kTiltHeaderRow, kGridLabelColor}};

constexpr COLORREF kDisabledTextColor = RGB(0xA2, 0xA2, 0xA2);

// The value column has room for this.
constexpr char kAllAxes[] = "+X,+Y,+Z,-X,-Y,-Z";

} // namespace

const CRuntimeClass qvVrfBarMeasureEditView::kRuntimeClass{"qvVrfBarMeasureEditView", &CView::kRuntimeClass,
                                                           CRuntimeClass::Make<qvVrfBarMeasureEditView>};

void qvVrfBarMeasureEditView::FillEvaluationGrid(bool redraw)
{
    qvIKeltGrid& grid = GetGrid();
    grid.Reset(redraw);
    AddLockedCells(kRowCount, kColumnCount);

    for (int row = 0; row < kRowCount; ++row)
        grid.SetCellText(row, kLabelColumn, GetGUIText(kRowLabels[row]));
    grid.SetCellText(kHeaderRow, kValueColumn, GetGUIText(kTextEvaluationValue));
    for (const auto& [row, color] : kShadedRows)
    {
        grid.SetCellBackColour(row, kLabelColumn, color);
        grid.SetCellBackColour(row, kValueColumn, color);
    }

    // Only the two angle cells are opened for typing; the axis is picked from a list of choices.
    grid.SetCellEditable(kTiltRow, kValueColumn, true);
    grid.SetCellEditable(kTurnRow, kValueColumn, true);
    std::vector<misc::qvstring> axisNames;
    // The axis names come from consecutive text ids starting at kTextFirstAxis, in the order of
    // kEvaluationAxes. Axis 2, for example, uses kTextFirstAxis + 2, so the ids and that table
    // must stay in step.
    for (unsigned axis = 0; axis < kEvaluationAxes.size(); ++axis)
        axisNames.push_back(GetGUIText(kTextFirstAxis + axis));
    grid.SetCellChoices(kAxisRow, kValueColumn, axisNames);

    const int width = TextExtent(ClientDC(Handle()), kAllAxes).cx;
    grid.SetColumnWidth(kValueColumn, width);
    grid.SetColumnOption(kValueColumn, true);
}

// Refilling the part list and unticking a row both lead here, so a grid that is already disabled
// is left alone and not recoloured.
void qvVrfBarMeasureEditView::DisableGrid()
{
    if (!IsWindowEnabled())
        return;
    EnableWindow(false);
    SetGridTextColor(kDisabledTextColor);
}

void qvVrfBarMeasureEditView::EnableGrid()
{
    EnableWindow(true);
    SetGridTextColor(kGridDefaultColour);
}

// Only the second of the six colours differs; the others are passed as the default.
void qvVrfBarMeasureEditView::SetGridTextColor(COLORREF color)
{
    GetGrid().SetColours(kGridDefaultColour, color, kGridDefaultColour, kGridDefaultColour, kGridDefaultColour,
                         kGridDefaultColour);
}

misc::qvstring qvVrfBarMeasureEditView::GetAxisName() const
{
    return GetCellText({kAxisRow, kValueColumn});
}

double qvVrfBarMeasureEditView::GetTilt() const
{
    return ParseAngle(GetCellText({kTiltRow, kValueColumn}));
}

double qvVrfBarMeasureEditView::GetTurn() const
{
    return ParseAngle(GetCellText({kTurnRow, kValueColumn}));
}

// It overwrites the axis cell too, so the next GetAxisName returns the name written here and not
// the user's earlier choice.
void qvVrfBarMeasureEditView::ShowResult(const misc::qvstring& freeDirections, const misc::qvstring& axisName)
{
    GetGrid().SetCellText(kResultRow, kValueColumn, freeDirections);
    GetGrid().SetCellText(kAxisRow, kValueColumn, axisName);
    RedrawWindow();
}
