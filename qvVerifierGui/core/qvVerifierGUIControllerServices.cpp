// What the host, the panels and the labels ask of their controller.
#include "qvVerifierGui/core/qvVerifierGUIController.h"

#include "foundation/system/qvColor.h"
#include "platform/host_api/qvQuorvexColorScheme.h"
#include "platform/host_api/qvQuorvexFacade.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "platform/host_api/qvQuorvexView.h"
#include "qvVerifierGui/core/ErrorReports.h"
#include "qvVerifierGui/core/qvVrfLabels.h"
#include "qvVerifierGui/core/Scopes.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorization.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationEditView.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationList.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"
#include "qvVerifierGui/panels/options/qvVrfBarOptions.h"

namespace
{

// The errors of both kinds of mode go by this name.
constexpr wchar_t kSetModeMethod[] = L"qvQuorvexVerifier::SetSelectionMode";

} // namespace

// Needs a view. UpdatePaneTitles checks m_view before it asks.
misc::qvstring qvVerifierGUIController::GetInstanceName() const
{
    return RequireView().GetName();
}

// Null without a view, so callers that can do without the host test the result, as GetShownUnits
// does.
qvQuorvexFacade* qvVerifierGUIController::GetHostFacade() const
{
    return m_view ? m_view->GetHostFacade() : nullptr;
}

void qvVerifierGUIController::RedrawView() const
{
    if (m_view)
        m_view->Redraw();
}

void qvVerifierGUIController::RunProcess(qvIProgressProcess& process) const
{
    GetGuiService().RunProgressProcess(&process, 0);
}

// For callers that need the list to exist. GetColorizationMode, which may be asked earlier, tests
// the pointer itself instead.
qvVrfBarColorizationList& qvVerifierGUIController::GetColorizationList() const
{
    return Require(GetColorizationBar().GetList());
}

qvVrfBarColorizationEditView& qvVerifierGUIController::GetColorizationEditView() const
{
    return Require(GetColorizationBar().GetEditView());
}

// Runs in two stages. Everything that has to be asked of the host for the conversion is fetched
// first, while nothing has changed; only then are the units, the decimals, the settings and the
// three bars moved over together. A new call that can fail belongs in the first stage, or after
// the bars like the part labels.
void qvVerifierGUIController::SetDisplayUnits(const int units)
{
    // Besides saving work, this means that a change of precision alone is not picked up here;
    // RefreshFromHost and OnVerifierReady do that.
    if (units == m_displayUnits)
        return;
    const double factor = measures::GetUnitsScaleFactor(m_displayUnits, units);
    // The host gives its precision in the units it now shows, and the deviations want their decimals in those.
    const int decimals = m_verifier ? DecimalsForPrecision(m_verifier->GetPrecision()) : m_valueDecimals;
    // Should the host fail to give them, units and schemes both stay as they are.
    const qvVrfBarColorization::Schemes schemes = GetColorizationBar().GetLengthSchemes();
    // From here on old and new units would mix if a step were left out: each holder of lengths has
    // to be scaled by the same factor, once.
    m_displayUnits = units;
    m_valueDecimals = decimals;
    // The resolutions that the user typed are lengths in the units shown, as are their defaults.
    m_settings.ScaleLengths(factor);
    GetOptionsBar().OnUnitsChanged(factor);
    GetMeasureBar().OnUnitsChanged(factor);
    GetColorizationBar().OnUnitsChanged(factor, schemes);
    // The labels call the host, whose error must not leave a scheme in the old units.
    GetMeasureBar().MovePartLabels();
}

// The host's units win if they are known; otherwise the argument comes back. Without a host,
// LoadParams thus asks for the units it has just set, and nothing is scaled.
int qvVerifierGUIController::GetShownUnits(int stored) const
{
    const qvQuorvexFacade* facade = GetHostFacade();
    const int shown = facade ? facade->GetDisplayUnitSystem() : stored;
    return measures::IsKnownUnits(shown) ? shown : stored;
}

void qvVerifierGUIController::ClearAll()
{
    // Labels are removed by the prefix of their group, so any label under another prefix stays. A
    // new group that should be cleared as well must be added here.
    for (const auto& prefix :
         {GetGougeLabelPrefix(), GetExcessLabelPrefix(), GetPointLabelPrefix(), GetDistanceLabelPrefix()})
        GetLabels().RemoveLabelGroup(prefix);
    GetColorizationList().DeleteAllRows();
    GetMeasureBar().RemoveAllMeasurements();
    RedrawView();
}

void qvVerifierGUIController::RefreshFromHost()
{
    GetOptionsBar().RefreshFromHost();
    // The options bar has just handed the verifier its precision, which may be new: so may be the decimals.
    if (m_verifier)
    {
        m_valueDecimals = DecimalsForPrecision(m_verifier->GetPrecision());
        GetColorizationEditView().RebuildGrid();
    }
    GetMeasureBar().ReloadFromHost();
    GetColorizationList().RefillModeDropDown();
}

void qvVerifierGUIController::OnToolChange()
{
    GetOptionsBar().OnToolChange();
}

void qvVerifierGUIController::OnPickPoint(int x, int y, const cadcam::qvTPoint3d<float>& point, float value,
                                          std::int32_t partId, std::int32_t operationNumber, std::int32_t toolNumber)
{
    GetMeasureBar().OnPickPoint(x, y, point, value, partId, operationNumber, toolNumber);
}

int qvVerifierGUIController::RemoveAllParts()
{
    return GetMeasureBar().OnRemoveAllParts();
}

void qvVerifierGUIController::OnTargetOffsetChanged()
{
    GetColorizationBar().OnTargetOffsetChanged();
}

void qvVerifierGUIController::SyncOffsetsFromVerifier()
{
    GetColorizationBar().SyncOffsetsFromVerifier();
}

void qvVerifierGUIController::OnColorSchemeChanged(bool editedByUser)
{
    GetColorizationList().MarkRefreshNeeded();
    GetColorizationEditView().OnColorSchemeChanged(editedByUser);
}

// None while the list does not exist yet.
ColorizationMode qvVerifierGUIController::GetColorizationMode() const
{
    // The other bars are made before the list and outlast it.
    const qvVrfBarColorizationList* list = GetColorizationBar().GetList();
    return list ? list->GetMode() : ColorizationMode::None;
}

void qvVerifierGUIController::GetTextureFiles(std::vector<misc::qvstring>& files)
{
    // Cleared first, so the caller gets an empty vector when no textures are found, and otherwise
    // exactly two paths: cut, then uncut.
    files.clear();
    qvVrfBarColorizationList& list = GetColorizationList();
    list.FindWorkpieceTextures();
    if (list.AreTexturesFound())
        files = {list.GetCutTexturePath(), list.GetUncutTexturePath()};
}

void qvVerifierGUIController::ZoomIn()
{
    Zoom(&qvVrfBarMeasure::OnIncreaseZoom);
    // A flag, not a count: after two calls of ZoomIn, the first ZoomOut zooms back and a second
    // does nothing.
    m_zoomed = true;
}

void qvVerifierGUIController::ZoomOut()
{
    if (!m_zoomed)
        return;
    Zoom(&qvVrfBarMeasure::OnDecreaseZoom);
    m_zoomed = false;
}

// Runs one of the measure bar's zoom methods with selection suspended, and puts the earlier
// selection mode back afterwards, even if the zoom throws.
void qvVerifierGUIController::Zoom(void (qvVrfBarMeasure::*runZoom)())
{
    qvVrfBarMeasure& bar = GetMeasureBar();
    // The capture reads the mode at this point, so this line must stay above SuspendSelection;
    // below it, the mode might already be the suspended one.
    const ScopeExit resumeSelection([this, mode = bar.GetSelectionMode()] { SetSelectionMode(mode); });
    bar.SuspendSelection();
    (bar.*runZoom)();
}

// Brings the verifier's handler into line with what is needed now, and so can be called after any
// change, as often as one likes: it adds only when none is held and removes only when one is.
void qvVerifierGUIController::UpdateChunkDetectionHandler()
{
    if (!m_verifier)
        return;
    qvVrfBarMeasure& bar = GetMeasureBar();
    const bool held = m_verifier->HasChunkDetectionHandler();
    // Any one of the four reasons keeps the handler. Removing the last picked point, for example,
    // releases it only if detection is off and neither mode uses parts.
    const bool needed = !bar.GetPickedPoints().empty() || bar.IsChunkDetectionOn() ||
                        bar.GetSelectionMode() == SelectionMode::PartEvaluation ||
                        GetColorizationMode() == ColorizationMode::MarkParts;
    if (needed && !held)
        m_verifier->AddChunkDetectionHandler(bar.GetChunkDetectionHandler());
    else if (held && !needed)
        m_verifier->RemoveChunkDetectionHandler();
}

void qvVerifierGUIController::IncreaseZoom()
{
    // The verifier is required inside the callback, so that its absence is dealt with by
    // CallVerifier like an error of the call itself. SetSelectionMode differs: it does nothing
    // without a verifier.
    CallVerifier(L"qvQuorvexVerifier::IncreaseZoom", [&] { RequireVerifier().IncreaseZoom(); });
}

void qvVerifierGUIController::DecreaseZoom()
{
    CallVerifier(L"qvQuorvexVerifier::DecreaseZoom", [&] { RequireVerifier().DecreaseZoom(); });
}

void qvVerifierGUIController::Select(int left, int top, int right, int bottom, SelectionMode mode)
{
    CallVerifier(L"qvQuorvexVerifier::Select", [&] {
        // The verifier wants somewhere to write a value; it is dropped here.
        float unusedValue = 0;
        RequireVerifier().Select(left, top, right, bottom, &unusedValue, mode);
    });
}

void qvVerifierGUIController::SetSelectionMode(SelectionMode mode)
{
    // Doing nothing without a verifier also lets Zoom restore the mode at its end without a check
    // of its own.
    if (m_verifier)
        CallVerifier(kSetModeMethod, [&] { m_verifier->SetSelectionMode(mode); });
}

void qvVerifierGUIController::SetColorizationMode(ColorizationMode mode)
{
    if (!m_verifier)
        return;
    CallVerifier(kSetModeMethod, [&] {
        // As if the user had chosen the entry: the list must still be in the old mode, to put that one's colours away.
        qvVrfBarColorizationList& list = GetColorizationList();
        // To go from ToolNumber to OperationNumber, the list is put in OperationNumber just long
        // enough for the drop-down to select that entry, then back in ToolNumber.
        // OnColorizationMode then makes the real change with the old mode still in place.
        const ColorizationMode current = list.GetMode();
        list.SetMode(mode);
        list.SelectDropDownForMode();
        list.SetMode(current);
        list.OnColorizationMode();
    });
}

void qvVerifierGUIController::SetOperationColors(const ColorsByNumber& colors)
{
    CallVerifier(L"qvQuorvexVerifier::SetOperationColors", [&] {
        // The list is told only if there was a scheme to fill; without one the call ends with
        // nothing changed.
        if (ReplaceColorScheme(ColorizationMode::OperationNumber, colors))
            GetColorizationList().OnOperationColorsSet();
    });
}

void qvVerifierGUIController::SetToolColors(const ColorsByNumber& colors)
{
    CallVerifier(L"qvQuorvexVerifier::SetToolColors", [&] {
        if (ReplaceColorScheme(ColorizationMode::ToolNumber, colors))
            GetColorizationList().OnToolColorsSet();
    });
}

// Replaces the whole scheme and does not merge: a number that is missing from colors loses its
// entry, and an empty colors leaves an empty scheme, which still counts as success. False means
// that the verifier has no scheme for this mode.
bool qvVerifierGUIController::ReplaceColorScheme(ColorizationMode mode, const ColorsByNumber& colors)
{
    qvQuorvexColorScheme* scheme = RequireVerifier().GetColorScheme(mode);
    if (!scheme)
        return false;
    scheme->Clear();
    // Entries are keyed by float, which holds whole numbers exactly up to 16,777,216.
    for (const auto& [number, color] : colors)
        scheme->AddEntry(static_cast<float>(number), color.GetRed(), color.GetGreen(), color.GetBlue());
    return true;
}
