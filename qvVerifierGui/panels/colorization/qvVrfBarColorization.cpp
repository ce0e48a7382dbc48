// The bar's window, and the news that it passes on to its two rows.
#include "qvVerifierGui/panels/colorization/qvVrfBarColorization.h"

#include "platform/host_api/qvIKeltGuiService.h"
#include "platform/host_api/qvIKeltSplitter.h"
#include "platform/host_api/qvQuorvexColorScheme.h"
#include "platform/windowing/MessageMap.h"
#include "platform/windowing/ModuleState.h"
#include "qvVerifierGui/core/ErrorReports.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationEditView.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationListView.h"

#include <algorithm>

namespace
{

constexpr int kListRow = 0;
constexpr int kEditRow = 1;
constexpr int kGapBetweenRows = 5;
// SplitHeight never gives a row less, even when the pane is lower than the gap.
constexpr int kLeastRowHeight = 1;

} // namespace

const CRuntimeClass qvVrfBarColorization::kRuntimeClass{"qvVrfBarColorization", &CDialog::kRuntimeClass};

const MessageMap& qvVrfBarColorization::GetMessageMap() const
{
    static const auto map = MessageMap::Of<qvVrfBarColorization>(
        qvVrfBar::GetMessageMap(), on::Message(WM_DESTROY, &qvVrfBarColorization::OnDestroy));
    return map;
}

void qvVrfBarColorization::Create(int)
{
    CreateInPane(IDD_COLORIZATION_BAR);
}

bool qvVrfBarColorization::OnInitDialog()
{
    qvVrfBar::OnInitDialog();
    const RECT client = GetClientRect();
    m_splitter =
        GetController()->GetGuiService().CreateSplitter(this, &qvVrfBarColorizationListView::kRuntimeClass,
                                                        &qvVrfBarColorizationEditView::kRuntimeClass, Width(client));
    qvIKeltSplitter& splitter = Require(m_splitter);
    splitter.MoveTo(client, false);

    // The cast to a reference throws when the pane holds a view of another class, so a wrong
    // layout shows at once.
    auto& listView = dynamic_cast<qvVrfBarColorizationListView&>(Require(splitter.GetPane(kListRow, 0)));
    qvVrfBarColorizationList& list = listView.GetDialog();
    list.SetController(GetController());
    list.Create(listView);

    auto& editView = dynamic_cast<qvVrfBarColorizationEditView&>(Require(splitter.GetPane(kEditRow, 0)));
    editView.SetController(GetController());
    editView.CreateGrid();
    // Until the edit view has its list, its mode is None and RefreshFromList returns at once, so
    // it gets the list when its grid stands.
    editView.SetList(&list);
    // Set only when both views are ready: Relayout takes m_editView as the sign that it can lay
    // them out, and ignores the sizes that arrive before.
    m_list = &list;
    m_editView = &editView;

    AttachToPane(false);
    GetPane().AddToLayout(splitter.GetWindow(), qvKeltAnchor::Fill);
    // Brings the splitter in line with the flag, since ShowEditView acts only when the flag
    // changes.
    splitter.ShowPane(kSplitterLowerPane, m_editViewShown, true);
    return true;
}

void qvVrfBarColorization::OnDestroy()
{
    qvVrfBar::OnDestroy();
    // Cleared before the splitter is released, so that a Relayout during the release returns at
    // once and does not reach for views that are going away. The exchange below likewise clears
    // m_splitter before the call.
    m_list = nullptr;
    m_editView = nullptr;
    GetController()->GetGuiService().ReleaseSplitter(std::exchange(m_splitter, nullptr));
}

// A height of 405 with 126 preferred leaves room for 400: the list gets 274, which is more than
// 126, so the edit view has its wish. A height of 205 leaves 200, where the list would get only
// 74, so each gets 100. A height of 3 leaves less than nothing, and each gets 1.
qvVrfBarColorization::RowHeights qvVrfBarColorization::SplitHeight(int height, int preferredEditHeight)
{
    const int room = height - kGapBetweenRows;
    if (room - preferredEditHeight > preferredEditHeight)
        return {room - preferredEditHeight, preferredEditHeight};
    const int half = std::max(room / 2, kLeastRowHeight);
    return {half, half};
}

void qvVrfBarColorization::Relayout(UINT, int, int)
{
    // The order of the tests matters: m_splitter is set before m_editView and cleared after it, so
    // it can be used once m_editView is known to be there.
    if (!m_editView || !::IsWindow(m_splitter->GetWindow()))
        return;
    const RowHeights heights = SplitHeight(Height(GetClientRect()), m_editView->GetPreferredSize().cy);
    m_splitter->SetRowHeight(kListRow, heights.list, kLeastRowHeight);
    m_splitter->SetRowHeight(kEditRow, heights.editView, kLeastRowHeight);
    m_splitter->RecalcLayout();
}

void qvVrfBarColorization::ShowEditView(bool show)
{
    if (std::exchange(m_editViewShown, show) != show)
        Require(m_splitter).ShowPane(kSplitterLowerPane, show, true);
}

void qvVrfBarColorization::EnableUI(bool enable, bool updateToolbar)
{
    const ScopedModuleState hostState(GetController()->GetGuiService().GetModuleState());
    RunLoggedSteps(L"qvVrfBarColorization::EnableUI", [&](unsigned& step) {
        step = 20;
        List().EnableUI(enable, updateToolbar);
    });
}

void qvVrfBarColorization::RefreshToolbarTexts()
{
    List().RefreshToolbarTexts();
}

void qvVrfBarColorization::SyncFromView()
{
    List().SyncFromView();
    EditView().SetDefaultRangeTypes();
}

void qvVrfBarColorization::OnVerifierReady()
{
    List().OnVerifierReady();
    EditView().OnVerifierReady();
    // Comes after the edit view, whose refresh may make the list's colours anew; the host's scheme
    // then gets the final ones.
    if (GetModeTraits(List().GetMode()).HasScheme())
    {
        List().ClearPendingSelection();
        List().GetListCtrl().ApplyToScheme();
    }
}

void qvVrfBarColorization::OnTargetOffsetChanged()
{
    EditView().OnTargetOffsetChanged();
}

void qvVrfBarColorization::SyncOffsetsFromVerifier()
{
    EditView().SyncOffsetsFromVerifier();
}

qvVrfBarColorization::Schemes qvVrfBarColorization::GetLengthSchemes() const
{
    Schemes schemes;
    for (const ModeTraits& entry : GetModeEntries())
    {
        if (entry.FollowsUnits())
            schemes.emplace_back(entry.mode, &List().GetHostScheme(entry.mode));
    }
    // The limits of the other two range types are made anew from the host's lengths.
    if (EditView().GetRangeType(ColorizationMode::Comparison) == RangeType::UserDefined)
        schemes.emplace_back(ColorizationMode::Comparison, &List().GetHostScheme(ColorizationMode::Comparison));
    return schemes;
}

void qvVrfBarColorization::OnUnitsChanged(double factor, Schemes schemes)
{
    // The one on show comes last: showing it anew calls the host, whose error must not leave another in the old units.
    std::ranges::stable_partition(schemes,
                                  [&](const auto& entry) { return entry.second != List().GetListCtrl().GetScheme(); });
    // Before the limits, whose grid shows it.
    EditView().ScaleOffset(factor);
    // Tells whether ScaleScheme has already refreshed the edit view along with the list, so that
    // it is not done twice.
    bool shownScaled = false;
    for (const auto& [mode, scheme] : schemes)
    {
        // The list's copy would bring the old units back.
        List().ForgetStoredColors(mode);
        shownScaled |= scheme == List().GetListCtrl().GetScheme();
        // From millimetres to inches the factor is 1 / 25.4: a length of 50.8 becomes 2, but a
        // change of 2 per millimetre becomes 50.8 per inch, hence the inverse.
        ScaleScheme(scheme, GetModeTraits(mode).perLength ? 1 / factor : factor);
    }
    // The other ranges are not scaled, but their grid names the unit and their defaults come in it.
    if (GetModeTraits(List().GetMode()).HasRange() && !shownScaled)
        EditView().RefreshFromList();
    // Last: an error of the host must not leave a scheme in the old units.
    if (GetController()->GetVerifier())
        EditView().HandOnOffset();
}

void qvVrfBarColorization::ScaleScheme(qvQuorvexColorScheme* scheme, double factor)
{
    qvColorSchemeListCtrl& listCtrl = List().GetListCtrl();
    const bool shown = listCtrl.GetScheme() == scheme;
    // Edits that still wait for a refresh are scaled with the rest.
    if (shown)
        listCtrl.ApplyToScheme();
    Require(scheme).SetScale(static_cast<float>(factor));
    if (shown)
    {
        // Each step reads what the one before has set: the entries come from the scheme, the rows
        // from the entries, and the range from the entries too.
        listCtrl.LoadFromScheme();
        listCtrl.FillRows();
        EditView().RefreshFromList();
    }
}
