/*
 * Builds the main window and divides its client area. Relayout is the centre of it: size changes,
 * a new centre window and the callback given to the service lead there, and it places the status
 * bar, toolbar, dock sites and centre in that order. Commands go through the frame's own message
 * map first and then to the service's command windows. Menus get their states when they open, by
 * querying those same handlers.
 */
#include "sample_host/widgets/MainFrame.h"

#include "platform/windowing/HandlerErrors.h"
#include "platform/windowing/MessageMap.h"
#include "sample_host/widgets/DockLayout.h"

#include <numeric>
#include <stdexcept>

namespace host
{

// m_service is constructed before the other members, and Relayout reads those, so the callback
// must not run until construction is over.
MainFrame::MainFrame(misc::qvstring settingsFile)
    : m_service(
          *this, [this] { Relayout(); }, std::move(settingsFile))
{
}

// Left to the base class, the window's end would come after m_service is gone.
MainFrame::~MainFrame()
{
    // Windows inside the frame may still have objects to give back to the service.
    ::DestroyWindow(Handle());
}

const MessageMap& MainFrame::GetMessageMap() const
{
    static const auto map = MessageMap::Of<MainFrame>(
        CWnd::GetMessageMap(), on::Message(kMsgGetGuiService, &MainFrame::OnGetGuiService),
        on::Message(WM_SIZE, &MainFrame::Relayout), on::Message(WM_INITMENUPOPUP, &MainFrame::OnInitMenuPopup),
        on::Message(WM_GETMINMAXINFO, &MainFrame::OnGetMinMaxInfo));
    return map;
}

void MainFrame::Create(const CString& title, SIZE size, HICON icon)
{
    // The background shows only in the gaps between the children, as their dividing lines.
    static const char* const windowClass = RegisterWindowClass("qvMainFrame", 0, ::CreateSolidBrush(kLineColour));
    if (!CWnd::Create(windowClass, title, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, {0, 0, size.cx, size.cy}, nullptr))
        throw std::runtime_error("The main window could not be created.");
    SendMessage(WM_SETICON, ICON_BIG, icon);
    // Relayout does nothing before this control exists, which covers a WM_SIZE sent while the
    // frame is being created.
    m_statusBar = CreateControl(STATUSCLASSNAMEW, WS_VISIBLE, *this);
    CenterWindow();
    Relayout();
}

void MainFrame::SetCentre(WindowRef centre)
{
    m_centre = centre;
    Relayout();
}

HMENU MainFrame::AddMenu(const CString& title)
{
    // The first call creates the bar. Once attached, the bar and its popups belong to the window,
    // which destroys them with itself.
    const HMENU bar = ::GetMenu(Handle()) ? ::GetMenu(Handle()) : ::CreateMenu();
    const HMENU menu = ::CreatePopupMenu();
    ::AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), title.c_str());
    // Repeated for a bar already attached, because this also redraws it with the new entry.
    CallWindows(::SetMenu, Handle(), bar);
    return menu;
}

void MainFrame::AddPaneMenu(const CString& title)
{
    // Stays empty until it opens; OnInitMenuPopup recognises it by this handle.
    m_paneMenu = AddMenu(title);
}

std::vector<MenuItem> MainFrame::GetPaneMenuItems()
{
    // Takes the same steps as opening the real menu, on a temporary one that is destroyed on
    // return.
    const OwnedMenu menu(::CreatePopupMenu());
    FillPaneMenu(menu.get());
    UpdateMenuItems(menu.get(), *this);
    return ReadMenuItems(menu.get());
}

void MainFrame::FillPaneMenu(HMENU menu)
{
    // Deleting the first item moves the others up, and the call fails once the menu is empty,
    // which ends the loop.
    while (::DeleteMenu(menu, 0, MF_BYPOSITION))
        continue;
    for (const UINT command : m_service.GetBoundPaneCommands())
        ::AppendMenuA(menu, MF_STRING, command, m_service.GetCommandTexts(command).menuText.c_str());
}

void MainFrame::SetStatusParts(std::vector<int> widths)
{
    m_statusWidths = std::move(widths);
    LayOutStatusBar();
}

void MainFrame::SetStatusText(int part, const misc::qvstring& text)
{
    // Setting an equal text would repaint the part for nothing.
    if (text != GetStatusText(part))
        SendWide(m_statusBar, SB_SETTEXTW, part, text.GetCStr());
}

misc::qvstring MainFrame::GetStatusText(int part) const
{
    // The low word is the length; the high word tells how the part is drawn.
    std::wstring text(LOWORD(m_statusBar.SendMessage(SB_GETTEXTLENGTHW, part)), L'\0');
    SendWide(m_statusBar, SB_GETTEXTW, part, text.data());
    return text;
}

bool MainFrame::OnCmdMsg(RoutedMessage& message)
{
    // The service is asked only when the frame's own handlers have not taken the message.
    return CWnd::OnCmdMsg(message) || m_service.RouteToCommandWindows(message);
}

LRESULT MainFrame::OnInitMenuPopup(WPARAM menu, LPARAM position)
{
    const bool isWindowMenu = HIWORD(position) != 0;
    if (isWindowMenu)
        return Default();
    // The items must be there before their states are queried.
    if (reinterpret_cast<HMENU>(menu) == m_paneMenu)
        FillPaneMenu(m_paneMenu);
    UpdateMenuItems(reinterpret_cast<HMENU>(menu), *this);
    return 0;
}

LRESULT MainFrame::OnGetMinMaxInfo(WPARAM, LPARAM limits)
{
    // Room for the panes at both sides and a little between them.
    reinterpret_cast<MINMAXINFO*>(limits)->ptMinTrackSize = {800, 480};
    return 0;
}

void MainFrame::Relayout()
{
    // A minimised frame has no client area to share out, so its children keep their places until
    // it is restored.
    if (!m_statusBar.IsWindow() || ::IsIconic(Handle()))
        return;
    LayOutStatusBar();
    RECT area = GetClientRect();
    // The status bar's height is read after LayOutStatusBar, which has let the bar size itself.
    area.bottom -= Height(m_statusBar.GetWindowRect()) + kDockGap;
    if (const Toolbar* const toolbar = m_service.GetMainToolbar())
    {
        Place(*toolbar, {0, 0, area.right, Toolbar::kHeight});
        area.top = Toolbar::kHeight + kDockGap;
    }

    const auto& sites = m_service.GetDockSites();
    std::vector<DockRequest> requests;
    // Requests and sites share their index, and the layout's rectangles are read back by it too.
    // Keep the order the same in both loops.
    for (const auto& site : sites)
        requests.push_back({site->GetFrontPane() != nullptr, site->GetFixedHeight()});
    const DockLayout layout = LayOutDockSites(area, requests);
    for (std::size_t index = 0; index < sites.size(); ++index)
    {
        // A site is placed before it is made visible, so it does not flash up at its former place.
        // A hidden one keeps its old rectangle.
        if (requests[index].shown)
            Place(*sites[index], layout.sites[index]);
        sites[index]->SetVisible(requests[index].shown);
        sites[index]->Invalidate();
    }
    Place(m_centre, layout.centre);
}

void MainFrame::LayOutStatusBar()
{
    // On WM_SIZE a status bar moves itself to the bottom of its parent and takes the parent's
    // width.
    m_statusBar.SendMessage(WM_SIZE);
    // SB_SETPARTS wants right edges, not widths. A client width of 1000 with the widths 100 and 50
    // gives 850, 950 and 1000, so the first part takes what is left.
    std::vector<int> rightEdges{Width(GetClientRect()) -
                                std::accumulate(m_statusWidths.begin(), m_statusWidths.end(), 0)};
    for (const int width : m_statusWidths)
        rightEdges.push_back(rightEdges.back() + width);
    m_statusBar.SendMessage(SB_SETPARTS, rightEdges.size(), rightEdges.data());
}

} // namespace host
