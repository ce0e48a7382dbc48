/*
 * Stacks two views with a draggable bar between them, the bar being the strip of the splitter's
 * own window that neither view covers. Dragging changes the upper row's wished height, and
 * RecalcLayout turns the wish into places that respect the minimum heights. Dragging, resizing and
 * showing the lower row go through that one method.
 */
#include "sample_host/widgets/Splitter.h"

#include "platform/windowing/MessageMap.h"
#include "sample_host/widgets/Look.h"

#include <algorithm>

namespace host
{

Splitter::Splitter(WindowRef parent, const CRuntimeClass& upperView, const CRuntimeClass& lowerView, int width)
{
    const RECT area{0, 0, width, Height(parent.GetClientRect())};
    Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, area, parent, 0, WS_EX_CONTROLPARENT);
    m_rows[0].view = CView::CreateView(upperView, *this, area);
    m_rows[1].view = CView::CreateView(lowerView, *this, area, kSplitterLowerPane);
    for (Row& row : m_rows)
    {
        IncludeInTabOrder(*row.view);
        // Both rows start with half the height until SetRowHeight says otherwise.
        row.height = area.bottom / 2;
    }
    RecalcLayout();
}

Splitter::~Splitter()
{
    // The views are to hear of their windows' end.
    ::DestroyWindow(Handle());
}

const MessageMap& Splitter::GetMessageMap() const
{
    static const auto map = MessageMap::Of<Splitter>(
        CWnd::GetMessageMap(), on::Message(WM_SIZE, &Splitter::RecalcLayout),
        on::Message(WM_SETCURSOR, &Splitter::OnSetCursor), on::Mouse(WM_LBUTTONDOWN, &Splitter::OnButtonDown),
        on::Mouse(WM_MOUSEMOVE, &Splitter::OnMouseMove), on::Message(WM_LBUTTONUP, &Splitter::OnButtonUp));
    return map;
}

void Splitter::ShowPane(int paneId, bool show, bool recalcLayout)
{
    // The upper row cannot be hidden; other ids are ignored.
    if (paneId != kSplitterLowerPane)
        return;
    m_lowerRowShown = show;
    m_rows[1].view->SetVisible(show);
    if (recalcLayout)
        RecalcLayout();
}

void Splitter::SetRowHeight(int row, int height, int minimumHeight)
{
    if (row < 0 || row >= std::ssize(m_rows))
        return;
    // Takes effect at the next RecalcLayout. For the lower row just the minimum counts there,
    // since it gets what the upper one leaves.
    m_rows[row].height = height;
    m_rows[row].minimumHeight = minimumHeight;
}

void Splitter::RecalcLayout()
{
    const auto& [upper, lower] = m_rows;
    // Creating the window can send WM_SIZE before the views exist.
    if (!lower.view)
        return;
    const RECT area = GetClientRect();
    // With a height of 400, a wish of 350 and a lower minimum of 100, the split is min(350, 400 -
    // 5 - 100) = 295. If both minimums do not fit, the upper one wins. The wish itself stays, so
    // the row grows back with the window.
    const int split = std::max(std::min(upper.height, Height(area) - kGap - lower.minimumHeight), upper.minimumHeight);
    Place(*upper.view, {0, 0, area.right, m_lowerRowShown ? split : area.bottom});
    Place(*lower.view, {0, split + kGap, area.right, area.bottom});
    Invalidate();
}

CWnd* Splitter::GetPane(int row, int column)
{
    return row >= 0 && row < std::ssize(m_rows) && column == 0 ? m_rows[row].view.get() : nullptr;
}

LRESULT Splitter::OnSetCursor(WPARAM window, LPARAM)
{
    // A disabled view leaves its mouse messages to us, so the window alone does not tell that this is the bar.
    POINT cursor{};
    ::GetCursorPos(&cursor);
    if (reinterpret_cast<HWND>(window) != Handle() || cursor.y >= m_rows[1].view->GetWindowRect().top)
        return Default();
    ::SetCursor(::LoadCursorA(nullptr, IDC_SIZENS));
    return TRUE;
}

void Splitter::OnButtonDown(UINT, POINT point)
{
    // The upper view starts at 0, so its height is also the bar's top. With a height of 200, a
    // press at 203 gives 3 and starts a drag; one at 260, over a disabled lower view, gives 60 and
    // does not.
    m_grip = point.y - Height(m_rows[0].view->GetWindowRect());
    if (m_grip < kGap)
        ::SetCapture(Handle());
}

void Splitter::OnMouseMove(UINT, POINT point)
{
    // Holding the capture is what marks a drag, so losing it for whatever reason ends the drag.
    if (::GetCapture() != Handle())
        return;
    // May go out of bounds; RecalcLayout limits the place, not this value.
    m_rows[0].height = point.y - m_grip;
    RecalcLayout();
}

} // namespace host
