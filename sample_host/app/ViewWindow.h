#pragma once

#include "platform/windowing/CWnd.h"
#include "sample_host/stock/JobRun.h"

#include <memory>
#include <optional>
#include <vector>

namespace host
{

// Shows one instance's view. A click picks; a drag with the left button turns, one with the right or the middle button
// moves; the wheel zooms.
class ViewWindow final : public CWnd
{
public:
    ViewWindow(JobRun& run, int instance, WindowRef parent);
    ~ViewWindow() override;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    struct Drag
    {
        POINT from;
        bool moved = false;
    };

    void OnSize(UINT type, int width, int height);
    void OnPaint();
    void OnButtonDown(UINT keys, POINT point);
    void OnDoubleClick(UINT keys, POINT point);
    void OnMouseMove(UINT keys, POINT point);
    void OnLeftButtonUp(UINT keys, POINT point);
    void EndDrag();
    void OnCaptureLost() { m_drag.reset(); }
    LRESULT OnWheel(WPARAM turn, LPARAM screenPoint);

    JobRun& m_run;
    const int m_instance;
    View& m_view;
    std::optional<Drag> m_drag;
};

// The views of all instances, side by side.
class ViewArea final : public CWnd
{
public:
    ViewArea(JobRun& run, WindowRef parent);

    ViewWindow& GetViewWindow(int instance) const { return *m_views.at(instance); }

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnSize(UINT type, int width, int height);

    std::vector<std::unique_ptr<ViewWindow>> m_views;
};

} // namespace host
