// The measurement bar's window and its settings.
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"

#include "foundation/system/qvMeasurable.h"
#include "platform/host_api/qvIKeltSplitter.h"
#include "platform/host_api/qvIKeltToolbar.h"
#include "qvVerifierGui/core/CommandTable.h"
#include "qvVerifierGui/core/ErrorReports.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasureEditView.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasureList.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <ranges>

namespace
{

// Below the toolbar.
constexpr int kSplitterTop = 35;
// Rows of the splitter: the measure list's view is in the first, the evaluation grid's view in the
// second. They must match the order in which CreateSplitter gets the two view classes.
constexpr int kListRow = 0;
constexpr int kGridRow = 1;

constexpr int kPointColumnWidth = 60;
constexpr int kDistanceColumnWidth = 42;

// A point that would not stay finite in the other units has no sense: no stock reaches there.
bool IsUsablePartPoint(const StockPoint& point)
{
    // Dividing the limit, instead of multiplying the coordinate, keeps the test itself from
    // overflowing. Infinity is too large and NaN fails the comparison, so both are refused.
    constexpr float kFarthest = std::numeric_limits<float>::max() / measures::GetInchToMetricFactor();
    return std::ranges::all_of(std::initializer_list<float>{point.x, point.y, point.z},
                               [](float coordinate) { return std::abs(coordinate) <= kFarthest; });
}

void SetUpList(const CListCtrl& list, int columnWidth, std::initializer_list<TextId> headings)
{
    // The present styles are read and added to, so those set elsewhere stay.
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    int column = 0;
    for (const TextId heading : headings)
        list.InsertColumn(column++, GetGUIText(heading).ToAnsi(), LVCFMT_LEFT, columnWidth);
}

} // namespace

const CRuntimeClass qvVrfBarMeasure::kRuntimeClass{"qvVrfBarMeasure", &CDialog::kRuntimeClass};

// The map is static: it is built at the first call and shared by every bar, so it may hold member
// functions but nothing that belongs to one bar. The mode drop-down is bound twice, as a control
// notification and as a command, and both end in OnMeasureMode.
const MessageMap& qvVrfBarMeasure::GetMessageMap() const
{
    using Bar = qvVrfBarMeasure;
    // clang-format off
    static const auto map = MessageMap::Of<Bar>(
        qvVrfBar::GetMessageMap(),
        on::Size(&Bar::OnSize),
        on::Notify(NM_RCLICK, IDC_POINT_LIST, &Bar::OnPointListRightClick),
        on::Notify(NM_RCLICK, IDC_DISTANCE_LIST, &Bar::OnDistanceListRightClick),
        on::Notify(NM_RCLICK, IDC_PART_LIST, &Bar::OnPartListRightClick),
        on::Command(ID_REMOVE_SELECTED_POINTS, &Bar::OnRemoveSelectedPoints),
        on::Command(ID_REMOVE_ALL_POINTS, &Bar::OnRemoveAllPoints),
        on::Command(ID_REMOVE_SELECTED_DISTANCES, &Bar::OnRemoveSelectedDistances),
        on::Command(ID_REMOVE_ALL_DISTANCES, &Bar::OnRemoveAllDistances),
        on::Command(ID_REMOVE_SELECTED_PARTS, &Bar::OnRemoveSelectedParts),
        on::Command(ID_REMOVE_ALL_PARTS, &Bar::OnRemoveAllParts),
        on::Command(ID_INCREASE_ZOOM, &Bar::OnIncreaseZoom),
        on::Command(ID_DECREASE_ZOOM, &Bar::OnDecreaseZoom),
        on::Command(ID_CHUNK_ACTION, &Bar::OnChunkAction),
        on::Command(ID_APPLY_EVALUATION, &Bar::OnApplyEvaluation),
        on::Command(ID_REMOVE_EVALUATED_PART, &Bar::OnRemoveSelectedPart),
        on::Command(ID_CHUNK_DETECTION, &Bar::OnToggleChunkDetection),
        on::Update(ID_CHUNK_DETECTION, &Bar::OnUpdateChunkDetection),
        on::Update(ID_INCREASE_ZOOM, &Bar::OnUpdateZoom),
        on::Update(ID_DECREASE_ZOOM, &Bar::OnUpdateZoom),
        on::Update(ID_CHUNK_ACTION, &Bar::OnUpdateChunkAction),
        on::Update(ID_APPLY_EVALUATION, &Bar::OnUpdatePartCommand),
        on::Update(ID_REMOVE_EVALUATED_PART, &Bar::OnUpdatePartCommand),
        on::Control(kToolbarDropDownChosen, ID_SELECTION_MODE, &Bar::OnMeasureMode),
        on::Command(ID_SELECTION_MODE, &Bar::OnMeasureMode),
        on::Update(ID_SELECTION_MODE, &Bar::OnUpdateMeasureMode),
        on::Message(WM_DESTROY, &Bar::OnDestroy));
    // clang-format on
    return map;
}

// A window that goes with its object does not get to OnDestroy.
qvVrfBarMeasure::~qvVrfBarMeasure()
{
    // The handler is null if OnInitDialog never got as far as making it. After OnDestroy this only
    // clears the owner a second time.
    if (m_chunkHandler)
        DisownChunkHandler();
}

void qvVrfBarMeasure::Create(int /*instanceIndex*/)
{
    CreateInPane(IDD_MEASURE_BAR);
}

void qvVrfBarMeasure::DoDataExchange(DataExchange& exchange)
{
    exchange.Control(IDC_POINT_LIST, m_pointList);
    exchange.Control(IDC_DISTANCE_LIST, m_distanceList);
    exchange.Control(IDC_PART_LIST, m_partList);
}

bool qvVrfBarMeasure::OnInitDialog()
{
    // The order of these steps matters. CreateToolbar hands the toolbar to the measure list, which
    // LayoutSplitter has to create first, and AddControlsToPane needs both the toolbar and the
    // splitter.
    qvVrfBar::OnInitDialog();
    LayoutSplitter();
    // The handler points back to this bar without owning it, and GetChunkDetectionHandler shares
    // it with others. That is why the back pointer has to be cleared when the bar goes.
    m_chunkHandler = misc::MakeAutoPointer<VerifierUtil::qvvChunkDetectionHandler, ChunkDetectionHandler>(this);
    CreateToolbar();

    SetUpList(m_pointList, kPointColumnWidth, {kTextColumnX, kTextColumnY, kTextColumnZ, kTextColumnValue});
    SetUpList(m_distanceList, kDistanceColumnWidth,
              {kTextColumnStartX, kTextColumnStartY, kTextColumnStartZ, kTextColumnDistance, kTextColumnEndX,
               kTextColumnEndY, kTextColumnEndZ, kTextColumnAngleX, kTextColumnAngleY, kTextColumnAngleZ});
    SetUpList(m_partList, kPointColumnWidth, {kTextColumnX, kTextColumnY, kTextColumnZ});
    AddControlsToPane();

    m_splitter->ShowPane(kSplitterLowerPane, false, true);
    m_splitter->ShowPane(kSplitterLowerPane, true, true);
    m_splitter->Show(SW_HIDE);
    return true;
}

void qvVrfBarMeasure::LayoutSplitter()
{
    RECT area = GetClientRect();
    m_splitter = GetController()->GetGuiService().CreateSplitter(this, &qvVrfBarMeasureListView::kRuntimeClass,
                                                                 &qvVrfBarMeasureEditView::kRuntimeClass, Width(area));
    // The splitter is created with the full client width, then placed under the strip that is kept
    // for the toolbar.
    area.top += kSplitterTop;
    Require(m_splitter).MoveTo(area, false);

    auto& listView = Require(dynamic_cast<qvVrfBarMeasureListView*>(m_splitter->GetPane(kListRow, 0)));
    qvVrfBarMeasureList& list = listView.GetDialog();
    // Both views get their controller before their contents are created.
    list.SetController(GetController());
    list.CreateInView(listView);

    auto& editView = Require(dynamic_cast<qvVrfBarMeasureEditView*>(m_splitter->GetPane(kGridRow, 0)));
    editView.SetController(GetController());
    editView.CreateGrid();

    // Set only once both views are complete. Until then, and again after OnDestroy, the pointers
    // are null, which EnableUI and ReloadFromHost test for.
    m_measureList = &list;
    m_editView = &editView;
    list.SetEditView(m_editView);
}

void qvVrfBarMeasure::CreateToolbar()
{
    m_toolbar = GetController()->GetGuiService().CreateToolbar(this, IDR_MEASURE_TOOLBAR_16, IDR_MEASURE_TOOLBAR_24,
                                                               Width(GetWindowRect()));
    GetToolbar().SetCaptionProvider(CommandCaption, true);
    FillMeasureModeDropDown();
    GetMeasureList().SetToolbar(m_toolbar);
}

void qvVrfBarMeasure::AddControlsToPane()
{
    // The pane must be attached before GetPane is used to add anything to its layout.
    AttachToPane(true);
    for (const int id : {IDC_POINT_LIST, IDC_DISTANCE_LIST, IDC_PART_LIST, IDC_ZOOM_HINT})
        GetPane().AddToLayout(GetDlgItem(id).Handle(), qvKeltAnchor::Fill);
    GetPane().AddToLayout(m_toolbar->GetWindow(), qvKeltAnchor::Top);
    GetPane().AddToLayout(m_splitter->GetWindow(), qvKeltAnchor::Fill);
}

void qvVrfBarMeasure::OnSize(UINT sizeType, int width, int height)
{
    qvVrfBar::OnSize(sizeType, width, height);
    // A static text does not wrap its lines anew by itself.
    if (const WindowRef hint = GetDlgItem(IDC_ZOOM_HINT); hint.IsWindowVisible())
    {
        hint.SetVisible(false);
        hint.SetVisible(true);
    }
}

void qvVrfBarMeasure::Relayout(UINT, int, int)
{
    // A layout may be asked for while the toolbar or the splitter is missing, or while the
    // splitter's window is already gone. There is nothing to arrange then.
    if (!m_toolbar || !m_splitter || !::IsWindow(m_splitter->GetWindow()))
        return;
    // With a client height of 600, a toolbar of 30, a preferred grid height of 200 and a gap of 5,
    // this gives 600 + 30 - 200 - 5 - 1 = 424.
    const int rowHeight = Height(GetClientRect()) + Height(WindowRef(m_toolbar->GetWindow()).GetClientRect()) -
                          GetEditView().GetPreferredSize().cy - m_splitter->GetGap() - 1;
    // In a pane too low for the grid the result is zero or negative. The rows then keep their
    // former heights, and only the layout is recalculated.
    if (rowHeight > 0)
    {
        m_splitter->SetRowHeight(kListRow, rowHeight, 1);
        m_splitter->SetRowHeight(kGridRow, rowHeight, 1);
    }
    m_splitter->RecalcLayout();
}

void qvVrfBarMeasure::OnDestroy()
{
    // The settings are read back first, while the controls and the toolbar still exist.
    ControlsToMembers();
    GetSelectionMode();
    qvVrfBar::OnDestroy();

    // The list and the grid view go with the splitter, so the pointers to them are dropped before
    // it is released.
    m_measureList = nullptr;
    m_editView = nullptr;
    qvIKeltGuiService& guiService = GetController()->GetGuiService();
    // The exchange empties the member before the release is called, so a Relayout that comes in
    // meanwhile finds null and returns.
    guiService.ReleaseSplitter(std::exchange(m_splitter, nullptr));
    guiService.ReleaseToolbar(std::exchange(m_toolbar, nullptr));
    DisownChunkHandler();
}

void qvVrfBarMeasure::DisownChunkHandler()
{
    // The cast relies on OnInitDialog being the one place that fills m_chunkHandler, with a
    // ChunkDetectionHandler. The handler must exist here; the destructor checks for that itself.
    static_cast<ChunkDetectionHandler&>(*m_chunkHandler).owner = nullptr;
}

void qvVrfBarMeasure::EnableUI(bool enable, bool updateToolbar)
{
    // Each number is set before the action it stands for, so after a failure the last one tells
    // which action was running. A new action needs a number of its own.
    RunLoggedSteps(L"qvVrfBarMeasure::EnableUI", [&](unsigned& step) {
        // Stays in force to the end of the lambda, so the toolbar and list calls below all run
        // under the host's module state.
        const ScopedModuleState hostState(GetController()->GetGuiService().GetModuleState());
        step = 1;
        // Set ahead of UpdateButtons, so that whatever the update reads from it is already the new
        // state.
        m_enabled = enable;
        step = 10;
        if (updateToolbar)
        {
            step = 20;
            GetToolbar().UpdateButtons();
        }
        step = 30;
        m_pointList.EnableWindow(enable);
        step = 40;
        m_distanceList.EnableWindow(enable);
        step = 50;
        if (m_measureList)
            m_measureList->GetColorList().EnableWindow(enable);
    });
}

void qvVrfBarMeasure::RefreshToolbarTexts()
{
    GetToolbar().SetCaptionProvider(CommandCaption, false);
}

void qvVrfBarMeasure::SyncFromVerifier()
{
    // Runs the same handler as a choice in the drop-down, so the mode takes effect as if the user
    // had just picked it.
    OnMeasureMode();
    MembersToControls();
}

void qvVrfBarMeasure::ReloadFromHost()
{
    m_pointList.DeleteAllItems();
    if (m_measureList)
        m_measureList->GetColorList().DeleteAllItems();
    ClearDistances();
    // Has to come before AddPartLabels, which puts the labels of the remaining part points into
    // the view.
    ClearMeasurementLabels();
    // The part points still wait for the chunk action: a refresh cuts nothing, and a host detects no chunks at one.
    AddPartLabels();
}

void qvVrfBarMeasure::LoadFromParams(const qvQuorvexVerificationParams& params)
{
    SetSelectionMode(params.GetSelectionMode());
    // Stored points replace the present ones only if there are some and a view exists to label
    // them in. In the other cases the present points stay and are converted; with none present
    // either, nothing is done.
    if (!params.GetPartPoints().empty() && GetController()->GetView())
    {
        // Clearing first makes the stored points a replacement; otherwise they would be added
        // behind the old ones. Points that IsUsablePartPoint refuses are skipped without a
        // message.
        ClearPartPoints();
        // Every one comes back, though a click would remove one near it or make room for it.
        for (const Point& point : params.GetPartPoints() | std::views::filter(IsUsablePartPoint))
            AppendPartPoint(point);
    }
    else if (!m_partPoints.empty())
    {
        // Those left are in the units shown so far, and the load takes them over as lengths of the file.
        OnUnitsChanged(measures::GetUnitsScaleFactor(GetController()->GetDisplayUnitSystem(),
                                                     GetController()->GetStoredUnits(params)));
        // OnUnitsChanged converts the points and their rows; the labels are moved separately, and
        // only afterwards, since they go where the points now are.
        MovePartLabels();
    }
    MembersToControls();
}

void qvVrfBarMeasure::SaveToParams(qvQuorvexVerificationParams& params)
{
    // Brings the members up to date with the controls before anything is stored. The part points
    // are written as they are, with no conversion of units.
    ControlsToMembers();
    params.SetSelectionMode(GetSelectionMode());
    params.SetPartPoints(m_partPoints);
}
