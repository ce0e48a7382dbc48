// The list's window, its commands and its rows' check boxes.
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationList.h"

#include "platform/host_api/qvIKeltGuiService.h"
#include "platform/host_api/qvIKeltResizer.h"
#include "platform/host_api/qvIKeltToolbar.h"
#include "platform/host_api/qvQuorvexFacade.h"
#include "platform/host_api/qvQuorvexVerificationParams.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "platform/windowing/Feedback.h"
#include "platform/windowing/MessageMap.h"
#include "qvVerifierGui/core/CommandTable.h"
#include "qvVerifierGui/core/ErrorReports.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/core/qvVrfLabels.h"
#include "qvVerifierGui/core/Scopes.h"
#include "qvVerifierGui/panels/colorization/JobRows.h"
#include "qvVerifierGui/panels/colorization/JobSchemes.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationEditView.h"

#include <algorithm>

namespace
{

using List = qvVrfBarColorizationList;
using Params = qvQuorvexVerificationParams;

constexpr int kCheckBoxColumn = 0;

} // namespace

const CRuntimeClass qvVrfBarColorizationList::kRuntimeClass{"qvVrfBarColorizationList", &CDialog::kRuntimeClass};

qvVrfBarColorizationList::qvVrfBarColorizationList()
    : m_textureSizes{Params::GetDEFTextureUnCutWidth(), Params::GetDEFTextureUnCutHeight(),
                     Params::GetDEFTextureCutWidth(), Params::GetDEFTextureCutHeight()}
{
}

// The map is built once, at the first call, on top of the base dialog's. Both command ranges
// depend on the numeric order of the ids: a new id placed among the row commands would reach
// OnChangeRows and insert a colour above.
const MessageMap& qvVrfBarColorizationList::GetMessageMap() const
{
    // clang-format off
    static const auto map = MessageMap::Of<List>(
        qvVrfDialog::GetMessageMap(),
        on::Message(WM_PAINT, &List::OnPaint),
        on::Message(WM_DESTROY, &List::OnDestroy),
        on::Command(ID_COLORIZATION_MODE, &List::OnColorizationMode),
        on::Control(kToolbarDropDownChosen, ID_COLORIZATION_MODE, &List::OnColorizationMode),
        on::Command(ID_REFRESH_SCENE, &List::OnRefreshScene),
        on::Command(ID_AUTO_ADJUST, &List::OnAutoAdjust),
        on::Command(ID_RESET_COLORS, &List::OnResetColors),
        on::Command(ID_SHOW_COLLISIONS, &List::OnShowCollisions),
        on::Command(ID_FLUTE_COLOR, &List::ApplyToolFluteColors),
        on::Command(ID_RESET_RANGE, &List::OnResetRange),
        on::CommandRange(ID_INSERT_COLOR_BELOW, ID_REMOVE_SELECTED_COLORS, &List::OnChangeRows),
        on::Update(ID_COLORIZATION_MODE, &List::OnUpdateCommand),
        on::Update(ID_REFRESH_SCENE, &List::OnUpdateCommand),
        on::Update(ID_AUTO_ADJUST, &List::OnUpdateCommand),
        on::Update(ID_RESET_COLORS, &List::OnUpdateCommand),
        on::Update(ID_NO_ADJUSTMENT, &List::OnUpdateCommand),
        on::Update(ID_SHOW_COLLISIONS, &List::OnUpdateCommand),
        on::Update(ID_FLUTE_COLOR, &List::OnUpdateCommand),
        on::UpdateRange(ID_RESET_RANGE, ID_REMOVE_SELECTED_COLORS, &List::OnUpdateCommand),
        on::Notify(NM_RCLICK, IDC_COLOR_LIST, &List::OnRightClick),
        on::Notify(LVN_ITEMCHANGED, IDC_COLOR_LIST, &List::OnItemChanged),
        on::Notify(LVN_COLUMNCLICK, IDC_COLOR_LIST, &List::OnColumnClick));
    // clang-format on
    return map;
}

// Fetched from the controller at each use and not kept here. The edit view in turn holds a pointer
// to this list, so commands go there and changed classes come back.
qvVrfBarColorizationEditView& qvVrfBarColorizationList::EditView() const
{
    return GetController()->GetColorizationEditView();
}

void qvVrfBarColorizationList::Create(WindowRef parent)
{
    CreateAsChild(IDD_COLOR_LIST, parent);
}

void qvVrfBarColorizationList::DoDataExchange(DataExchange& exchange)
{
    exchange.Control(IDC_COLOR_LIST, m_listCtrl);
}

bool qvVrfBarColorizationList::OnInitDialog()
{
    qvVrfDialog::OnInitDialog();
    qvIKeltGuiService& guiService = GetController()->GetGuiService();
    m_toolbar = guiService.CreateToolbar(this, IDR_COLORIZATION_TOOLBAR_16, IDR_COLORIZATION_TOOLBAR_24,
                                         Width(GetWindowRect()));
    Toolbar().SetCaptionProvider(CommandCaption, true);
    FillColorizationModeList();
    // No mode is chosen yet, so the hint is shown in place of the list, which stays hidden.
    m_mode = ColorizationMode::None;

    SetDlgItemText(IDC_COLOR_LIST_HINT, GetGUIText(kTextSelectColorScheme).ToAnsi());
    m_listCtrl.SetVisible(false);
    m_listCtrl.SetColumnLayout(false);
    m_listCtrl.SetController(GetController());

    m_resizer = guiService.CreateResizer(this);
    qvIKeltResizer& resizer = Require(m_resizer);
    // The list and the hint share the same area: one fills it, the other sits in its middle.
    resizer.AddControl(m_listCtrl.Handle(), qvKeltAnchor::Fill);
    resizer.AddControl(GetDlgItem(IDC_COLOR_LIST_HINT).Handle(), qvKeltAnchor::Middle);
    resizer.AddControl(Toolbar().GetWindow(), qvKeltAnchor::Top);

    ShowButtonsFor(Traits());
    return true;
}

void qvVrfBarColorizationList::Relayout(UINT, int width, int height)
{
    // There is no resizer before OnInitDialog has made one, nor after OnDestroy. A minimized
    // window reports a size of zero, which is no use for a layout.
    if (m_resizer && width > 0 && height > 0)
        m_resizer->Resize(width, height);
}

void qvVrfBarColorizationList::OnPaint()
{
    // The default painting comes first. The buttons are then brought up to date with each repaint,
    // as long as there is a toolbar.
    Default();
    if (m_toolbar)
        m_toolbar->UpdateButtons();
}

void qvVrfBarColorizationList::OnDestroy()
{
    qvIKeltGuiService& guiService = GetController()->GetGuiService();
    // The member is null before the release begins, so a paint or resize message arriving
    // meanwhile finds nothing to use. Both objects go before the base class handles the message.
    guiService.ReleaseToolbar(std::exchange(m_toolbar, nullptr));
    guiService.ReleaseResizer(std::exchange(m_resizer, nullptr));
    qvVrfDialog::OnDestroy();
}

void qvVrfBarColorizationList::EnableUI(bool enable, bool updateToolbar)
{
    RunLoggedSteps(L"qvVrfBarColorizationList::EnableUI", [&](unsigned& step) {
        // The step is passed by reference, so RunLoggedSteps can tell how far the work got. Each
        // value has to be set before the calls that it covers.
        step = 1;
        m_listCtrl.Reset(nullptr, true, true);
        // Has to be set before the toolbar update, since OnUpdateCommand reads it to enable and
        // tick the buttons. The rows have been reset by now, whether the panel is being enabled or
        // disabled.
        m_uiEnabled = enable;
        if (updateToolbar)
        {
            step = 31;
            Toolbar().UpdateButtons();
        }
        step = 40;
        m_listCtrl.EnableWindow(enable);
    });
}

void qvVrfBarColorizationList::RefreshToolbarTexts()
{
    Toolbar().SetCaptionProvider(CommandCaption, false);
}

void qvVrfBarColorizationList::OnAutoAdjust()
{
    // The wait cursor lasts until the method returns, so it covers the whole adjustment.
    const WaitCursor wait;
    EditView().AutoAdjust();
}

void qvVrfBarColorizationList::OnResetColors()
{
    EditView().ResetColors();
}

void qvVrfBarColorizationList::OnResetRange()
{
    EditView().ResetRange();
}

void qvVrfBarColorizationList::OnShowCollisions()
{
    // The button's own state is the source of the flag. Running the mode command again then
    // applies it to the scene.
    m_showCollisions = Toolbar().IsButtonChecked(ID_SHOW_COLLISIONS);
    OnColorizationMode();
}

void qvVrfBarColorizationList::OnChangeRows(UINT command)
{
    if (!Traits().HasScheme())
        return;
    const WaitCursor wait;
    if (command == ID_REMOVE_SELECTED_COLORS)
        m_listCtrl.RemoveSelectedEntries();
    else
        m_listCtrl.InsertEntry(command == ID_INSERT_COLOR_BELOW);
    // The order matters: the rows change first, because the user-defined range takes its limits
    // from them. RefreshFromList applies the mode's range type, so an automatic one has to be
    // replaced before it runs.
    EditView().ApplyUserRange();
    EditView().RefreshFromList();
}

void qvVrfBarColorizationList::OnUpdateCommand(CommandUpdate& update)
{
    // While the panel is disabled, every command handled here is greyed, and the two toggles show
    // no tick although their flags keep their values.
    update.Enable(m_uiEnabled && IsCommandEnabled(update.Id()));
    if (update.Id() == ID_SHOW_COLLISIONS)
        update.SetCheck(m_uiEnabled && m_showCollisions);
    if (update.Id() == ID_FLUTE_COLOR)
        update.SetCheck(m_uiEnabled && m_changeFluteColor);
}

bool qvVrfBarColorizationList::IsCommandEnabled(UINT command) const
{
    qvQuorvexVerifier* verifier = GetController()->GetVerifier();
    // A mode names a single adjust command, so automatic adjustment and resetting the colours are
    // never both enabled. It also needs a verifier that has a scheme for the mode.
    const auto canAdjust = [&] {
        return Traits().adjustCommand == command && verifier && verifier->GetColorScheme(m_mode);
    };
    switch (command)
    {
    case ID_AUTO_ADJUST:
        // canAdjust has to be asked first: it makes sure that the verifier is not null before it
        // is used here.
        return canAdjust() && verifier->GetDeviationData(kAllParts);
    case ID_RESET_COLORS:
        return canAdjust();
    case ID_NO_ADJUSTMENT:
        return false;
    case ID_INSERT_COLOR_ABOVE:
    case ID_INSERT_COLOR_BELOW:
    case ID_REMOVE_SELECTED_COLORS:
        // Rows can be inserted or removed only in a scheme of colours, not in a list of job items,
        // and only next to a selected row in an unlocked list.
        return Traits().HasScheme() && !Traits().ListsJobItems() && !m_listCtrl.IsReadOnly() &&
               m_listCtrl.GetFirstSelectedRow() != kNoRow;
    case ID_RESET_RANGE:
        return m_mode == ColorizationMode::Comparison;
    default:
        return true;
    }
}

void qvVrfBarColorizationList::OnRightClick()
{
    // The comparison's range can be reset even while its rows are locked.
    if (m_mode != ColorizationMode::Comparison && m_listCtrl.IsReadOnly())
        return;
    const qvResourceHandleGuard resources;
    OpenContextMenu(IDR_COLOR_LIST_MENU, this, ColorListMenuText);
}

void qvVrfBarColorizationList::OnItemChanged(NMLISTVIEW& change)
{
    // Only changes of state matter here. The flag is set while OnColumnClick ticks many rows at
    // once.
    if (m_suppressItemChanged || !(change.uChanged & LVIF_STATE))
        return;
    // These bits are zero when just the selection or focus has changed. Such a change leaves the
    // labels alone but still renders the scene.
    const UINT image = change.uNewState & LVIS_STATEIMAGEMASK;
    if (image == CListCtrl::kCheckedState || image == CListCtrl::kUncheckedState)
        ApplyItemVisibility(change.iItem);
    RenderScene();
}

void qvVrfBarColorizationList::OnColumnClick(NMLISTVIEW& click)
{
    if (click.iSubItem != kCheckBoxColumn || !Traits().ListsJobItems())
        return;
    const int rowCount = m_listCtrl.GetItemCount();
    bool allChecked = true;
    // Stops at the first row without a tick. If one of three rows is unticked, the click ticks all
    // three, and the next click unticks them all.
    for (int row = 0; row < rowCount && allChecked; ++row)
        allChecked = m_listCtrl.GetCheck(row);

    // Each SetCheck would otherwise come back through OnItemChanged and update the labels and the
    // scene once per row. Both are done once below.
    const ScopedValue suppress(m_suppressItemChanged, true);
    for (int row = 0; row < rowCount; ++row)
        m_listCtrl.SetCheck(row, !allChecked);
    ApplyItemVisibility(kAllRows);
    RenderScene();
}

void qvVrfBarColorizationList::RenderScene() const
{
    if (qvQuorvexFacade* facade = GetController()->GetHostFacade())
        facade->GetViewService().RenderScene();
}

// The numbers have to be recorded in the order of the rows, because ApplyItemVisibility uses the
// row as the index. When clearing, the number passed is ignored.
void qvVrfBarColorizationList::RecordRowNumber(std::uint32_t number, bool clear)
{
    if (clear)
        m_rowToolNumbers.clear();
    else
        m_rowToolNumbers.push_back(static_cast<int>(number));
}

void qvVrfBarColorizationList::ApplyItemVisibility(int row)
{
    const qvQuorvexFacade* facade = GetController()->GetHostFacade();
    // The rows shown have to belong to the present mode, or they would be matched with the wrong
    // owners.
    if (!facade || !Traits().ListsJobItems() || m_shownMode != m_mode)
        return;
    const bool byTool = m_mode == ColorizationMode::ToolNumber;
    const std::vector<int> owners =
        byTool ? m_rowToolNumbers : ListLabelIndices(facade->GetOperations(), UsesLegacyNumbering(*facade));
    // The list and the owners may differ in length, so only rows that exist in both are used.
    const int rowCount = std::min(m_listCtrl.GetItemCount(), static_cast<int>(owners.size()));
    if (row < kAllRows || row >= rowCount)
        return;

    // Operations of one number share their labels, which show while all of their rows are ticked.
    std::map<int, bool> shownByOwner;
    for (int other = 0; other < rowCount; ++other)
    {
        // An owner starts as shown, and each unticked row of its own clears that. With owners 1,
        // 1, 2 and ticks on, off, on, owner 1 is hidden and owner 2 shown. For a single row only
        // its owner is worked out, but over all of that owner's rows. Negative owners are skipped.
        if (owners[other] >= 0 && (row == kAllRows || owners[other] == owners[row]))
            shownByOwner.try_emplace(owners[other], true).first->second &= m_listCtrl.GetCheck(other);
    }
    qvVrfLabels& labels = GetController()->GetLabels();
    // The owner goes into the second argument for tools and into the first for operations; kAny
    // leaves the other one open.
    for (const auto& [owner, shown] : shownByOwner)
        labels.EnableReportLabels(byTool ? qvVrfLabels::kAny : owner, byTool ? owner : qvVrfLabels::kAny, shown);
}
