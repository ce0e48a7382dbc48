#pragma once

#include "platform/host_api/qvQuorvexDeviationReport.h"
#include "platform/host_api/qvQuorvexVerificationParams.h"
#include "platform/host_api/qvQuorvexVerifierGUI.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "tests/doubles/ScriptedHost.h"
#include "tests/driver/Panel.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/PrintText.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace test
{

// Comes before the host among the fixture's bases, because the host keeps its files there.
struct WithFolder
{
    TempFolder folder;
};

// The plug-in, linked into the test program, inside a ScriptedHost, whose members a test uses as its own. Most tests
// store the parameters that they need and call Start. Whatever is attached is taken down at the end, and the test
// fails if the plug-in has not given everything back to the host.
class PluginTest : public testing::Test, protected WithFolder, protected ScriptedHost
{
protected:
    PluginTest() : ScriptedHost(folder.Path().wstring()) {}
    void TearDown() override;

    // One instance: initialised, attached and ready, with the log cleared.
    void Start();
    // What a restart of the host does: the settings go through the ini file into new controllers.
    void Restart();

    // The single steps. Attach takes the first instance, or the second when the first is attached; Free the latest.
    void Initialise(std::uint64_t instanceCount = 1);
    qvQuorvexVerifierGUI& Attach();
    void MakeReady(int instance = 0);
    void Free();
    void Destroy();

    qvQuorvexVerifierGUI& Gui(int instance = 0) const { return *m_attached.at(instance); }
    static qvVerifierGUIController& Controller(int instance = 0);
    Panel PanelOf(PaneKind kind, int instance = 0) const;
    host::DockPane& Pane(PaneKind kind, int instance = 0) const { return PanelOf(kind, instance).Pane(); }
    // The first instance's bar and the host's widgets in it.
    WindowRef Bar(PaneKind kind) const { return PanelOf(kind).Bar(); }
    host::Toolbar& Toolbar(PaneKind kind) const { return PanelOf(kind).Buttons(); }
    host::Grid& Grid(PaneKind kind) const { return PanelOf(kind).Cells(); }
    // For a test that needs the focus, or windows that are really visible.
    void ShowFrame();

    // The ini file of both instances.
    misc::qvstring IniPath() const { return (folder / "job.ini").wstring(); }
    qvQuorvexVerificationParams StoredParams(int instance = 0) const;
    void StoreParams(const std::function<void(qvQuorvexVerificationParams&)>& change, int instance = 0) const;

    // The simulation's events.
    void ReportGouges(std::vector<qvQuorvexDeviationReport::Entry> entries);
    void ReportExcesses(std::vector<qvQuorvexDeviationReport::Entry> entries);
    void Notify(void (qvQuorvexPluginNotificationHandler::*event)()) { hostFacade.Notify(event); }

    // Dismisses and records every message box.
    ModalAnswers user;

private:
    std::vector<qvQuorvexVerifierGUI*> m_attached;
};

} // namespace test
