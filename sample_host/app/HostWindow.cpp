/*
 * Runs the sample host's main window: it joins the job run, the views and the plug-in, and drives
 * them from menus and a timer. Open builds them in order: machine files, window, view area,
 * plug-in, and the timer last. From then on a timer tick advances the run and repaints what has
 * changed, while menu commands go straight to the run, and OnIdleUpdate refills the status bar.
 * Close goes the other way: it stops the timer, saves the settings, takes down the plug-in and
 * destroys the window.
 */
#include "sample_host/app/HostWindow.h"

#include "foundation/files/FileSystem.h"
#include "foundation/text/Conversions.h"
#include "platform/host_api/qvQuorvexVerificationParams.h"
#include "platform/windowing/CWinApp.h"
#include "platform/windowing/MessageLoop.h"
#include "platform/windowing/MessageMap.h"
#include "platform/windowing/ScopeExit.h"
#include "sample_host/stock/SampleJob.h"
#include "sample_host/stock/StockFiles.h"
#include "sample_host/stock/Wood.h"

#include <algorithm>

namespace host
{

namespace
{

constexpr wchar_t kPlugInLibrary[] = L"qvVerifierGui.dll";
constexpr wchar_t kResourceLibrary[] = L"qvVerifierTexts.dll";

// In the settings folder.
constexpr wchar_t kHostSettings[] = L"\\host.ini";
constexpr wchar_t kJobSettings[] = L"\\job.ini";
constexpr wchar_t kMachineFile[] = L"\\mill.txt";

// The pause is counted from the end of one tick to the next, so a run gets at most 1000 / 20 = 50
// ticks a second, and a window at rest 10.
constexpr UINT kMillisecondsWhileRunning = 20;
constexpr UINT kMillisecondsAtRest = 100;

// Without these files the plug-in offers no textured mode, and all else works.
void TryToProvideMachineFiles(const misc::qvstring& folder)
{
    try
    {
        misc::CreateDirectories(folder, false);
        if (!misc::FileExists(folder + kMachineFile))
            ReplaceWholeFile(folder + kMachineFile,
                             "The sample host's machine. Its textures lie beside this file.\r\n");
        ProvideWoodTextures(folder);
    }
    catch (const misc::qvException&)
    {
    }
}

int UnitsOf(UINT command)
{
    return measures::UnitsFromMetricFlag(command == kCmdMetric);
}

Fault FaultOf(UINT command)
{
    return command == kCmdGougeLabels ? Fault::Gouge : Fault::Excess;
}

misc::qvstring DescribeRun(JobRun& run)
{
    if (run.IsFinished())
        return L"Finished. Click: pick, drag: turn, right drag: move, wheel: zoom";
    // A run without a move behind it is ready, while a stopped one with moves is paused. The
    // current operation is asked for only after both tests, so not for a finished run.
    if (run.GetMovesDone() == 0 && !run.IsRunning())
        return L"Ready to run.";
    const auto operation = run.GetFacade().GetCurrentOperation();
    return (run.IsRunning() ? L"Running operation " : L"Paused in operation ") +
           misc::ToString(operation->GetOperationNumber()) + L": " + operation->GetOperationComment() + L" (" +
           operation->GetToolsBegin()->GetName() + L")";
}

misc::qvstring DescribeToolParts(int mask)
{
    // The names follow the order of this table: flute and holder together give "flute, holder",
    // and a mask with none of these bits gives "nothing".
    constexpr std::pair<int, const wchar_t*> kParts[] = {{kToolPartFlute, L"flute"},
                                                         {kToolPartShaft, L"shaft"},
                                                         {kToolPartArbor, L"arbor"},
                                                         {kToolPartHolder, L"holder"}};
    misc::qvstring names;
    for (const auto& [bit, name] : kParts)
    {
        if (mask & bit)
            names += misc::qvstring(names.IsEmpty() ? L"" : L", ") + name;
    }
    return names.IsEmpty() ? L"nothing" : names;
}

} // namespace

HostWindow::HostWindow(const misc::qvstring& settingsFolder, int instanceCount)
    : MainFrame(settingsFolder + kHostSettings), m_folder(settingsFolder),
      m_run(SampleJob(), settingsFolder + kMachineFile, instanceCount)
{
}

void HostWindow::Open(SIZE size)
{
    TryToProvideMachineFiles(m_folder);
    RECT screen{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
    Create(kTitle, {std::min<LONG>(size.cx, Width(screen)), std::min<LONG>(size.cy, Height(screen))});
    AddMenus();
    SetStatusParts({120, 115, 200, 200});
    m_viewArea = std::make_unique<ViewArea>(m_run, *this);
    SetCentre(*m_viewArea);

    // The timer is set only after this, so that no tick reaches the run while the facades are
    // still being attached.
    StartPlugIn();
    ShowWindow(SW_SHOW);
    GetViewWindow().SetFocus();
    ::SetTimer(Handle(), kTickTimer, kMillisecondsAtRest, nullptr);
}

void HostWindow::Close()
{
    // Scope exits run in reverse order, also when a step throws: first StopPlugIn, then
    // DestroyWindow. The plug-in was given this window's handle, so it is taken down while the
    // window still exists.
    const ScopeExit destroyWindow([this] { DestroyWindow(); });
    ::KillTimer(Handle(), kTickTimer);
    if (!m_plugIn)
        return;
    const ScopeExit stopPlugIn([this] { StopPlugIn(); });
    m_run.SaveVerificationSettings(m_folder + kHostSettings);
    GetGuiService().SaveLayout();
}

std::unique_ptr<Picture> HostWindow::Photograph()
{
    MessageLoop::UpdateWindows();
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);

    // The menu bar and the client area: the frame around them may be a window manager's.
    const RECT outline = ScreenToClient(GetWindowRect());
    const RECT client = GetClientRect();
    const int menuHeight = ::GetSystemMetrics(SM_CYMENU);
    auto picture = std::make_unique<Picture>(client.right, client.bottom + menuHeight);
    const HDC dc = ::GetWindowDC(Handle());
    // The window's DC starts at the outer corner of the frame. With that corner at (-8, -51) in
    // client coordinates and a menu 20 high, copying starts at (8, 31), the left end of the menu
    // bar.
    picture->CopyFrom(dc, {-outline.left, -outline.top - menuHeight});
    ::ReleaseDC(Handle(), dc);
    return picture;
}

void HostWindow::OnIdleUpdate()
{
    View& view = GetView(m_run.GetCurrentInstance());
    const float cellSize = view.GetVerifier().GetStock().CellSize();
    SetStatusText(kStatusRun, DescribeRun(m_run));
    SetStatusText(kStatusCellSize, FormatCString("Cell size: %.3g mm", cellSize));
    SetStatusText(kStatusDataModel,
                  view.GetMachineKind() == MachineKind::ThreeAxis ? L"Data model: 3-axis" : L"Data model: 5-axis");
    SetStatusText(kStatusChecked, L"Checked: " + DescribeToolParts(view.GetCheckMask()));
    SetStatusText(kStatusCutting, L"Cutting: " + DescribeToolParts(view.GetCutMask()));
}

const MessageMap& HostWindow::GetMessageMap() const
{
    // Built once, at the first call. The ranges rely on consecutive ids: a new id between kCmdRun
    // and kCmdRestart would go to OnRunCommand and restart the job through its default case.
    static const auto map = MessageMap::Of<HostWindow>(
        MainFrame::GetMessageMap(), //
        on::Message(WM_CLOSE, &HostWindow::Close), on::Message(WM_DESTROY, &HostWindow::OnDestroy),
        on::Timer(&HostWindow::OnTimer), on::CommandRange(kCmdRun, kCmdRestart, &HostWindow::OnRunCommand),
        on::UpdateRange(kCmdRun, kCmdRestart, &HostWindow::OnUpdateRunCommand),
        on::CommandRange(kCmdMetric, kCmdInch, &HostWindow::OnUnits),
        on::UpdateRange(kCmdMetric, kCmdInch, &HostWindow::OnUpdateUnits),
        on::CommandRange(kCmdGougeLabels, kCmdExcessLabels, &HostWindow::OnLabels),
        on::UpdateRange(kCmdGougeLabels, kCmdExcessLabels, &HostWindow::OnUpdateLabels),
        on::Command(kCmdClearLabels, &HostWindow::OnClearLabels));
    return map;
}

void HostWindow::AddMenus()
{
    struct Item
    {
        UINT command = 0; // none: a separator
        const char* text = nullptr;
    };
    const auto add = [this](const char* title, std::initializer_list<Item> items) {
        const HMENU menu = AddMenu(title);
        for (const auto& [command, text] : items)
            ::AppendMenuA(menu, command ? MF_STRING : MF_SEPARATOR, command, text);
    };
    add("&Simulation",
        {{kCmdRun, "&Run"}, {kCmdPause, "&Pause"}, {kCmdRunToEnd, "Run to &end"}, {kCmdRestart, "Re&start"}});
    add("&View", {{kCmdMetric, "&Metric"},
                  {kCmdInch, "&Inch"},
                  {},
                  {kCmdGougeLabels, "&Gouge labels"},
                  {kCmdExcessLabels, "&Excess labels"},
                  {kCmdClearLabels, "&Clear labels"}});
    AddPaneMenu("&Panes");
}

void HostWindow::StartPlugIn()
{
    // The units that were shown when the plug-in last saved its settings come back.
    const misc::qvstring settings = m_folder + kJobSettings;
    const int units =
        qvQuorvexVerificationParams(settings, L"verifier", misc::FileExists(settings), false).GetDisplayUnitSystem();
    // What the plug-in keeps itself, it hands over again once it is attached.
    m_run.LoadVerificationSettings(m_folder + kHostSettings);
    // Stored units that are neither leave the program in its own; the plug-in takes them for those.
    if (measures::IsKnownUnits(units))
        m_run.SetDisplayUnits(units);

    const int count = m_run.GetInstanceCount();
    m_plugIn =
        std::make_unique<PlugIn>(BesideProgram(kPlugInLibrary), BesideProgram(kResourceLibrary), Handle(), count);
    // PlugIn::Attach numbers the facades by the order of the calls, so the instances must be
    // attached from 0 upwards.
    for (int instance = 0; instance < count; ++instance)
    {
        View& view = GetView(instance);
        view.SetGui(&m_plugIn->Attach(view.GetVerifier(), view, settings));
    }
    GetGuiService().RestoreLayout();
    m_run.GetFacade().Notify(&Facade::Handler::OnNewToolPathLoaded);

    // This is a second loop because a facade is refreshed only once all are attached, the layout
    // is restored and the tool path has been announced.
    for (int instance = 0; instance < count; ++instance)
    {
        qvQuorvexVerifierGUI& gui = *GetView(instance).GetGui();
        gui.RefreshFromHost();
        gui.OnVerifierReady();
    }
}

void HostWindow::StopPlugIn()
{
    // The views drop their pointers first, since TakeDown frees the facades behind them.
    for (int instance = 0; instance < m_run.GetInstanceCount(); ++instance)
        GetView(instance).SetGui(nullptr);
    // m_plugIn is empty before TakeDown starts, so a Close that comes in meanwhile skips the
    // plug-in. If TakeDown throws, the destructor of the temporary goes on with what is left.
    std::exchange(m_plugIn, nullptr)->TakeDown();
}

void HostWindow::OnDestroy()
{
    MainFrame::OnDestroy();
    if (CWinApp::Running())
        ::PostQuitMessage(0);
}

// The timer rests during the work, so that it cannot break in, and leaves a gap for the user's input after it.
void HostWindow::OnTimer(UINT)
{
    ::KillTimer(Handle(), kTickTimer);
    // Runs on each way out, also when the window is disabled or the tick throws; otherwise the
    // ticks would stop for good. The interval is chosen after the tick, so a run that has just
    // ended drops to the slow pace.
    const ScopeExit setTimer([this] {
        ::SetTimer(Handle(), kTickTimer, m_run.IsRunning() ? kMillisecondsWhileRunning : kMillisecondsAtRest, nullptr);
    });

    // While a modal dialog is open, the plug-in is in the middle of something.
    if (!IsWindowEnabled())
        return;
    m_run.Tick();
    // Without RDW_INVALIDATE this paints just the areas already marked as changed, and at once
    // rather than when the message queue is empty.
    m_viewArea->RedrawWindow(RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void HostWindow::OnRunCommand(UINT command)
{
    switch (command)
    {
    case kCmdRun:
        return m_run.Run();
    case kCmdPause:
        return m_run.Pause();
    case kCmdRunToEnd:
        return m_run.RunToEnd();
    default:
        return m_run.Restart();
    }
}

void HostWindow::OnUpdateRunCommand(CommandUpdate& update)
{
    // One of the two is enabled at a time: during a run, true == (id is kCmdPause) holds for Pause
    // alone; at rest, false == false holds for Run alone. The other two commands are left as they
    // are.
    if (update.Id() == kCmdRun || update.Id() == kCmdPause)
        update.Enable(m_run.IsRunning() == (update.Id() == kCmdPause));
}

void HostWindow::OnUnits(UINT command)
{
    m_run.SetDisplayUnits(UnitsOf(command));
}

void HostWindow::OnUpdateUnits(CommandUpdate& update)
{
    update.SetCheck(m_run.GetFacade().GetDisplayUnitSystem() == UnitsOf(update.Id()));
}

void HostWindow::OnLabels(UINT command)
{
    m_run.ShowLabels(FaultOf(command), !m_run.AreLabelsShown(FaultOf(command)));
}

void HostWindow::OnUpdateLabels(CommandUpdate& update)
{
    update.SetCheck(m_run.AreLabelsShown(FaultOf(update.Id())));
}

} // namespace host
