#include "platform/host_api/qvIProgressProcess.h"
#include "platform/host_api/qvKeltGuiMenuControl.h"
#include "tests/sample_host/widgets/WidgetTest.h"
#include "tests/support/ModalAnswers.h"

#include <stdexcept>

namespace
{

using host::MenuItem;
using testing::ElementsAre;
using testing::FieldsAre;
using Command = test::Panel::Command;
using MainFrame = test::WidgetTest;

bool Overlap(const RECT& a, const RECT& b)
{
    RECT common{};
    return ::IntersectRect(&common, &a, &b);
}

class EmptyView : public CView
{
public:
    static inline const CRuntimeClass kRuntimeClass{"EmptyView", nullptr, CRuntimeClass::Make<EmptyView>};

protected:
    void OnDraw(HDC) override {}
};

struct Process : qvIProgressProcess
{
    int Run(qvIProgressDialogHandler* handler) override { return work(*handler); }
    bool ContinuesAfterRun() override { return continues; }

    std::function<int(qvIProgressDialogHandler&)> work;
    bool continues = false;
};

TEST_F(MainFrame, GivesEveryPaneUsableRoomAroundTheCentre)
{
    ASSERT_EQ(GetKeltGuiService(m_frame.Handle()), &m_service);
    CWnd centre;
    centre.Create(nullptr, "", WS_CHILD | WS_VISIBLE, {}, m_frame);
    m_frame.SetCentre(centre);
    m_frame.AddPaneMenu("Panes");
    m_service.CreateToolbar(nullptr, IDR_MAIN_TOOLBAR_16, IDR_MAIN_TOOLBAR_24, 0);
    const std::array panes{&AddPane(ID_OPTIONS_PANE), &AddPane(ID_MEASURE_PANE), &AddPane(ID_COLORIZATION_PANE)};
    test::Panel options(IDD_OPTIONS_BAR, *panes[0]);
    const int optionsHeight = Height(options.GetClientRect());
    panes[0]->AttachContent(&options, true);

    for (const SIZE size : {SIZE{1400, 900}, SIZE{1100, 700}})
    {
        m_frame.Resize(size.cx, size.cy);
        std::vector<RECT> taken{centre.GetWindowRect(), m_service.GetMainToolbar()->GetWindowRect()};
        for (const host::DockPane* pane : panes)
        {
            const RECT rect = pane->GetWindowRect();
            EXPECT_GE(Width(rect), 340);
            EXPECT_GE(Height(rect), pane == panes[0] ? optionsHeight : 200);
            EXPECT_TRUE(std::ranges::none_of(taken, [&](const RECT& other) { return Overlap(rect, other); }));
            taken.push_back(rect);
        }
        EXPECT_GE(Width(centre.GetWindowRect()), 400);
    }

    // Too low a pane scrolls, and leaves its content whole.
    m_frame.Resize(1100, 480);
    EXPECT_EQ(Height(options.GetClientRect()), optionsHeight);
    panes[0]->SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(options.GetWindowRect().bottom, panes[0]->GetWindowRect().bottom);

    for (host::DockPane* pane : panes)
        pane->Show(false);
    EXPECT_EQ(Width(centre.GetWindowRect()), Width(m_frame.GetClientRect()));
}

TEST_F(MainFrame, PanesOfOneKindShareAPlaceThroughTabs)
{
    host::DockPane& first = AddPane(ID_MEASURE_PANE);
    host::DockPane& second = AddPane(ID_MEASURE_PANE, 1);
    const host::DockSite& site = *m_service.GetDockSites().at(0);
    EXPECT_EQ(site.GetFrontPane(), &first);

    test::SendClick(site, {60, 10});
    EXPECT_EQ(site.GetFrontPane(), &second);
    test::SendClick(site, {Width(site.GetClientRect()) - 10, 10});
    EXPECT_FALSE(second.IsVisible());
    EXPECT_EQ(site.GetFrontPane(), &first);

    first.BringToFront();
    second.ToggleVisible();
    EXPECT_EQ(site.GetFrontPane(), &second);
}

TEST_F(MainFrame, ControlsFollowThePaneByTheirAnchors)
{
    host::DockPane& pane = AddPane(ID_OPTIONS_PANE);
    test::Panel panel(IDD_OPTIONS_BAR, pane);
    const RECT design = panel.GetClientRect();
    const auto placeOf = [&](int id) { return host::PlaceOf(panel.GetDlgItem(id)); };
    const std::array before{placeOf(IDC_ACCURACY_GROUP), placeOf(IDC_ACCURACY_HIGH), placeOf(IDC_CHECK_GROUP)};

    pane.AttachContent(&panel, true);
    pane.AddToLayout(panel.GetDlgItem(IDC_ACCURACY_GROUP).Handle(), qvKeltAnchor::Top);
    pane.AddToLayout(panel.GetDlgItem(IDC_ACCURACY_HIGH).Handle(), qvKeltAnchor::TopRight);
    pane.AddToLayout(panel.GetDlgItem(IDC_CHECK_GROUP).Handle(), qvKeltAnchor::Fill);
    m_frame.Resize(1400, 900);

    const int wider = Width(pane.GetClientRect()) - design.right;
    const int higher = Height(pane.GetClientRect()) - design.bottom;
    const auto moved = [](const RECT& r, int left, int right, int bottom) {
        return FieldsAre(r.left + left, r.top, r.right + right, r.bottom + bottom);
    };
    EXPECT_THAT(placeOf(IDC_ACCURACY_GROUP), moved(before[0], 0, wider, 0));
    EXPECT_THAT(placeOf(IDC_ACCURACY_HIGH), moved(before[1], wider, wider, 0));
    EXPECT_THAT(placeOf(IDC_CHECK_GROUP), moved(before[2], 0, wider, higher));
}

TEST_F(MainFrame, TheSplittersLowerRowTakesWhatTheUpperLeaves)
{
    qvIKeltSplitter& splitter =
        *m_service.CreateSplitter(&m_frame, &EmptyView::kRuntimeClass, &EmptyView::kRuntimeClass, 300);
    const auto heights = [&] {
        return std::pair(Height(splitter.GetPane(0, 0)->GetWindowRect()),
                         Height(splitter.GetPane(1, 0)->GetWindowRect()));
    };
    splitter.SetRowHeight(0, 169, 1);
    splitter.SetRowHeight(1, 500, 20);
    splitter.MoveTo({0, 0, 300, 300}, true);
    EXPECT_EQ(heights(), std::pair(169, 126));

    test::SendMouse(splitter.GetWindow(), WM_LBUTTONDOWN, {10, 171});
    test::SendMouse(splitter.GetWindow(), WM_MOUSEMOVE, {10, 102});
    EXPECT_EQ(heights(), std::pair(100, 195));
    test::SendMouse(splitter.GetWindow(), WM_MOUSEMOVE, {10, 400});
    EXPECT_EQ(heights(), std::pair(275, 20));

    splitter.ShowPane(kSplitterLowerPane, false, true);
    EXPECT_EQ(heights().first, 300);
    EXPECT_FALSE(splitter.GetPane(1, 0)->IsWindowVisible());
}

// Windows searches without end for a focused control that the way down from the outer dialog does not lead to.
TEST_F(MainFrame, TheTabOrderLeadsThroughASplitterIntoTheDialogsOfItsViews)
{
    test::Panel bar(IDD_COLORIZATION_BAR, m_frame);
    qvIKeltSplitter& splitter =
        *m_service.CreateSplitter(&bar, &EmptyView::kRuntimeClass, &EmptyView::kRuntimeClass, 300);
    test::Panel list(IDD_COLOR_LIST, *splitter.GetPane(0, 0));
    m_service.CreateDialogHelper(&list);
    qvIKeltGrid& grid = *m_service.CreateGrid();
    grid.Create(splitter.GetPane(1, 0), {0, 0, 100, 100}, 0);

    const HWND next = ::GetNextDlgTabItem(bar.Handle(), grid.GetWindow(), FALSE);
    EXPECT_TRUE(::IsChild(list.Handle(), next));
    EXPECT_EQ(::GetNextDlgTabItem(bar.Handle(), next, FALSE), grid.GetWindow());
}

TEST_F(MainFrame, ADialogsDropDownNeverShowsAnEntryThatWasNotReported)
{
    test::Panel panel(IDD_OPTIONS_BAR, m_frame);
    panel.ShowWindow(SW_SHOW);
    qvIKeltDialogHelper& helper = *m_service.CreateDialogHelper(&panel);
    const ComboBoxRef list(panel.GetDlgItem(IDC_DATA_MODEL));
    list.AddString("a");
    list.AddString("b");
    list.SetCurSel(0);
    int reported = 0;
    panel.onCommand = [&] {
        const auto [id, code] = panel.commands.back();
        helper.OnCommand(MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(list.Handle()));
        if (code == CBN_SELCHANGE)
            reported = list.GetCurSel();
    };

    for (const auto& [key, expected] : {std::pair{VK_ESCAPE, 0}, {VK_RETURN, 1}})
    {
        list.SetFocus();
        list.SendMessage(CB_SHOWDROPDOWN, TRUE);
        list.SetCurSel(1);
        MSG press{list.Handle(), WM_KEYDOWN, static_cast<WPARAM>(key), 0, 0, {}};
        EXPECT_FALSE(helper.PreTranslateMessage(&press));
        list.SendMessage(WM_KEYDOWN, key);
        EXPECT_EQ(list.GetCurSel(), expected);
        EXPECT_EQ(reported, expected);
    }
    panel.DestroyWindow();
}

TEST_F(MainFrame, TheCommandWindowServesThePaneMenuAndTheMainToolbar)
{
    test::Panel commands(IDD_OPTIONS_BAR, m_frame);
    commands.checks[ID_OPTIONS_PANE] = true;
    commands.disabled = {ID_MEASURE_PANE};
    m_service.AddCommandWindow(&commands);
    m_service.AddCommandTextCallback([](UINT, CString& caption, CString&) { caption = "Asked"; });
    m_service.SetCommandTexts(ID_OPTIONS_PANE, "Told", "", "");
    m_service.ReleaseToolbar(m_service.CreateToolbar(nullptr, IDR_MAIN_TOOLBAR_16, IDR_MAIN_TOOLBAR_24, 0));
    for (const UINT command : {ID_MEASURE_PANE, ID_OPTIONS_PANE, ID_COLORIZATION_PANE})
        m_service.BindPaneToCommand(&AddPane(command), command);
    m_service.UnbindPaneFromCommand(m_service.FindPane(ID_COLORIZATION_PANE));

    EXPECT_THAT(m_frame.GetPaneMenuItems(), ElementsAre(FieldsAre(ID_OPTIONS_PANE, L"Told", true, true),
                                                        FieldsAre(ID_MEASURE_PANE, L"Asked", false, false)));
    EXPECT_TRUE(m_service.GetMainToolbar()->Click(ID_OPTIONS_PANE));
    m_service.RemoveCommandWindow(&commands);
    EXPECT_FALSE(m_service.GetMainToolbar()->Click(ID_OPTIONS_PANE));
    EXPECT_THAT(commands.commands, ElementsAre(Command{ID_OPTIONS_PANE, 0}));
}

TEST_F(MainFrame, AContextMenuHasTheProvidersTextsAndAlwaysReportsItsClosing)
{
    struct : qvKeltGuiMenuControl
    {
        void OnContextMenuClosed() override { ++closings; }
        int closings = 0;
    } opener;
    test::Panel target(IDD_OPTIONS_BAR, m_frame);
    target.disabled = {ID_REMOVE_ALL_POINTS};
    std::vector<MenuItem> shown;
    const auto choose = [&](UINT command, UINT menuId = IDR_POINT_LIST_MENU) {
        m_service.GetAnswers().menu = [&, command](const auto& items) { return shown = items, command; };
        return m_service.ShowContextMenu(menuId, &opener, &target,
                                         [](UINT index) { return misc::qvstring(index == 0 ? L"First" : L""); });
    };

    EXPECT_TRUE(choose(ID_REMOVE_SELECTED_POINTS));
    EXPECT_FALSE(choose(ID_REMOVE_ALL_POINTS));
    EXPECT_FALSE(choose(0));
    EXPECT_THROW(choose(0, 1), std::runtime_error);
    EXPECT_THAT(shown, ElementsAre(FieldsAre(ID_REMOVE_SELECTED_POINTS, L"First", true, false),
                                   FieldsAre(ID_REMOVE_ALL_POINTS, L"Remove all items", false, false)));
    EXPECT_THAT(target.commands, ElementsAre(Command{ID_REMOVE_SELECTED_POINTS, 0}));
    EXPECT_EQ(opener.closings, 4);
}

TEST_F(MainFrame, TheColourChooserChangesTheColourOnlyOnOk)
{
    test::ModalAnswers user;
    COLORREF chosen = 0;
    EXPECT_FALSE(m_service.PickColor(RGB(10, 20, 30), chosen));
    EXPECT_EQ(chosen, 0u);
    user.OnNextDialog([](HWND dialog) { test::ClickButton(dialog, IDOK); });
    EXPECT_TRUE(m_service.PickColor(RGB(10, 20, 30), chosen));
    EXPECT_EQ(chosen, RGB(10, 20, 30));
}

TEST_F(MainFrame, TheProgressDialogEndsWithItsProcessUnlessThatGoesOn)
{
    Process process;
    process.work = [&](qvIProgressDialogHandler& handler) -> int {
        handler.Show(true);
        handler.SetCaption(L"Zooming");
        EXPECT_TRUE(m_service.GetProgressDialog().IsWindowVisible());
        EXPECT_EQ(m_service.GetProgressDialog().GetWindowText(), "Zooming");
        throw std::range_error("work");
    };
    EXPECT_THROW(m_service.RunProgressProcess(&process, 0), std::range_error);
    EXPECT_FALSE(m_service.GetProgressDialog().IsWindowVisible());

    qvIProgressDialogHandler* kept = nullptr;
    process.continues = true;
    process.work = [&](qvIProgressDialogHandler& handler) {
        (kept = &handler)->Show(true);
        return 1;
    };
    EXPECT_EQ(m_service.RunProgressProcess(&process, 0), 1);
    EXPECT_TRUE(m_service.GetBackgroundProgressDialog().IsWindowVisible());
    kept->Finish();
    EXPECT_FALSE(m_service.GetBackgroundProgressDialog().IsWindowVisible());
}

TEST_F(MainFrame, SettingsAndTheFirstInstancesPanesSurviveARestart)
{
    AddPane(ID_OPTIONS_PANE).Show(false);
    m_service.WriteBoolSetting(L"off", false);
    m_service.WriteBoolSetting(L"on", true);
    m_service.SaveLayout();

    host::MainFrame next((m_folder / "host.ini").wstring());
    next.Create("Next");
    host::GuiService& service = next.GetGuiService();
    qvIKeltDockPane& pane = *service.CreateDockPane(ID_OPTIONS_PANE, ID_OPTIONS_PANE, 1, kNoImage, kNoImage, true);
    service.RestoreLayout();
    EXPECT_FALSE(pane.IsVisible());
    EXPECT_THAT((std::array{service.ReadBoolSetting(L"off", true), service.ReadBoolSetting(L"on", false),
                            service.ReadBoolSetting(L"other", true)}),
                ElementsAre(0, 1, 1));
}

TEST_F(MainFrame, ObjectsCanStillBeGivenBackAfterTheWindowHasGone)
{
    host::DockPane& pane = AddPane(ID_OPTIONS_PANE);
    test::Panel panel(IDD_OPTIONS_BAR, pane);
    qvIKeltDialogHelper* helper = pane.AttachContent(&panel, true);
    qvIKeltToolbar* toolbar = m_service.CreateToolbar(&panel, IDR_OPTIONS_TOOLBAR_16, IDR_OPTIONS_TOOLBAR_24, 200);
    qvIKeltTooltip* tooltip = m_service.CreateTooltip(&panel);
    qvIKeltSplitter* splitter =
        m_service.CreateSplitter(&panel, &EmptyView::kRuntimeClass, &EmptyView::kRuntimeClass, 200);
    qvIKeltGrid* grid = m_service.CreateGrid();
    grid->Create(splitter->GetPane(1, 0), {}, 0);
    EXPECT_EQ(m_service.CountLiveObjects(), 6u);

    m_frame.DestroyWindow();
    EXPECT_EQ(grid->GetWindow(), nullptr);
    toolbar->UpdateButtons();
    pane.AttachContent(nullptr, true);
    helper->Release();
    m_service.ReleaseToolbar(toolbar);
    m_service.ReleaseTooltip(tooltip);
    m_service.ReleaseSplitter(splitter);
    m_service.DestroyDockPane(&pane);
    EXPECT_EQ(m_service.CountLiveObjects(), 0u);
}

} // namespace
