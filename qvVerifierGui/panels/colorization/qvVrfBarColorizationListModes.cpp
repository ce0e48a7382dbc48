// Going from one mode to another, keeping each mode's colours, and having the host recolour the stock.
#include "platform/host_api/qvIKeltGuiService.h"
#include "platform/host_api/qvIKeltToolbar.h"
#include "platform/host_api/qvQuorvexColorScheme.h"
#include "platform/host_api/qvQuorvexFacade.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "platform/host_api/qvQuorvexView.h"
#include "platform/windowing/Feedback.h"
#include "qvVerifierGui/core/CommandTable.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/ProgressProcesses.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/core/qvVrfLabels.h"
#include "qvVerifierGui/core/Scopes.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorization.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationEditView.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationList.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"

namespace
{

using enum ColorizationMode;

// For the modes whose values are not lengths; lengths follow the display precision of the GUI
// service.
constexpr int kListDecimals = 5;

// The process is a local object that ends with this call, so RunProcess must not leave it in use.
template <class Process>
void RunModeProcess(qvVerifierGUIController* controller, ColorizationMode mode)
{
    Process process(controller, mode);
    controller->RunProcess(process);
}

} // namespace

// Just takes over the view's mode and leaves the list without a scheme. ShowsCurrentMode is then
// false, so the empty rows are not stored as that mode's colours.
void qvVrfBarColorizationList::SyncFromView()
{
    m_mode = GetController()->RequireView().GetColorizationMode();
    m_listCtrl.Reset(nullptr, false, true);
    Toolbar().UpdateButtons();
}

// Brings a mode that was only noted into force. The order matters: fill the drop-down, correct the
// mode, select its entry, apply it, and set m_ready last.
void qvVrfBarColorizationList::OnVerifierReady()
{
    qvVerifierGUIController& controller = *GetController();
    qvQuorvexView& view = controller.RequireView();
    m_comparisonPending = false;
    // The drop-down was filled before there was a view to find textures through.
    FillColorizationModeList();
    // The noted mode may ask for a comparison or textures that this job cannot offer, so it is
    // corrected before it reaches the drop-down.
    if (m_mode == Comparison && !view.IsComparisonAvailable())
        m_mode = None;
    if (IsTextured(m_mode) && !CanShowTextures())
        m_mode = kFallbackMode;
    // ApplyColorizationMode takes the mode from the drop-down and not from m_mode, so the entry
    // has to be selected first.
    SelectDropDownForMode();
    ApplyColorizationMode(true);

    // A comparison to start in is not passed to the view yet. The refresh button is highlighted
    // instead, and OnRefreshScene tells the view once the user asks for it.
    if (m_mode == Comparison && controller.GetVerifierReadyFlag())
    {
        m_comparisonReselect = true;
        MarkRefreshNeeded();
        controller.ClearVerifierReadyFlag();
    }
    else
    {
        view.SetColorizationMode(m_mode);
    }
    if (m_mode == MarkParts)
        view.RefreshMarkedParts();
    // Set after the mode has been applied: while it is false, SwitchToChosenMode neither recolours
    // the stock nor shows the message about an unavailable comparison.
    m_ready = true;
    if (m_mode != Comparison)
        SetRefreshHighlight(false);
    Toolbar().UpdateButtons();
}

// The remembered colours are dropped without being given back to the tools, so
// RestoreToolFluteColors has to run before this if they are to return.
void qvVrfBarColorizationList::ResetState()
{
    m_ownToolColors.clear();
    m_ready = false;
    m_currentScheme = nullptr;
    m_shownMode = None;
}

// SwitchToChosenMode uses the drop-down's index directly in GetModeEntries. Leaving out the
// textured entries therefore works only while they stand behind all the others in that table.
void qvVrfBarColorizationList::FillColorizationModeList()
{
    FindWorkpieceTextures();
    std::vector<misc::qvstring> names;
    for (const ModeTraits& entry : GetModeEntries())
    {
        if (!IsTextured(entry.mode) || CanShowTextures())
            names.push_back(GetGUIText(entry.name));
    }
    Toolbar().SetDropDownItems(ID_COLORIZATION_MODE, names);
}

void qvVrfBarColorizationList::RefillModeDropDown()
{
    {
        // Declared before the button is hidden, so that the button comes back even when filling
        // the drop-down throws.
        const ScopeExit showAgain([this] { Toolbar().ShowButton(ID_COLORIZATION_MODE, true); });
        Toolbar().ShowButton(ID_COLORIZATION_MODE, false);
        FillColorizationModeList();
    }
    // The mode's entry has just gone.
    if (m_ready && IsTextured(m_mode) && !CanShowTextures())
        GetController()->SetColorizationMode(kFallbackMode);
    Toolbar().UpdateButtons();
}

// A mode without an entry leaves the old selection in place, and ApplyColorizationMode would then
// go by that.
void qvVrfBarColorizationList::SelectDropDownForMode()
{
    if (const auto index = FindDropDownIndex(m_mode))
        Toolbar().SelectDropDownIndex(ID_COLORIZATION_MODE, *index);
}

void qvVrfBarColorizationList::OnColorizationMode()
{
    const WaitCursor wait;
    // m_mode is still the mode being left, although the drop-down already shows the next one. Rows
    // that are not that mode's must not be stored under it.
    if (ShowsCurrentMode())
    {
        // A copy left by a save must not outlive the edits made since.
        ForgetStoredColors(m_mode);
        // May store nothing, for an empty list or a mode that keeps no copy. With the old copy
        // forgotten, the host's scheme then counts, and the next line writes the rows into it.
        StoreCurrentModeScheme();
        m_listCtrl.ApplyToScheme();
    }
    ApplyColorizationMode(true);
}

void qvVrfBarColorizationList::ApplyColorizationMode(bool updateEditView)
{
    qvQuorvexFacade* facade = GetController() ? GetController()->GetHostFacade() : nullptr;
    if (!facade)
        return;
    {
        // Initialising the capture switches automatic rendering off and keeps the value that the
        // call returns. It is put back at the end of the block, also after a refusal or an
        // exception, so the intermediate steps are not rendered automatically.
        const ScopeExit resumeRendering([facade, automatic = facade->SetAutomaticRenderingScene(false)] {
            facade->SetAutomaticRenderingScene(automatic);
        });
        if (!SwitchToChosenMode(updateEditView))
            return;
    }
    GetController()->UpdateChunkDetectionHandler();
    Toolbar().UpdateButtons();
}

// False when the chosen mode is refused.
bool qvVrfBarColorizationList::SwitchToChosenMode(bool updateEditView)
{
    qvVerifierGUIController& controller = *GetController();
    const int index = Toolbar().GetDropDownIndex(ID_COLORIZATION_MODE);
    if (index < 0 || index >= std::ssize(GetModeEntries()))
        return false;
    const ModeTraits& entry = GetModeEntries()[index];

    const bool lacksTarget = entry.mode == Comparison && !controller.RequireView().IsComparisonAvailable();
    if (lacksTarget && m_ready)
        ShowErrorMessage(Handle(), kTextComparisonUnavailable.number, Handle());
    if (lacksTarget || (IsTextured(entry.mode) && !CanShowTextures()))
    {
        // Nothing in the panel has been changed up to here, so a refused mode leaves no
        // half-finished switch behind when the controller is sent to the fallback.
        controller.SetColorizationMode(kFallbackMode);
        return false;
    }

    ShowButtonsFor(entry);
    // The check boxes of job rows can hide report labels, and other rows give no way to bring them
    // back. This must come before ShowColors, which overwrites m_shownMode.
    if (GetModeTraits(m_shownMode).ListsJobItems() && entry.mode != m_shownMode)
        controller.GetLabels().EnableReportLabels(qvVrfLabels::kAny, qvVrfLabels::kAny, true);
    ShowColors(entry, IsTextured(entry.mode) ? TexturedMode(m_showCollisions) : entry.mode);

    // Tools coloured for the previous mode or operation get their own colours back before the new
    // ones are set. Setting them needs the scheme that ShowColors has just noted.
    RestoreToolFluteColors();
    if (m_changeFluteColor && entry.ListsJobItems())
        SetToolFluteColors();
    if (updateEditView)
    {
        controller.GetColorizationBar().ShowEditView(entry.HasRange());
        if (entry.HasRange())
            EditView().RefreshFromList();
    }
    if (m_mode != MarkParts)
        EndPartEvaluation();
    // The textures have to be in place before RecolorStock has the host draw with them.
    SwitchTextures();

    if (m_ready)
        RecolorStock();
    // Has to follow RecolorStock, which sets m_comparisonPending when it puts the comparison off.
    SetRefreshHighlight(m_mode == Comparison && m_comparisonPending);
    Invalidate();
    return true;
}

void qvVrfBarColorizationList::ShowButtonsFor(const ModeTraits& entry)
{
    qvIKeltToolbar& toolbar = Toolbar();
    // At most one of the three buttons is shown, the one that the mode names as its adjust
    // command.
    for (const UINT command : {ID_RESET_COLORS, ID_AUTO_ADJUST, ID_NO_ADJUSTMENT})
        toolbar.ShowButton(command, command == entry.adjustCommand);
    toolbar.ShowButton(ID_FLUTE_COLOR, entry.ListsJobItems());
    toolbar.ShowButton(ID_SHOW_COLLISIONS, IsTextured(entry.mode));
    toolbar.Relayout();
}

void qvVrfBarColorizationList::ShowColors(const ModeTraits& entry, ColorizationMode mode)
{
    qvQuorvexColorScheme* scheme = entry.HasScheme() ? FindHostScheme(mode) : nullptr;
    m_listCtrl.SetDecimals(entry.hasLengths ? GetController()->GetGuiService().GetDisplayPrecision() : kListDecimals);
    if (const auto& layout = entry.layout)
    {
        m_listCtrl.SetMode(layout->kind, layout->firstText, layout->secondText, layout->rowSource);
        m_listCtrl.SetRangeDisplay(entry.HasRange());
        m_listCtrl.SetAscending(!entry.HasRange());
        // Lifts a lock set by SetColorsLocked, so a caller that wants the colours locked has to
        // lock them again after a mode with a layout is applied.
        m_listCtrl.SetReadOnly(false);
    }

    // Must be set before FindColorsToShow, which chooses by m_mode. In textured modes this value
    // can differ from entry.mode, as it also carries the choice about collisions.
    m_mode = mode;
    // Applying the same mode again, say ToolNumber after ToolNumber, gives false; going from
    // ToolNumber to Length gives true.
    const bool modeChanged = std::exchange(m_shownMode, mode) != mode;
    if (const ColorMap* colors = FindColorsToShow(); colors && scheme)
        m_listCtrl.SetScheme(scheme, *colors, true, modeChanged);
    else
        m_listCtrl.Reset(scheme, true, modeChanged);
    m_currentScheme = scheme;

    GetDlgItem(IDC_COLOR_LIST_HINT).SetVisible(!entry.HasScheme());
    m_listCtrl.SetVisible(entry.HasScheme());
}

// Null when they are those of the host's scheme.
const ColorMap* qvVrfBarColorizationList::FindColorsToShow() const
{
    // The shared gouge-and-excess colours go before a stored copy of the comparison's, which may
    // date from another type of range.
    if (ShowsGougeExcessRange() && !m_gougeExcessColors.empty())
        return &m_gougeExcessColors;
    return Traits().showsStoredColors ? FindStoredColors(m_mode) : nullptr;
}

bool qvVrfBarColorizationList::ShowsGougeExcessRange() const
{
    return m_mode == Comparison && EditView().GetRangeType(Comparison) == RangeType::GougeExcess;
}

// Acts only when the verifier is in part evaluation, so that any other selection mode survives a
// change of colorization.
void qvVrfBarColorizationList::EndPartEvaluation()
{
    if (GetController()->RequireVerifier().GetSelectionMode() != SelectionMode::PartEvaluation)
        return;
    qvVrfBarMeasure& measureBar = GetController()->GetMeasureBar();
    measureBar.ResetEvaluation();
    measureBar.SetSelectionMode(SelectionMode::Point);
}

void qvVrfBarColorizationList::RecolorStock()
{
    // The comparison can take long, so it is left for the user to start.
    if (m_mode == Comparison)
    {
        m_comparisonPending = true;
        return;
    }
    // The host colours by its own scheme, so the rows have to be written there before the process
    // runs.
    m_listCtrl.ApplyToScheme();
    RunModeProcess<SelectModeProcess>(GetController(), m_mode);
    // SwitchTextures leaves the descriptor in place when a textured mode ends; it is given up
    // here, after the process has run for the new mode.
    if (!IsTextured(m_mode))
        ReleaseTextureDescriptor();
}

void qvVrfBarColorizationList::OnRefreshScene()
{
    qvVerifierGUIController& controller = *GetController();
    qvQuorvexView& view = controller.RequireView();
    // Refused before anything is written, so the edited rows stay in the list and the refresh
    // highlight stays on.
    if (m_mode == Comparison && controller.RequireVerifier().HasChunkDetectionHandler())
    {
        ShowMessageBox(GetGUIText(kTextNoComparisonWithChunks).ToAnsi());
        return;
    }
    controller.SyncOffsetsFromVerifier();

    const WaitCursor wait;
    m_listCtrl.ApplyToScheme();
    if (m_mode == Comparison)
    {
        if (std::exchange(m_comparisonReselect, false))
            view.SetColorizationMode(Comparison);
        qvQuorvexColorScheme& scheme = GetHostScheme(Comparison);
        // SetComparisonOffset calls just SetOffset; the offset is applied here, once the rows are
        // in the scheme.
        scheme.ApplyOffset(scheme.GetOffset());
    }
    // A comparison newly chosen in the drop-down still has to be selected in the host; otherwise a
    // refresh of the present mode is enough. The flag stays set here, and ClearPendingSelection
    // can clear it.
    if (m_mode == Comparison && m_comparisonPending)
        RunModeProcess<SelectModeProcess>(&controller, m_mode);
    else
        RunModeProcess<RefreshModeProcess>(&controller, m_mode);

    SetRefreshHighlight(false);
    view.SetColorizationMode(m_mode);
    Toolbar().UpdateButtons();
    qvVrfBarMeasure& measureBar = controller.GetMeasureBar();
    if (m_mode == MarkParts && measureBar.GetSelectionMode() == SelectionMode::PartEvaluation)
        measureBar.RefreshEvaluationScheme();
    // The tools follow the scheme, which has just received any colours edited in the rows.
    if (m_changeFluteColor)
        ReapplyToolFluteColors();
}

// In the GougeExcess mode the panel's copy is enough, as ApplyToScheme writes to that scheme
// later. In the comparison the rows go to the Comparison scheme, so SetGougeExcessColors has to
// update the GougeExcess one as well.
void qvVrfBarColorizationList::MarkRefreshNeeded()
{
    SetRefreshHighlight(true);
    if (!ShowsCurrentMode())
        return;
    const ColorMap& entries = m_listCtrl.GetEntries();
    // The host's scheme of this mode gets the colours with the refresh.
    if (m_mode == GougeExcess)
        m_gougeExcessColors = entries;
    // A row inserted or removed is about to make the range a user-defined one.
    else if (ShowsGougeExcessRange() && entries.size() == kGougeExcessColorCount)
        SetGougeExcessColors(entries);
}

void qvVrfBarColorizationList::SetRefreshHighlight(bool highlight)
{
    Toolbar().SetButtonImage(ID_REFRESH_SCENE, highlight ? RefreshNeededImageSet : RefreshImageSet);
}

qvQuorvexColorScheme* qvVrfBarColorizationList::FindHostScheme(ColorizationMode mode) const
{
    return GetController()->RequireVerifier().GetColorScheme(mode);
}

void qvVrfBarColorizationList::SetComparisonOffset(float offset)
{
    GetHostScheme(Comparison).SetOffset(offset);
}

void qvVrfBarColorizationList::SetComparisonStep(float step)
{
    GetHostScheme(Comparison).SetStep(step);
}

void qvVrfBarColorizationList::OnOperationColorsSet()
{
    OnHostColorsSet(OperationNumber);
}

void qvVrfBarColorizationList::OnToolColorsSet()
{
    OnHostColorsSet(ToolNumber);
}

void qvVrfBarColorizationList::OnHostColorsSet(ColorizationMode mode)
{
    // Done even when another mode is shown, or a later visit to this mode could prefer the old
    // copy to the host's new colours.
    ForgetStoredColors(mode);
    if (!IsWindow() || !GetController() || m_mode != mode)
        return;
    // Not through OnColorizationMode, which would first write the old rows over the new colours.
    SelectDropDownForMode();
    const WaitCursor wait;
    ApplyColorizationMode(true);
}

void qvVrfBarColorizationList::StoreShownColors()
{
    if (ShowsCurrentMode())
        m_storedColors[m_mode] = m_listCtrl.GetEntries();
}

void qvVrfBarColorizationList::StoreCurrentModeScheme()
{
    if (Traits().storesColors && !m_listCtrl.GetEntries().empty())
        StoreShownColors();
}

// The pointer leads into m_storedColors and holds until this mode's copy is forgotten; storing
// other modes does not move it.
const ColorMap* qvVrfBarColorizationList::FindStoredColors(ColorizationMode mode) const
{
    const auto stored = m_storedColors.find(mode);
    return stored == m_storedColors.end() ? nullptr : &stored->second;
}

void qvVrfBarColorizationList::SetGougeExcessColors(const ColorMap& colors)
{
    m_gougeExcessColors = colors;
    // An empty map just clears the panel's copy. The host's scheme keeps its entries, and
    // SaveToParams then writes those.
    if (colors.empty())
        return;
    if (qvQuorvexColorScheme* scheme = FindHostScheme(GougeExcess))
        StoreEntries(ListEntries(WithKeysOf(ToColorMap(ListEntries(*scheme)), colors)), *scheme);
}
