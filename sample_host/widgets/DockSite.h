#pragma once

#include "sample_host/widgets/DockPane.h"

#include <memory>
#include <vector>

namespace host
{

// The place of all panes of one kind, under a title bar. When several are shown they lie one behind the other, and
// the title bar has a tab for each.
class DockSite final : public CWnd
{
public:
    static constexpr int kTitleHeight = 24;

    DockSite(WindowRef frame, UINT baseCommandId);

    UINT GetBaseCommandId() const { return m_baseCommandId; }

    DockPane& AddPane(PaneOwner& owner, const DockPane::Identity& identity, const Icon& icon);
    // False when the pane is not one of this site's.
    bool DestroyPane(qvIKeltDockPane* pane);
    const std::vector<std::unique_ptr<DockPane>>& GetPanes() const { return m_panes; }

    // Null when no pane is shown.
    DockPane* GetFrontPane() const;
    // With the title bar; none when the front pane can use any height.
    std::optional<int> GetFixedHeight() const;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    struct Tab
    {
        DockPane* pane;
        RECT rect;
    };

    std::vector<Tab> GetTabs() const;
    RECT GetCloseBox() const;
    void FitPanes();
    void Paint();
    void OnButtonDown(UINT keys, POINT point);

    UINT m_baseCommandId;
    std::vector<std::unique_ptr<DockPane>> m_panes;
};

} // namespace host
