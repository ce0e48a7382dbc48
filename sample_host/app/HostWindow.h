#pragma once

#include "sample_host/app/PlugIn.h"
#include "sample_host/app/ViewWindow.h"
#include "sample_host/widgets/MainFrame.h"

#include <memory>

namespace host
{

// The host's own commands.
inline constexpr UINT kCmdRun = 100;
inline constexpr UINT kCmdPause = 101;
inline constexpr UINT kCmdRunToEnd = 102;
inline constexpr UINT kCmdRestart = 103;
inline constexpr UINT kCmdMetric = 110;
inline constexpr UINT kCmdInch = 111;
inline constexpr UINT kCmdGougeLabels = 120;
inline constexpr UINT kCmdExcessLabels = 121;
inline constexpr UINT kCmdClearLabels = 122;

// The whole sample host: the main window with the sample job and the plug-in in it.
//
// A timer calls JobRun::Tick while messages are pumped. A test that must not depend on time calls it itself.
class HostWindow final : public MainFrame
{
public:
    static constexpr char kTitle[] = "Sample host";
    static constexpr UINT kTickTimer = 1;

    // The parts of the status bar. They tell of the instance whose view has last been clicked.
    enum StatusPart
    {
        kStatusRun,
        kStatusCellSize,
        kStatusDataModel,
        kStatusChecked,
        kStatusCutting
    };

    // The folder holds the settings (the plug-in's in job.ini), the machine's file and the textures. It is made if
    // need be.
    HostWindow(const misc::qvstring& settingsFolder, int instanceCount);

    // Creates and shows the window, no larger than the screen, with the plug-in ready and the stock uncut.
    void Open(SIZE size = {1500, 920});
    // Saves the settings, takes the plug-in down and destroys the window, whatever fails on the way.
    void Close();

    JobRun& GetRun() { return m_run; }
    View& GetView(int instance = 0) const { return m_run.GetView(instance); }
    ViewWindow& GetViewWindow(int instance = 0) const { return m_viewArea->GetViewWindow(instance); }

    // The window as it is on the screen, after all that is due has been painted.
    std::unique_ptr<Picture> Photograph();

    void OnIdleUpdate() override;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void AddMenus();
    void StartPlugIn();
    void StopPlugIn();

    void OnDestroy();
    void OnTimer(UINT id);
    void OnRunCommand(UINT command);
    void OnUpdateRunCommand(CommandUpdate& update);
    void OnUnits(UINT command);
    void OnUpdateUnits(CommandUpdate& update);
    void OnLabels(UINT command);
    void OnUpdateLabels(CommandUpdate& update);
    void OnClearLabels() { m_run.ClearLabels(); }

    const misc::qvstring m_folder;
    JobRun m_run;
    std::unique_ptr<ViewArea> m_viewArea;
    std::unique_ptr<PlugIn> m_plugIn;
};

} // namespace host
