/*
 * Declares a window that splits its area into an upper and a lower view and offers this to a
 * plug-in through the qvIKeltSplitter interface. The rows hold the wished heights, from which
 * RecalcLayout derives the places. The views are child windows of the splitter and are owned by
 * its rows.
 */
#pragma once

#include "platform/host_api/qvIKeltSplitter.h"
#include "platform/windowing/CView.h"

#include <array>

namespace host
{

class Splitter final : public qvIKeltSplitter, public CWnd
{
public:
    Splitter(WindowRef parent, const CRuntimeClass& upperView, const CRuntimeClass& lowerView, int width);
    ~Splitter() override;

    HWND GetWindow() override { return Handle(); }
    void ShowPane(int paneId, bool show, bool recalcLayout) override;
    void SetRowHeight(int row, int height, int minimumHeight) override;
    void RecalcLayout() override;
    CWnd* GetPane(int row, int column) override;
    void MoveTo(const RECT& rect, bool repaint) override { MoveWindow(rect, repaint); }
    int GetGap() override { return kGap; }
    void Show(int showCommand) override { ShowWindow(showCommand); }

    bool IsLowerRowShown() const { return m_lowerRowShown; }

protected:
    const MessageMap& GetMessageMap() const override;

private:
    // The bar's height in pixels, and also how far down a press still takes hold of it.
    static constexpr int kGap = 5;

    struct Row
    {
        std::unique_ptr<CView> view;
        // The wished height, which the layout may not be able to grant.
        int height = 0;
        int minimumHeight = 0;
    };

    LRESULT OnSetCursor(WPARAM window, LPARAM);
    void OnButtonDown(UINT keys, POINT point);
    void OnMouseMove(UINT keys, POINT point);
    // Ends a drag, since OnMouseMove acts only while the splitter has the capture.
    void OnButtonUp() { ::ReleaseCapture(); }

    // Index 0 is the upper row, index 1 the lower.
    std::array<Row, 2> m_rows;
    bool m_lowerRowShown = true;
    // How far below the upper row the mouse took hold of the bar.
    int m_grip = 0;
};

} // namespace host
