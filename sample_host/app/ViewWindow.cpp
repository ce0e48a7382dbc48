/*
 * Draws one instance's picture in a child window and turns mouse input into picks and camera
 * moves; a second window lays such views out in a grid. A button press takes the mouse capture and
 * starts a drag, moves beyond a small slack go to the camera, and a left release without such a
 * move becomes a click. The mouse handlers share the drag state, which a loss of the capture
 * clears. Repaints are asked for by the view, through a callback that is set for the lifetime of
 * the window.
 */
#include "sample_host/app/ViewWindow.h"

#include "platform/host_api/qvQuorvexVerifierGUI.h"
#include "platform/windowing/HandlerErrors.h"
#include "platform/windowing/MessageMap.h"

#include <cmath>
#include <cstdlib>

namespace host
{

namespace
{

// A button that has moved no more pixels than this has been clicked.
constexpr int kClickSlack = 3;
constexpr float kZoomPerNotch = 1.2f;
constexpr int kViewGap = 2;

} // namespace

ViewWindow::ViewWindow(JobRun& run, int instance, WindowRef parent)
    : m_run(run), m_instance(instance), m_view(run.GetView(instance))
{
    Create(RegisterWindowClass("qvStockView", 0, nullptr), m_view.GetName().ToAnsi(), WS_CHILD | WS_VISIBLE, {},
           parent);
    m_view.SetRepaintRequest([this] { Invalidate(false); });
}

ViewWindow::~ViewWindow()
{
    // The view is only referenced here, and a request left in it would call a destroyed window.
    m_view.SetRepaintRequest({});
}

const MessageMap& ViewWindow::GetMessageMap() const
{
    static const auto map = MessageMap::Of<ViewWindow>(
        CWnd::GetMessageMap(), //
        on::Size(&ViewWindow::OnSize), on::Message(WM_PAINT, &ViewWindow::OnPaint),
        on::Mouse(WM_LBUTTONDOWN, &ViewWindow::OnButtonDown), on::Mouse(WM_LBUTTONDBLCLK, &ViewWindow::OnDoubleClick),
        on::Mouse(WM_RBUTTONDOWN, &ViewWindow::OnButtonDown), on::Mouse(WM_MBUTTONDOWN, &ViewWindow::OnButtonDown),
        on::Mouse(WM_MOUSEMOVE, &ViewWindow::OnMouseMove), on::Mouse(WM_LBUTTONUP, &ViewWindow::OnLeftButtonUp),
        on::Message(WM_RBUTTONUP, &ViewWindow::EndDrag), on::Message(WM_MBUTTONUP, &ViewWindow::EndDrag),
        on::Message(WM_CAPTURECHANGED, &ViewWindow::OnCaptureLost), on::Message(WM_MOUSEWHEEL, &ViewWindow::OnWheel));
    return map;
}

void ViewWindow::OnSize(UINT, int width, int height)
{
    m_view.MoveCamera([&](Camera& camera) { camera.SetViewSize(width, height); });
}

void ViewWindow::OnPaint()
{
    const PaintDC dc(Handle());
    const Picture& picture = m_view.GetPicture();
    ::BitBlt(dc, 0, 0, picture.Width(), picture.Height(), picture.Dc(), 0, 0, SRCCOPY);
}

void ViewWindow::OnButtonDown(UINT, POINT point)
{
    m_run.SetCurrentInstance(m_instance);
    SetFocus();
    CallWindows(::SetCapture, Handle());
    // Set last, because a capture change handled during the calls above would clear it.
    m_drag = Drag{point};
}

// In the zoom mode, the first of the two clicks has chosen the spot.
void ViewWindow::OnDoubleClick(UINT keys, POINT point)
{
    if (m_view.GetGui() && m_view.GetVerifier().GetSelectionMode() == SelectionMode::Zoom)
        m_view.GetGui()->ZoomIn();
    else
        OnButtonDown(keys, point);
}

void ViewWindow::OnMouseMove(UINT keys, POINT point)
{
    if (!m_drag)
        return;
    const LONG x = point.x - m_drag->from.x;
    const LONG y = point.y - m_drag->from.y;
    // Within the slack the start point stays, so that slow movement adds up: after a press at
    // (100, 100), a move to (103, 100) does nothing, and one to (104, 100) moves the camera by 4
    // pixels.
    if (!m_drag->moved && std::abs(x) <= kClickSlack && std::abs(y) <= kClickSlack)
        return;

    // The next move counts from here. The flag stays set until the drag ends, so coming back to
    // the start does not make a click.
    m_drag = Drag{point, true};
    const Pixel way{static_cast<float>(x), static_cast<float>(y)};
    m_view.MoveCamera([&](Camera& camera) { keys& MK_LBUTTON ? camera.Turn(way) : camera.Pan(way); });
}

void ViewWindow::OnLeftButtonUp(UINT, POINT)
{
    // Copied first, since EndDrag empties m_drag.
    const std::optional<Drag> drag = m_drag;
    EndDrag();
    if (drag && !drag->moved)
        m_view.Click(drag->from);
}

void ViewWindow::EndDrag()
{
    m_drag.reset();
    CallWindows(::ReleaseCapture);
}

LRESULT ViewWindow::OnWheel(WPARAM turn, LPARAM screenPoint)
{
    // Screen coordinates are negative on a monitor to the left of the main one or above it;
    // without the cast to short they would turn into large positive numbers.
    POINT point{static_cast<short>(LOWORD(screenPoint)), static_cast<short>(HIWORD(screenPoint))};
    ::ScreenToClient(Handle(), &point);
    // With a power, a turn back undoes a turn forth: a delta of 120 gives 1.2, -120 gives 1 / 1.2,
    // and 60 gives about 1.095.
    const float factor = std::pow(kZoomPerNotch, static_cast<float>(GET_WHEEL_DELTA_WPARAM(turn)) / WHEEL_DELTA);
    m_view.MoveCamera([&](Camera& camera) {
        camera.Zoom(factor, camera.RayThrough({static_cast<float>(point.x), static_cast<float>(point.y)}).origin);
    });
    return 0;
}

ViewArea::ViewArea(JobRun& run, WindowRef parent)
{
    Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, {}, parent);
    for (int instance = 0; instance < run.GetInstanceCount(); ++instance)
        m_views.push_back(std::make_unique<ViewWindow>(run, instance, *this));
}

const MessageMap& ViewArea::GetMessageMap() const
{
    static const auto map = MessageMap::Of<ViewArea>(CWnd::GetMessageMap(), on::Size(&ViewArea::OnSize));
    return map;
}

void ViewArea::OnSize(UINT, int width, int height)
{
    const int count = static_cast<int>(m_views.size());
    // Without views there would be zero rows, and the division below would fail.
    if (count == 0)
        return;

    // Views fill a column from the top before the next one starts. Two views make 2 rows and 1
    // column; five make 3 rows and 2 columns, with the last cell empty.
    const int rows = static_cast<int>(std::ceil(std::sqrt(count)));
    const int columns = (count + rows - 1) / rows;
    // One gap is added to the width because the gap after the last column falls outside the
    // window. A width of 100 with two columns gives views from 0 to 49 and from 51 to 100.
    const auto x = [&](int column) { return (width + kViewGap) * column / columns; };
    const auto y = [&](int row) { return (height + kViewGap) * row / rows; };
    for (int i = 0; i < count; ++i)
    {
        const int column = i / rows;
        const int row = i % rows;
        m_views[i]->MoveWindow({x(column), y(row), x(column + 1) - kViewGap, y(row + 1) - kViewGap});
    }
}

} // namespace host
