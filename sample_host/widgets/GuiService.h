#pragma once

#include "sample_host/widgets/CommandCatalog.h"
#include "sample_host/widgets/DialogHelper.h"
#include "sample_host/widgets/DockSite.h"
#include "sample_host/widgets/Grid.h"
#include "sample_host/widgets/Menus.h"
#include "sample_host/widgets/ProgressDialog.h"
#include "sample_host/widgets/Splitter.h"
#include "sample_host/widgets/Toolbar.h"
#include "sample_host/widgets/Tooltip.h"

#include <functional>

namespace host
{

class GuiService final : public qvIKeltGuiService, private PaneOwner
{
public:
    // Each takes the user's place while it is set.
    struct Answers
    {
        // Gets the context menu's items and returns the command to choose, or 0 to close the menu.
        std::function<UINT(const std::vector<MenuItem>&)> menu;
        // Gets the colour that the chooser would open with; none cancels.
        std::function<std::optional<COLORREF>(COLORREF)> colour;
    };

    // The frame's window is the parent of the panes and of the main toolbar. It lays them out in `relayout`.
    GuiService(CWnd& frame, std::function<void()> relayout, misc::qvstring settingsFile);

    qvIKeltDialogHelper* CreateDialogHelper(CDialog* dialog) override;
    qvIKeltGrid* CreateGrid() override;
    qvIKeltSplitter* CreateSplitter(CWnd* parent, const CRuntimeClass* upperView, const CRuntimeClass* lowerView,
                                    int width) override;
    void ReleaseSplitter(qvIKeltSplitter* splitter) override;
    qvIKeltResizer* CreateResizer(CDialog* dialog) override;
    void ReleaseResizer(qvIKeltResizer* resizer) override;
    qvIKeltToolbar* CreateToolbar(CWnd* parent, UINT bitmap16, UINT bitmap24, int width) override;
    void ReleaseToolbar(qvIKeltToolbar* toolbar) override;
    qvIKeltDockPane* CreateDockPane(UINT commandId, UINT baseCommandId, UINT paneId, UINT image, UINT alternativeImage,
                                    bool firstInstance) override;
    void DestroyDockPane(qvIKeltDockPane* pane) override;
    bool PickColor(COLORREF initial, COLORREF& chosen) override;
    int RegisterImageSet(const qvKeltImageSet& images) override { return m_catalog.RegisterImageSet(images); }
    ModuleState* GetModuleState() override;
    void SetRestoreStateCallback(qvKeltStateCallback callback) override { m_restoreState = callback; }
    void SetSaveStateCallback(qvKeltStateCallback callback) override { m_saveState = callback; }
    void AddCommandTextCallback(qvKeltCommandTextCallback callback) override { m_catalog.AddTextCallback(callback); }
    void RemoveCommandTextCallback(qvKeltCommandTextCallback callback) override;
    void AddCommandWindow(CWnd* window) override { m_commandWindows.push_back(window); }
    void RemoveCommandWindow(CWnd* window) override { std::erase(m_commandWindows, window); }
    void BindPaneToCommand(qvIKeltDockPane* pane, UINT commandId) override;
    void UnbindPaneFromCommand(qvIKeltDockPane* pane) override;
    void SetCommandImageCallback(qvKeltCommandImageCallback callback) override;
    void RefreshPaneLayout() override { m_relayout(); }
    bool ShowContextMenu(UINT menuId, qvKeltGuiMenuControl* opener, CWnd* target,
                         qvKeltMenuTextProvider itemText) override;
    void NotifyUserInput() override { ++m_userInputCount; }
    void WriteBoolSetting(const misc::qvstring& key, bool value) override;
    int ReadBoolSetting(const misc::qvstring& key, bool defaultValue) override;
    int RunProgressProcess(qvIProgressProcess* process, int flags) override;
    void SetInvalidGougeListIndication(bool indicate) override { m_indicatesInvalidGougeList = indicate; }
    void SetCommandTexts(UINT commandId, const char* menuText, const char* caption, const char* toolTip) override;
    bool ArePaneCommandsEnabled() override { return m_paneCommandsEnabled; }
    CSliderCtrl* CreateTrackbar() override;
    void ReleaseTrackbar(CSliderCtrl* trackbar) override;
    qvIKeltTooltip* CreateTooltip(CDialog* parent) override;
    void ReleaseTooltip(qvIKeltTooltip* tooltip) override;
    int GetDisplayPrecision() override { return kDisplayDecimals; }

    // Store and bring back which panes are shown. The plug-in's callbacks see to the instances after the first.
    void SaveLayout();
    void RestoreLayout();

    void EnablePaneCommands(bool enable) { m_paneCommandsEnabled = enable; }
    bool IndicatesInvalidGougeList() const { return m_indicatesInvalidGougeList; }
    int GetUserInputCount() const { return m_userInputCount; }
    Answers& GetAnswers() { return m_answers; }

    // Offers the message to the command windows; true when one handled it.
    bool RouteToCommandWindows(RoutedMessage& message);
    CommandTexts GetCommandTexts(UINT commandId) const { return m_catalog.GetTexts(commandId); }
    // In ascending order.
    std::vector<UINT> GetBoundPaneCommands() const;

    const std::vector<std::unique_ptr<DockSite>>& GetDockSites() const { return m_sites; }
    // Of work that is over when its Run returns, and of work that goes on after it.
    ProgressDialog& GetProgressDialog() { return m_progress; }
    ProgressDialog& GetBackgroundProgressDialog() { return m_backgroundProgress; }

    // These give null when there is none. `inside` is any window around the widget, such as a pane's.
    Toolbar* GetMainToolbar() const { return m_mainToolbar.get(); }
    DockPane* FindPane(UINT commandId) const;
    Toolbar* FindToolbar(WindowRef inside) const;
    Splitter* FindSplitter(WindowRef inside) const;
    Grid* FindGrid(WindowRef inside) const;

    // What the plug-in has not given or taken back yet: objects, command windows, and state and text callbacks. A grid
    // counts while it has a window; the main toolbar is the host's own.
    std::size_t CountLiveObjects() const;

private:
    static constexpr int kDisplayDecimals = 4;

    template <class T>
    using Owned = std::vector<std::unique_ptr<T>>;

    void OnPaneChanged() override { m_relayout(); }
    qvIKeltDialogHelper* CreateContentHelper(WindowRef content) override;
    std::vector<DockPane*> GetPanes() const;
    UINT ChooseFromMenu(UINT menuId, CWnd& target, qvKeltMenuTextProvider itemText);

    CWnd& m_frame;
    std::function<void()> m_relayout;
    misc::qvstring m_settingsFile;

    CommandCatalog m_catalog;
    std::vector<CWnd*> m_commandWindows;
    qvKeltStateCallback m_restoreState = nullptr;
    qvKeltStateCallback m_saveState = nullptr;

    bool m_paneCommandsEnabled = true;
    bool m_indicatesInvalidGougeList = false;
    int m_userInputCount = 0;
    std::array<COLORREF, 16> m_customColours;
    Answers m_answers;

    ProgressDialog m_progress{m_frame};
    ProgressDialog m_backgroundProgress{m_frame};
    int m_runningProcesses = 0;

    Owned<DialogHelper> m_helpers;
    Owned<Resizer> m_resizers;
    Owned<CSliderCtrl> m_trackbars;
    Owned<Tooltip> m_tooltips;
    Owned<Grid> m_grids;
    Owned<Toolbar> m_toolbars;
    Owned<Splitter> m_splitters;
    Owned<DockSite> m_sites;
    std::unique_ptr<Toolbar> m_mainToolbar;
};

} // namespace host
