#pragma once

#include "platform/host_api/qvIKeltDockPane.h"
#include "platform/windowing/CWnd.h"
#include "sample_host/widgets/Images.h"
#include "sample_host/widgets/Look.h"
#include "sample_host/widgets/Resizer.h"

#include <optional>

namespace host
{

// What a pane needs of the host around it.
class PaneOwner
{
public:
    // The pane was shown or hidden, or its content asks for other room.
    virtual void OnPaneChanged() = 0;
    virtual qvIKeltDialogHelper* CreateContentHelper(WindowRef content) = 0;

protected:
    ~PaneOwner() = default;
};

// The window around a pane's content. Its parent, a DockSite, shows its title.
class DockPane final : public qvIKeltDockPane, public CWnd
{
public:
    struct Identity
    {
        UINT commandId;
        UINT baseCommandId;
        UINT paneId;
        bool firstInstance;
    };

    DockPane(PaneOwner& owner, WindowRef site, const Identity& identity, const Icon& icon);

    void AddToLayout(HWND child, qvKeltAnchor anchor) override;
    HWND GetWindow() override { return Handle(); }
    void Show(bool show) override;
    bool IsVisible() override { return m_shown; }
    void ToggleVisible() override;
    qvIKeltDialogHelper* AttachContent(CWnd* content, bool keepHeight) override;
    void SetActive(bool active) override;

    const Identity& GetIdentity() const { return m_identity; }
    HIMAGELIST GetIcon() const { return m_icon.Get(); }
    bool IsActive() const { return m_active; }
    WindowRef GetContent() const { return m_content; }
    // The height of a content that has no use for more.
    std::optional<int> GetFixedHeight() const;

    // Puts the pane before the others of its site.
    void BringToFront();

    // The command under which the host's menu offers the pane.
    std::optional<UINT> GetBoundCommand() const { return m_boundCommand; }
    void SetBoundCommand(std::optional<UINT> commandId) { m_boundCommand = commandId; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void FitContent();

    PaneOwner& m_owner;
    Identity m_identity;
    IconList m_icon;
    bool m_shown = true;
    bool m_active = false;
    std::optional<UINT> m_boundCommand;

    WindowRef m_content;
    int m_leastHeight = 0;
    Resizer m_layout{{}};
    VerticalScroll m_scroll;
};

} // namespace host
