// The instance's three panes: their titles, and which of them are shown.
#include "qvVerifierGui/core/qvVerifierGUIController.h"

#include "foundation/text/Conversions.h"
#include "platform/host_api/qvIKeltDockPane.h"
#include "qvVerifierGui/core/CommandTable.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorization.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"
#include "qvVerifierGui/panels/options/qvVrfBarOptions.h"

namespace
{

// Holds what is the same for every instance. Whatever differs between instances (pane id, settings
// key) is worked out from these values and the instance index.
struct PaneDescription
{
    // The pane id for instance 0. CreatePane adds PANES_PER_INSTANCE for each further instance, so
    // instance 2 gets firstPaneId + 2 * PANES_PER_INSTANCE.
    UINT firstPaneId;
    UINT image;
    UINT alternativeImage;
    TextId title;
    TextId toolTip;
    // Only the start of a settings key; GetShowKey appends the instance index.
    const wchar_t* showKey;
};

// By PaneKind.
constexpr PaneDescription kPanes[] = {
    {IDW_OPTIONS_PANE, IDP_OPTIONS_PANE, IDP_OPTIONS_PANE_ALT, kTextOptionsTitle, kToolTipOptionsPane,
     L"vrfShowOptions"},
    {IDW_COLORIZATION_PANE, IDP_COLORIZATION_PANE, IDP_COLORIZATION_PANE_ALT, kTextColorizationTitle,
     kToolTipColorizationPane, L"vrfShowColors"},
    {IDW_MEASURE_PANE, IDP_MEASURE_PANE, IDP_MEASURE_PANE_ALT, kTextMeasureTitle, kToolTipMeasurePane,
     L"vrfShowMeasure"},
};

// The enum value is a bare index into kPanes, so the rows must stay in the order of PaneKind and
// kind must be one of the three listed there.
const PaneDescription& Describe(PaneKind kind)
{
    return kPanes[static_cast<int>(kind)];
}

// Saving and restoring both build their key here, so the two agree. The options pane of instance 2
// gives "vrfShowOptions2".
misc::qvstring GetShowKey(PaneKind kind, int instanceIndex)
{
    return Describe(kind).showKey + misc::ToString(instanceIndex);
}

} // namespace

void qvVerifierGUIController::CreatePane(PaneKind kind)
{
    const PaneDescription& pane = Describe(kind);
    m_panes[static_cast<int>(kind)] = m_guiService->CreateDockPane(
        GetPaneCommandId(kind), PaneCommand{0, kind}.GetId(), pane.firstPaneId + PANES_PER_INSTANCE * m_instanceIndex,
        pane.image, pane.alternativeImage, IsFirstInstance());
}

qvVrfBar* qvVerifierGUIController::FindBar(PaneKind kind) const
{
    // In the order of PaneKind, like kPanes. An entry is null while its bar does not exist, so
    // callers have to check the result, which they do not own.
    qvVrfBar* const bars[] = {m_optionsBar.get(), m_colorizationBar.get(), m_measureBar.get()};
    return bars[static_cast<int>(kind)];
}

bool qvVerifierGUIController::ArePaneCommandsEnabled() const
{
    return GetGuiService().ArePaneCommandsEnabled();
}

void qvVerifierGUIController::UpdatePaneTitles()
{
    misc::qvstring suffix;
    // The view is tested first because GetInstanceName requires one. A view named "Mill" gives "
    // (Mill)"; without a view, instance 2 gets a plain "2".
    if (!IsFirstInstance())
        suffix = m_view ? L" (" + GetInstanceName() + L")" : misc::ToString(m_instanceIndex);

    for (const PaneKind kind : {PaneKind::Options, PaneKind::Colorization, PaneKind::Measure})
    {
        const CString title = (GetGUIText(Describe(kind).title) + suffix).ToAnsi();
        const CString toolTip = GetGUIText(Describe(kind).toolTip).ToAnsi();
        WindowRef(GetPane(kind).GetWindow()).SetWindowText(title);
        // The title, suffix included, serves as both command texts, while the tooltip carries no
        // suffix.
        m_guiService->SetCommandTexts(GetPaneCommandId(kind), title.c_str(), title.c_str(), toolTip.c_str());
    }
}

void qvVerifierGUIController::RefreshToolbarTexts()
{
    if (!m_activated)
        return;
    GetOptionsBar().RefreshToolbarTexts();
    GetMeasureBar().RefreshToolbarTexts();
    GetColorizationBar().RefreshToolbarTexts();
    UpdatePaneTitles();
}

void qvVerifierGUIController::SavePaneShowFlags()
{
    // The first instance's flags are neither written here nor read in RestorePaneShowFlags.
    if (!m_activated || IsFirstInstance())
        return;
    for (const PaneKind kind : {PaneKind::Colorization, PaneKind::Options, PaneKind::Measure})
        m_guiService->WriteBoolSetting(GetShowKey(kind, m_instanceIndex), GetPane(kind).IsVisible());
}

void qvVerifierGUIController::RestorePaneShowFlags(bool show)
{
    if (IsFirstInstance())
        return;
    // A pane without a stored flag counts as shown. With show false, all three are hidden and the
    // settings are not read.
    for (const PaneKind kind : kPanesInOrder)
        GetPane(kind).Show(show && m_guiService->ReadBoolSetting(GetShowKey(kind, m_instanceIndex), true) != 0);
}

void qvVerifierGUIController::OnCommandText(UINT commandId, CString& caption, CString& toolTip)
{
    caption = CommandCaption(commandId).ToAnsi();
    toolTip = CommandToolTip(commandId).ToAnsi();
}
