/*
 * Wraps a content window in a child of a dock site and keeps the content fitted, scrolled and laid
 * out. Whatever alters the pane's needs or visibility is reported to the owner through
 * OnPaneChanged, and GetFixedHeight then tells what height the pane asks for. FitContent is the
 * one place where the content is moved, reached from attaching, adding controls, resizing and
 * scrolling.
 */
#include "sample_host/widgets/DockPane.h"

#include <algorithm>
#include <utility>

namespace host
{

DockPane::DockPane(PaneOwner& owner, WindowRef site, const Identity& identity, const Icon& icon)
    : m_owner(owner), m_identity(identity)
{
    m_icon.Set(0, icon);
    Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, {}, site, identity.paneId);
}

qvIKeltDialogHelper* DockPane::AttachContent(CWnd* content, bool keepHeight)
{
    m_content = content ? content->Handle() : nullptr;
    // The content's client size at this moment becomes the design size from which m_layout works.
    // The new Resizer replaces the old one, so controls must be added after the content is
    // attached.
    const RECT design = m_content.GetClientRect();
    m_layout = Resizer({design.right, design.bottom});
    m_leastHeight = keepHeight ? design.bottom : 0;
    m_owner.OnPaneChanged();
    // The owner may have resized the pane already, but a pane whose size stays the same gets no
    // WM_SIZE, so the content is fitted here as well.
    FitContent();
    return content ? m_owner.CreateContentHelper(m_content) : nullptr;
}

void DockPane::AddToLayout(HWND child, qvKeltAnchor anchor)
{
    m_layout.AddControl(child, anchor);
    m_owner.OnPaneChanged();
    FitContent();
}

void DockPane::Show(bool show)
{
    if (std::exchange(m_shown, show) == show)
        return;
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    // The keys must not go on to a control that nobody sees.
    if (!show && ::IsChild(Handle(), ::GetFocus()))
        WindowRef(::GetAncestor(Handle(), GA_ROOT)).SetFocus();
    m_owner.OnPaneChanged();
}

void DockPane::ToggleVisible()
{
    Show(!m_shown);
    if (m_shown)
        BringToFront();
}

void DockPane::SetActive(bool active)
{
    m_active = active;
    GetParent().Invalidate();
}

std::optional<int> DockPane::GetFixedHeight() const
{
    // A least height alone is not enough: once the layout can make use of height, the pane counts
    // as flexible.
    return m_leastHeight > 0 && !m_layout.UsesHeight() ? std::optional(m_leastHeight) : std::nullopt;
}

void DockPane::BringToFront()
{
    SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    GetParent().RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

LRESULT DockPane::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SIZE:
        FitContent();
        return 0;
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
        if (m_scroll.OnMessage(*this, message, wParam))
            FitContent();
        return 0;
    case WM_SETTEXT:
        // The site draws this pane's text in its title bar, so the site has to be painted again.
        GetParent().Invalidate();
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void DockPane::FitContent()
{
    // This comes before the client area and the offset are read, as both can change with the
    // scroll range.
    m_scroll.SetContentHeight(*this, m_leastHeight);
    if (!m_content.IsWindow())
        return;
    const RECT area = GetClientRect();
    const int top = -m_scroll.GetOffset();
    // In a pane 300 high with a least height of 500 and an offset of 120, the content runs from
    // -120 to 380.
    Place(m_content, {0, top, area.right, top + std::max(Height(area), m_leastHeight)});
    // The controls are fitted to the content's own client area, which leaves out any border it
    // has.
    const RECT inside = m_content.GetClientRect();
    m_layout.Resize(inside.right, inside.bottom);
    m_content.RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

} // namespace host
