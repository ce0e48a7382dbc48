#pragma once

#include "sample_host/widgets/GuiService.h"

namespace host
{

// The host's main window: menu bar, main toolbar and status bar around the dock panes and a centre window. It answers
// kMsgGetGuiService. A program derives from it to handle its own commands; what its message map does not take goes to
// the plug-in's command windows. The plug-in must be taken down before the object ends.
class MainFrame : public CWnd
{
public:
    // The ini file keeps the bool settings.
    explicit MainFrame(misc::qvstring settingsFile);
    ~MainFrame() override;

    // Creates the window, hidden, with that outer size. Throws when Windows refuses.
    void Create(const CString& title, SIZE size = {1400, 900}, HICON icon = nullptr);

    GuiService& GetGuiService() { return m_service; }

    // A child of the frame that gets the room between the panes.
    void SetCentre(WindowRef centre);

    // Adds an empty menu to the bar, for the caller to fill. The update handlers enable and check its items.
    HMENU AddMenu(const CString& title);
    // Adds the menu of the commands that show and hide the panes.
    void AddPaneMenu(const CString& title);
    // The pane menu's items, as it would open now.
    std::vector<MenuItem> GetPaneMenuItems();

    // The widths of the status bar's parts after the first, which takes the rest.
    void SetStatusParts(std::vector<int> widths);
    void SetStatusText(int part, const misc::qvstring& text);
    misc::qvstring GetStatusText(int part) const;

    bool OnCmdMsg(RoutedMessage& message) override;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    qvIKeltGuiService* OnGetGuiService() { return &m_service; }
    LRESULT OnInitMenuPopup(WPARAM menu, LPARAM position);
    LRESULT OnGetMinMaxInfo(WPARAM, LPARAM limits);
    void Relayout();
    void LayOutStatusBar();
    void FillPaneMenu(HMENU menu);

    GuiService m_service;
    WindowRef m_centre;
    WindowRef m_statusBar;
    std::vector<int> m_statusWidths;
    HMENU m_paneMenu = nullptr;
};

} // namespace host
