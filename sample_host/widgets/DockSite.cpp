/*
 * Stacks panes in one shared rectangle below a title bar that it paints itself. The front pane is
 * not stored: it is the topmost shown child in the window order, which BringToFront changes, while
 * m_panes keeps the order of the tabs. Painting and clicking both work the tabs out anew through
 * GetTabs, so what is drawn and what reacts agree.
 */
#include "sample_host/widgets/DockSite.h"

#include "platform/windowing/MessageMap.h"

#include <algorithm>
#include <utility>

namespace host
{
namespace
{

constexpr int kPadding = 6;
constexpr int kTextIndent = kPadding + kIconSize + kPadding;

} // namespace

DockSite::DockSite(WindowRef frame, UINT baseCommandId) : m_baseCommandId(baseCommandId)
{
    Create(RegisterWindowClass("qvDockSite", CS_HREDRAW, nullptr), "", WS_CHILD | WS_CLIPCHILDREN, {}, frame);
}

const MessageMap& DockSite::GetMessageMap() const
{
    // The map is built at the first call and shared by all sites, so it must hold nothing that
    // belongs to one site.
    static const auto map = MessageMap::Of<DockSite>(CWnd::GetMessageMap(), on::Message(WM_SIZE, &DockSite::FitPanes),
                                                     on::Message(WM_PAINT, &DockSite::Paint),
                                                     on::Mouse(WM_LBUTTONDOWN, &DockSite::OnButtonDown));
    return map;
}

DockPane& DockSite::AddPane(PaneOwner& owner, const DockPane::Identity& identity, const Icon& icon)
{
    DockPane& pane = *m_panes.emplace_back(std::make_unique<DockPane>(owner, *this, identity, icon));
    // The pane was created with an empty rectangle, and the site's own size has not changed, so no
    // WM_SIZE would place it.
    FitPanes();
    return pane;
}

bool DockSite::DestroyPane(qvIKeltDockPane* pane)
{
    const auto found = std::ranges::find_if(m_panes, [&](const auto& own) { return own.get() == pane; });
    if (found == m_panes.end())
        return false;
    // The pane leaves the list before its window is destroyed, so messages sent meanwhile no
    // longer find it in m_panes. The local pointer keeps the object alive until the window is
    // gone.
    const std::unique_ptr<DockPane> leaving = std::move(*found);
    m_panes.erase(found);
    leaving->DestroyWindow();
    return true;
}

DockPane* DockSite::GetFrontPane() const
{
    // GW_CHILD starts at the top of the window order, so the first match is the one in front. The
    // pane's own flag is asked, which gives the same answer while the frame is hidden.
    for (HWND child = ::GetWindow(Handle(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        for (const auto& pane : m_panes)
        {
            if (pane->Handle() == child && pane->IsVisible())
                return pane.get();
        }
    }
    return nullptr;
}

std::optional<int> DockSite::GetFixedHeight() const
{
    const DockPane* const front = GetFrontPane();
    const std::optional<int> height = front ? front->GetFixedHeight() : std::nullopt;
    return height ? std::optional(kTitleHeight + *height) : std::nullopt;
}

std::vector<DockSite::Tab> DockSite::GetTabs() const
{
    std::vector<Tab> tabs;
    int wanted = 0;
    for (const auto& pane : m_panes)
    {
        if (!pane->IsVisible())
            continue;
        // The exchange yields the old right edge as this tab's left edge and moves wanted on by
        // the width of the new tab.
        const int left = std::exchange(wanted, wanted + kTextIndent + TextWidth(TextOf(*pane)) + 2 * kPadding);
        tabs.push_back({pane.get(), {left, 0, wanted, kTitleHeight}});
    }
    if (const int room = GetCloseBox().left; wanted > room)
    {
        // Both edges are scaled by the same factor, so neighbours still touch. With 400 wanted and
        // a room of 300, a tab from 100 to 200 becomes 75 to 150.
        for (Tab& tab : tabs)
            tab.rect = {::MulDiv(tab.rect.left, room, wanted), 0, ::MulDiv(tab.rect.right, room, wanted), kTitleHeight};
    }
    return tabs;
}

RECT DockSite::GetCloseBox() const
{
    const int right = Width(GetClientRect());
    return {right - kTitleHeight, 0, right, kTitleHeight};
}

void DockSite::FitPanes()
{
    RECT area = GetClientRect();
    area.top = kTitleHeight;
    // Hidden and covered panes are placed too, so they have the right size as soon as they come to
    // the front.
    for (const auto& pane : m_panes)
        Place(*pane, area);
}

void DockSite::Paint()
{
    Canvas canvas(*this);
    canvas.Fill(canvas.GetArea(), kTitleColour);
    const std::vector<Tab> tabs = GetTabs();
    for (const auto& [pane, rect] : tabs)
    {
        // A single pane gets a plain title; the highlighted tab appears from two shown panes on.
        if (tabs.size() > 1 && pane == GetFrontPane())
        {
            canvas.Fill(rect, ::GetSysColor(COLOR_BTNFACE));
            canvas.Fill({rect.left, 0, rect.right, 2}, kAccentColour);
        }
        canvas.Icon({rect.left + kPadding, (kTitleHeight - kIconSize) / 2}, pane->GetIcon(), 0);
        canvas.Text({rect.left + kTextIndent, 0, rect.right, kTitleHeight}, TextOf(*pane),
                    ::GetSysColor(pane->IsActive() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    }

    constexpr COLORREF kCrossColour = RGB(80, 86, 96);
    RECT cross = GetCloseBox();
    ::InflateRect(&cross, -8, -8);
    canvas.Line({cross.left, cross.top}, {cross.right, cross.bottom}, kCrossColour);
    // For a box from 0 to 24 the cross spans 8 to 16, so this stroke starts at 15, the last column
    // inside, and runs towards 7.
    canvas.Line({cross.right - 1, cross.top}, {cross.left - 1, cross.bottom}, kCrossColour);
}

void DockSite::OnButtonDown(UINT, POINT point)
{
    // The close box hides the front pane and leaves the others; the pane object stays in m_panes.
    if (const RECT closeBox = GetCloseBox(); ::PtInRect(&closeBox, point) && GetFrontPane())
        return GetFrontPane()->Show(false);
    for (const auto& [pane, rect] : GetTabs())
    {
        if (::PtInRect(&rect, point))
        {
            // The focus moves to the site first, so that keys do not stay with a control of a pane
            // that is about to be covered.
            SetFocus();
            pane->BringToFront();
        }
    }
}

} // namespace host
