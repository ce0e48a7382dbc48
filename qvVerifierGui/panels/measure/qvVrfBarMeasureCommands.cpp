// The measurement bar's toolbar: the selection mode, the zoom and the chunks.
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"

#include "platform/host_api/qvIKeltSplitter.h"
#include "platform/host_api/qvIKeltToolbar.h"
#include "platform/host_api/qvQuorvexFacade.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "platform/host_api/qvQuorvexView.h"
#include "platform/windowing/Feedback.h"
#include "qvVerifierGui/core/CommandTable.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/ProgressProcesses.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasureEditView.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasureList.h"
#include "qvVerifierGui/panels/measure/ZoomHint.h"

#include <algorithm>

namespace
{

using enum SelectionMode;

// It pairs a mode with the text of its drop-down entry. The position in kModeEntries is the
// drop-down index, so one order serves both FillMeasureModeDropDown and the two conversions below.
struct ModeEntry
{
    SelectionMode mode;
    TextId text;
};

// The drop-down. Its last entry also stands for every mode that has none.
constexpr ModeEntry kModeEntries[] = {
    {Point, kTextSelectPoint},
    {Distance, kTextSelectDistance},
    {Zoom, kTextSelectZoom},
    {ChunkDetection, kTextSelectChunkDetection},
    {ChunkRemoval, kTextSelectChunkRemoval},
    {PartPoints, kTextSelectPartPoints},
    {PartEvaluation, kTextSelectPartEvaluation},
    {None, kTextSelectNone},
};

// The search stops before the last entry and returns that end when nothing matches. None, and a
// mode without an entry such as Suspended, therefore both give index 7, while Zoom gives 2.
int EntryOf(SelectionMode mode)
{
    const ModeEntry* const last = std::end(kModeEntries) - 1;
    return static_cast<int>(std::ranges::find(kModeEntries, last, mode, &ModeEntry::mode) - kModeEntries);
}

// An index outside the table, such as -1, gives None instead of reading past the array.
SelectionMode ModeOf(int entry)
{
    return entry >= 0 && entry < std::ssize(kModeEntries) ? kModeEntries[entry].mode : None;
}

bool IsOneOf(SelectionMode mode, std::initializer_list<SelectionMode> modes)
{
    return std::ranges::count(modes, mode) != 0;
}

} // namespace

void qvVrfBarMeasure::FillMeasureModeDropDown()
{
    std::vector<misc::qvstring> texts;
    for (const ModeEntry& entry : kModeEntries)
        texts.push_back(GetGUIText(entry.text));
    GetToolbar().SetDropDownItems(ID_SELECTION_MODE, texts);
}

// The drop-down is the authority while the toolbar exists, so this overwrites m_selectionMode with
// what it shows. Without a toolbar the last known mode is returned.
SelectionMode qvVrfBarMeasure::GetSelectionMode()
{
    if (m_toolbar)
        m_selectionMode = ModeOf(m_toolbar->GetDropDownIndex(ID_SELECTION_MODE));
    return m_selectionMode;
}

// The drop-down has to be set before OnMeasureMode runs, because that reads the mode back from it.
// A mode without an entry thus comes back as None.
void qvVrfBarMeasure::SetSelectionMode(SelectionMode mode)
{
    m_selectionMode = mode;
    GetToolbar().SelectDropDownIndex(ID_SELECTION_MODE, EntryOf(mode));
    OnMeasureMode();
}

// It applies the mode that the drop-down shows, whether the user or SetSelectionMode has chosen
// it. The running evaluation is reset first, whichever mode follows.
void qvVrfBarMeasure::OnMeasureMode()
{
    qvVerifierGUIController& controller = *GetController();
    ResetEvaluation();
    GetSelectionMode();

    const qvQuorvexView* view = controller.GetView();
    // Part points can't be combined with the comparison colours. The nested SetSelectionMode runs
    // this whole method again for Point, which fails this test, so it ends after one round and
    // nothing is left to do here but show the message.
    if (m_selectionMode == PartPoints && view && view->GetColorizationMode() == ColorizationMode::Comparison)
    {
        SetSelectionMode(SelectionMode::Point);
        ShowMessageBox(GetGUIText(kTextNoPartPointsWithComparison).ToAnsi(), MB_OK);
        return;
    }
    if (m_selectionMode == Zoom)
        UpdateHintText();
    if (m_selectionMode == PartEvaluation)
    {
        // Automatic refinement is blocked before the evaluation starts. Without an activated
        // controller and a verifier the mode is still set, but the part list isn't filled.
        controller.GetAutoQualityDraw().Block();
        if (controller.IsActivated() && controller.GetVerifier())
            ActivateEvaluationMode();
    }
    ShowModeControls();

    controller.SetSelectionMode(m_selectionMode);
    controller.RedrawView();
    controller.UpdateChunkDetectionHandler();
    GetToolbar().UpdateButtons();
    if (m_selectionMode != PartEvaluation)
        controller.GetAutoQualityDraw().RefineWholeStock();
}

// It shows the controls of m_selectionMode and hides those of the other modes. The evaluation
// swaps the two zoom buttons for its own two and opens the splitter with the part list and the
// grid.
void qvVrfBarMeasure::ShowModeControls()
{
    const bool evaluating = m_selectionMode == PartEvaluation;
    qvIKeltToolbar& toolbar = GetToolbar();
    toolbar.ShowButton(ID_REMOVE_EVALUATED_PART, evaluating);
    toolbar.ShowButton(ID_APPLY_EVALUATION, evaluating);
    toolbar.ShowButton(ID_INCREASE_ZOOM, !evaluating);
    toolbar.ShowButton(ID_DECREASE_ZOOM, !evaluating);
    toolbar.Relayout();

    m_pointList.SetVisible(m_selectionMode == SelectionMode::Point);
    m_distanceList.SetVisible(m_selectionMode == Distance);
    m_partList.SetVisible(m_selectionMode == PartPoints);
    GetMeasureList().GetColorList().SetVisible(evaluating);
    Require(m_splitter).Show(evaluating ? SW_SHOW : SW_HIDE);
    if (evaluating)
        GetEditView().GetGrid().Redraw();
    GetDlgItem(IDC_ZOOM_HINT).SetVisible(m_selectionMode == Zoom);
}

void qvVrfBarMeasure::UpdateHintText()
{
    const qvQuorvexView* view = GetController()->GetView();
    if (!view)
        return;
    misc::qvKeyCombination pickKeys;
    view->GetPickKeyBinding(pickKeys);
    SetDlgItemText(IDC_ZOOM_HINT, MakeZoomHint(pickKeys).ToAnsi());
}

// Only the controller's mode changes. m_selectionMode and the drop-down keep theirs, so a later
// OnMeasureMode can bring the chosen mode back.
void qvVrfBarMeasure::SuspendSelection()
{
    GetController()->SetSelectionMode(Suspended);
    GetController()->RedrawView();
}

void qvVrfBarMeasure::OnIncreaseZoom()
{
    IncreaseZoomProcess process(GetController());
    GetController()->RunProcess(process);
}

void qvVrfBarMeasure::OnDecreaseZoom()
{
    DecreaseZoomProcess process(GetController());
    GetController()->RunProcess(process);
}

void qvVrfBarMeasure::SetChunkDetection(bool on)
{
    m_chunkDetection = on;
    GetController()->UpdateChunkDetectionHandler();
}

void qvVrfBarMeasure::OnToggleChunkDetection()
{
    SetChunkDetection(!m_chunkDetection);
}

void qvVrfBarMeasure::ChunkDetectionHandler::OnChunksDetected()
{
    if (owner)
        owner->OnChunksDetected();
}

void qvVrfBarMeasure::OnChunksDetected()
{
    // A verifier keeps the handler after it has been detached.
    if (!GetController()->GetVerifier())
        return;
    // The pause depends on the toggle, but the steps below don't: they also run when chunk
    // detection is off.
    if (qvQuorvexFacade* facade = GetController()->GetHostFacade(); facade && m_chunkDetection)
        facade->PauseSimulation();
    // The evaluation and its reset may themselves lead here. Refilling then would untick the row
    // and drop the pending part in the middle of the work, so both flags hold it off.
    // GetSelectionMode also refreshes m_selectionMode for the next test.
    if (GetSelectionMode() == PartEvaluation && !m_evaluationBusy && !m_resettingEvaluation)
        RefillPartList();
    if (IsOneOf(m_selectionMode, {ChunkRemoval, PartPoints}) && !m_partPoints.empty())
        RemoveChunksAtPartPoints();
}

// Outside the evaluation the button removes chunks at the picked points. In the evaluation it
// starts afresh: the part colours are restored if another colouring is on, the last result is
// reset and the parts are listed anew with none ticked.
void qvVrfBarMeasure::OnChunkAction()
{
    if (GetSelectionMode() != PartEvaluation)
    {
        RemoveChunksAtPartPoints();
        return;
    }
    qvQuorvexView* view = GetController()->GetView();
    if (view && view->GetColorizationMode() != ColorizationMode::MarkParts)
        view->SetColorizationMode(ColorizationMode::MarkParts);
    const WaitCursor wait;
    ResetEvaluation();
    RefillPartList();
    GetController()->RedrawView();
}

// The button gets its normal image back, which AppendPartPoint exchanges for the other one. The
// points stay in m_partPoints, so OnChunksDetected can use them again.
void qvVrfBarMeasure::RemoveChunksAtPartPoints()
{
    GetToolbar().SetButtonImage(ID_CHUNK_ACTION, ChunkImageSet);
    qvQuorvexVerifier& verifier = GetController()->RequireVerifier();
    verifier.RemoveChunksAtPoints(m_partPoints, verifier.GetTolerance());
    GetController()->RedrawView();
}

void qvVrfBarMeasure::OnUpdateMeasureMode(CommandUpdate& update)
{
    update.Enable(m_enabled);
}

// Outside the evaluation this shows the button again, and during it leaves the button as
// ShowModeControls hid it. It's enabled in the Zoom mode only.
void qvVrfBarMeasure::OnUpdateZoom(CommandUpdate& update)
{
    if (m_enabled && m_selectionMode != PartEvaluation)
        GetToolbar().ShowButton(update.Id(), true);
    update.Enable(m_enabled && m_selectionMode == Zoom);
}

void qvVrfBarMeasure::OnUpdateChunkDetection(CommandUpdate& update)
{
    update.Enable(m_enabled && IsOneOf(m_selectionMode, {ChunkRemoval, ChunkDetection, PartPoints, PartEvaluation}));
    update.SetCheck(m_chunkDetection);
}

void qvVrfBarMeasure::OnUpdateChunkAction(CommandUpdate& update)
{
    update.Enable(m_enabled && IsOneOf(m_selectionMode, {PartPoints, PartEvaluation}));
}

// A part command needs either an evaluation under way or more than one part in the stock. The host
// is asked for the count only when the first test fails; with a single part and no pending
// evaluation the command is disabled.
void qvVrfBarMeasure::OnUpdatePartCommand(CommandUpdate& update)
{
    const auto hasSeveralParts = [&] {
        qvQuorvexFacade* facade = GetController()->IsActivated() ? GetController()->GetHostFacade() : nullptr;
        return facade && facade->GetVerificationService().GetPartCount() > 1;
    };
    const bool evaluated = m_selectionMode == PartEvaluation && m_pendingEvaluation != kNoPart;
    update.Enable(m_enabled && (evaluated || hasSeveralParts()));
}
