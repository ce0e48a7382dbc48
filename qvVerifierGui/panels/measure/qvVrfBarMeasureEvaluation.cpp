// The part evaluation: along which directions a loose part can be taken out of the stock. The host does the tests.
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"

#include "platform/host_api/qvQuorvexColorScheme.h"
#include "platform/host_api/qvQuorvexFacade.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "platform/host_api/qvQuorvexView.h"
#include "platform/windowing/Feedback.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/core/Scopes.h"
#include "qvVerifierGui/panels/measure/PartEvaluation.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasureEditView.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasureList.h"

#include <algorithm>

// The part colouring comes on first, then the list takes over that scheme's colours, and only then
// are the rows made, because RefillPartList takes each row's colour from the list's entries. The
// grid is built before the refill, which disables it until a part is ticked.
void qvVrfBarMeasure::ActivateEvaluationMode()
{
    GetController()->SetColorizationMode(ColorizationMode::MarkParts);
    if (qvQuorvexFacade* facade = GetController()->GetHostFacade())
        facade->GetViewService().EnableWorkAreaFocus(true);
    GetController()->UpdateChunkDetectionHandler();

    LoadPartColors();
    GetMeasureList().GetColorList().SetReadOnly(true);
    GetEditView().FillEvaluationGrid(true);
    RefillPartList();
}

void qvVrfBarMeasure::LoadPartColors()
{
    qvQuorvexColorScheme* scheme = GetController()->RequireVerifier().GetColorScheme(ColorizationMode::MarkParts);
    GetMeasureList().GetColorList().SetColorScheme(scheme, true);
}

// The new colours are loaded before the refill so that the rows are made with them. The evaluation
// is reset as well, since the refill unticks its part.
void qvVrfBarMeasure::RefreshEvaluationScheme()
{
    LoadPartColors();
    ResetEvaluation();
    RefillPartList();
}

// Ends with no row ticked, and so with the grid disabled.
void qvVrfBarMeasure::RefillPartList()
{
    qvVrfBarMeasureList& dialog = GetMeasureList();
    qvVrfBarMeasureColorListCtrl& list = dialog.GetColorList();
    // Deleting and adding rows makes the list report item changes. Unsuppressed, they could reach
    // OnRowUnchecked and reset the evaluation while the list is half built.
    dialog.SetSuppressItemChange(true);
    const ScopeExit listenAgain([&] { dialog.SetSuppressItemChange(false); });
    list.DeleteAllItems();
    GetEditView().DisableGrid();

    qvQuorvexVerifier& verifier = GetController()->RequireVerifier();
    // Rows are added in the order of m_partIds, so row n shows m_partIds[n]. GetSelectedPartId and
    // PickPart rely on that.
    verifier.GetPartIds(m_partIds);
    const qvQuorvexColorScheme* scheme = verifier.GetColorScheme(ColorizationMode::MarkParts);
    // Without a scheme the count is 0, and PartColor has to give a colour without any entries.
    const int colorCount = scheme ? scheme->GetEntryCount() : 0;
    for (const std::int32_t id : m_partIds)
    {
        const int row = list.InsertItem(list.GetItemCount(), "");
        list.SetPartRow(row, PartColor(list.GetEntries(), colorCount, id), std::to_string(id), " - ");
        list.EnsureVisible(row);
    }
    m_pendingEvaluation = kNoPart;
}

// It has the host undo the evaluation and forgets the pending part. Without a view it does
// nothing, and m_pendingEvaluation keeps its value.
void qvVrfBarMeasure::ResetEvaluation()
{
    qvVerifierGUIController& controller = *GetController();
    if (!controller.GetView())
        return;
    controller.ZoomOut();
    // While this is set, OnChunksDetected doesn't refill the part list. The old value returns when
    // the method ends.
    const ScopedValue resetting(m_resettingEvaluation, true);
    if (qvQuorvexFacade* facade = controller.GetHostFacade())
        facade->GetVerificationService().ResetPartEvaluation(controller.GetInstanceIndex());
    m_pendingEvaluation = kNoPart;
}

// It does nothing unless an evaluation is pending. The refill then forgets the part and unticks
// its row without calling ResetEvaluation, because item changes are suppressed during it.
void qvVrfBarMeasure::EndPendingEvaluation()
{
    if (m_pendingEvaluation == kNoPart)
        return;
    RefillPartList();
    // What was under way worked on the stock as it was.
    m_evaluationBusy = m_resettingEvaluation = false;
}

void qvVrfBarMeasure::RedrawEditView()
{
    if (m_editView)
        m_editView->RedrawWindow();
}

// A click on a part ticks its row, and the list's change report then starts the evaluation. With
// m_partIds {4, 7, 9}, a click on part 7 ticks row 1. An id that isn't listed does nothing.
void qvVrfBarMeasure::PickPart(int x, int y, std::int32_t partId)
{
    if (m_pendingEvaluation != kNoPart && !m_evaluationPickStarted)
    {
        // A part may be out of its place, so the click is repeated once all are back. That pick comes here again.
        ResetEvaluation();
        RefillPartList();
        // While this is set, the repeated pick goes to the second branch and isn't repeated once
        // more.
        const ScopedValue picking(m_evaluationPickStarted, true);
        GetController()->RequireHostFacade().PickStockPoint({static_cast<double>(x), static_cast<double>(y)});
    }
    else if (const auto found = std::ranges::find(m_partIds, partId); found != m_partIds.end())
        GetMeasureList().GetColorList().SetCheck(static_cast<int>(found - m_partIds.begin()), true);
}

// GetCheckedRow counts from 1, so a result of 3 means m_partIds[2], and 0 means no part. The upper
// bound guards against a row beyond the ids.
std::int32_t qvVrfBarMeasure::GetSelectedPartId() const
{
    const int row = GetMeasureList().GetCheckedRow();
    return row > 0 && row <= std::ssize(m_partIds) ? m_partIds[row - 1] : kNoPart;
}

// It evaluates the ticked part, and does nothing without one. testAxes tries the main axes,
// testTilted the direction with the grid's angles; apply then carries out the grid's direction,
// and reset first drops what an earlier evaluation has left.
void qvVrfBarMeasure::EvaluatePart(bool testAxes, bool testTilted, bool apply, bool reset)
{
    const std::int32_t partId = GetSelectedPartId();
    if (partId == kNoPart)
        return;
    GetController()->ZoomOut();
    if (GetController()->RequireView().GetMachineKind() != MachineKind::ThreePlusTwoAxis)
    {
        ShowWarning(L"Chunk removal mode not supported in 3-axis mode. Please switch to 5-axis mode.");
        // The refill unticks the row, so the list doesn't show a part as being evaluated.
        RefillPartList();
        return;
    }

    const ScopedValue busy(m_evaluationBusy, true);
    // The two texts outlive a call, so they must be emptied for a new part; otherwise its result
    // would include directions of the previous one.
    if (reset)
    {
        ResetEvaluation();
        m_axisDirectionsText = m_angledDirectionText = misc::qvstring();
    }
    // This has to follow ResetEvaluation, which sets it to kNoPart.
    m_pendingEvaluation = partId;
    const Point direction = FindFreeDirections(partId, testAxes, testTilted);
    if (apply)
        TestDirection(partId, direction, true);
    else
        GetController()->RedrawView();
}

// Shows what the tests find, and returns the direction that the grid had asked for.
qvVrfBarMeasure::Point qvVrfBarMeasure::FindFreeDirections(std::int32_t partId, bool testAxes, bool testTilted)
{
    const WaitCursor wait;
    std::vector<misc::qvstring> freeAxes;
    if (testAxes)
    {
        for (const EvaluationAxis& axis : kEvaluationAxes)
        {
            if (TestDirection(partId, axis.direction, false))
                freeAxes.push_back(axis.name);
        }
        m_axisDirectionsText = JoinDirections(freeAxes);
    }

    qvVrfBarMeasureEditView& grid = GetEditView();
    const EvaluationAxis* axis = FindEvaluationAxis(grid.GetAxisName());
    const double tilt = grid.GetTilt();
    const double turn = grid.GetTurn();
    // With no known axis in the grid, the first of kEvaluationAxes stands in.
    Point direction = (axis ? *axis : kEvaluationAxes.front()).direction;
    // With both angles 0 the direction is the axis itself, which needs no tilted test. Without an
    // axis there is nothing to tilt.
    if (testTilted && axis && (tilt != 0 || turn != 0))
    {
        direction = DirectionFromAngles(axis->name, static_cast<float>(tilt), static_cast<float>(turn));
        if (TestDirection(partId, direction, false))
            m_angledDirectionText = DescribeTiltedDirection(axis->name, tilt, turn);
    }

    const misc::qvstring askedFor = axis ? axis->name : L"";
    // The grid shows the first free axis if the axis tests found one, else the axis it had. The
    // direction returned is still the one asked for: with +X in the grid and only +Z free, the
    // cell changes to +Z but the +X direction is returned.
    grid.ShowResult(DescribeFreeDirections(m_axisDirectionsText, m_angledDirectionText),
                    freeAxes.empty() ? askedFor : freeAxes.front());
    return direction;
}

// A negative result from the host counts as free; 0 or more doesn't. With apply set the same call
// also carries the move out.
bool qvVrfBarMeasure::TestDirection(std::int32_t partId, const Point& direction, bool apply) const
{
    quorvex::qvIQuorvexVerification& service = GetController()->RequireHostFacade().GetVerificationService();
    return service.TestPartDirection(GetController()->GetInstanceIndex(), partId, direction, false, apply) < 0;
}

qvVrfBarMeasure::Point qvVrfBarMeasure::DirectionFromAngles(const misc::qvstring& axisName, float tilt, float turn)
{
    const EvaluationAxis* axis = FindEvaluationAxis(axisName);
    return axis ? TiltAxis(*axis, tilt, turn) : Point{};
}

// Without a reset and axis tests, the free axes found when the part was ticked stay in the result,
// and the grid keeps the user's axis.
void qvVrfBarMeasure::OnApplyEvaluation()
{
    EvaluatePart(/*testAxes=*/false, /*testTilted=*/true, /*apply=*/true, /*reset=*/false);
}

void qvVrfBarMeasure::OnRemoveSelectedPart()
{
    const std::int32_t partId = GetSelectedPartId();
    if (partId == kNoPart)
        return;
    const WaitCursor wait;
    GetController()->RequireHostFacade().GetVerificationService().RemovePart(GetController()->GetInstanceIndex(),
                                                                             partId);
    // The ids are fetched again, since m_partIds still holds the removed part.
    RefillPartList();
    GetController()->RedrawView();
}
