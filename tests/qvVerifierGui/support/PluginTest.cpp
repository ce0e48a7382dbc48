/*
 * Takes the plug-in through its life inside the scripted host and gives tests access to its parts.
 * Initialise comes first, then Attach and MakeReady for an instance; Destroy undoes it all. The
 * list of attached instances is the shared state: Attach adds to it, and Free and Destroy empty it
 * from the back.
 */
#include "tests/qvVerifierGui/support/PluginTest.h"

#include "platform/windowing/MessageLoop.h"
#include "qvVerifierGui/core/ControllerList.h"

namespace test
{

void PluginTest::TearDown()
{
    // Scripted failures are dropped first, so they cannot disturb the teardown; the checks only
    // make sense after Destroy.
    log.ClearScript();
    secondLog.ClearScript();
    Destroy();
    EXPECT_EQ(guiService.CountLiveObjects(), 0u);
    EXPECT_EQ(hostFacade.GetHandlerCount(), 0u);
    EXPECT_EQ(verifier.textures, nullptr);
    EXPECT_FALSE(verifier.chunkHandler);
    EXPECT_EQ(verifier.progressHandler, nullptr);
}

void PluginTest::Start()
{
    Initialise();
    Attach();
    MakeReady();
    // Cleared last, so a test sees none of the calls made while starting.
    log.Clear();
}

void PluginTest::Restart()
{
    Destroy();
    Start();
}

void PluginTest::Initialise(std::uint64_t instanceCount)
{
    InitVerifierGUIFacade(BesideProgram("qvVerifierTexts.dll").wstring(), frame.Handle(), instanceCount);
}

qvQuorvexVerifierGUI& PluginTest::Attach()
{
    // Read before the new instance joins the list, which would make it false.
    const bool first = m_attached.empty();
    qvQuorvexVerifierGUI& gui = *m_attached.emplace_back(CreateVerifierGUIFacade());
    gui.AttachVerifier(first ? &verifier : &secondVerifier, first ? &view : &secondView, 0,
                       (folder / "job.nc").wstring());
    return gui;
}

void PluginTest::MakeReady(int instance)
{
    Gui(instance).RefreshFromHost();
    Gui(instance).OnVerifierReady();
}

void PluginTest::Free()
{
    // Needs an attached instance. It leaves the list before it is freed, so a throwing free is not
    // repeated by TearDown.
    qvQuorvexVerifierGUI* gui = m_attached.back();
    m_attached.pop_back();
    FreeVerifierGUIFacade(gui);
}

// Instances go before the library they belong to. A second call finds the list empty, so a test
// may call this itself before TearDown does.
void PluginTest::Destroy()
{
    while (!m_attached.empty())
        Free();
    DestroyVerifierGUIFacade();
}

qvVerifierGUIController& PluginTest::Controller(int instance)
{
    return Require(GetControllerByIndex(instance));
}

Panel PluginTest::PanelOf(PaneKind kind, int instance) const
{
    return {guiService, PaneCommand{0, kind}.GetId(), instance};
}

void PluginTest::ShowFrame()
{
    frame.ShowWindow(SW_SHOW);
    MessageLoop::PumpPending();
}

// Reads the ini file anew; instance 0 uses "verifier", instance 1 "verifier1".
qvQuorvexVerificationParams PluginTest::StoredParams(int instance) const
{
    return {IniPath(), instance == 0 ? L"verifier" : L"verifier" + std::to_wstring(instance), true, false};
}

// Starts from the stored values, so whatever the change leaves alone is written back as it was.
void PluginTest::StoreParams(const std::function<void(qvQuorvexVerificationParams&)>& change, int instance) const
{
    qvQuorvexVerificationParams params = StoredParams(instance);
    change(params);
    params.WriteToIni();
}

void PluginTest::ReportGouges(std::vector<qvQuorvexDeviationReport::Entry> entries)
{
    qvQuorvexDeviationReport report{std::move(entries)};
    hostFacade.Notify([&](host::Facade::Handler& handler) { handler.OnGougeReport(report); });
}

void PluginTest::ReportExcesses(std::vector<qvQuorvexDeviationReport::Entry> entries)
{
    qvQuorvexDeviationReport report{std::move(entries)};
    hostFacade.Notify([&](host::Facade::Handler& handler) { handler.OnExcessReport(report); });
}

} // namespace test
