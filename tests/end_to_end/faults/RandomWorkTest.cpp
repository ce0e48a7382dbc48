/*
 * Runs the random panel work against two hosts, a scripted one that fires events directly and the
 * sample host with its real window. Each test opens two instances first, because RandomWork looks
 * up their widgets when it is built. It then adds the host's own actions to the panel actions and
 * lets Run mix them by weight. The host actions draw from the same generator, so one seed repeats
 * the whole run.
 */
#include "tests/end_to_end/faults/RandomWork.h"

#include "platform/host_api/qvQuorvexDeviationReport.h"
#include "tests/end_to_end/faults/Rig.h"
#include "tests/end_to_end/HostTest.h"

namespace test
{
namespace
{

using Handler = host::Facade::Handler;
using Gui = qvQuorvexVerifierGUI;

// This host also sends its events in orders that the sample host never would.
TEST(RandomWork, InAScriptedHost)
{
    Rig rig;
    const auto open = [&] {
        rig.Attach();
        // The instance just attached is the last, so its index is the count less one.
        rig.MakeReady(rig.CountAttached() - 1);
    };
    rig.Initialise(RandomWork::kInstanceCount);
    open();
    open();
    rig.guiService.RestoreLayout();
    // Windows calls a child visible only while its parents are, and many panel actions skip
    // invisible controls.
    rig.frame.ShowWindow(SW_SHOW);

    // Follows the order in which Attach hands them out. The explicit reference keeps the test
    // working on the rig's own object and not on a copy.
    const auto verifierOf = [&](int index) -> auto&
    {
        return index == 0 ? rig.verifier : rig.secondVerifier;
    };
    const auto viewOf = [&](int index) -> auto&
    {
        return index == 0 ? rig.view : rig.secondView;
    };
    RandomWork work(
        rig.guiService, rig.hostFacade,
        [&](int index) {
            return RandomWork::Instance{rig.Gui(index), verifierOf(index), viewOf(index)};
        },
        rig.user, rig.folder.Path());

    work.Add("Pick", 500, [&] {
        // Close enough for one click to take another back.
        const auto anywhere = [&] { return 0.75f * static_cast<float>(work.Below(6)); };
        // Each coordinate is a multiple of 0.75 from 0 to 3.75, which leaves only 216 points, so
        // picks often meet again.
        const cadcam::qvTPoint3d<float> point{anywhere(), anywhere(), anywhere()};
        work.Current().gui.OnPickPoint(40, 30, point, 0.25f, work.Below(5), 20, 2);
    });
    work.Add("Notify", 150, [&] {
        // The operation changes before the event goes out, so a handler that asks for it sees the
        // new one.
        rig.hostFacade.SetCurrentOperation(work.Below(4));
        rig.hostFacade.Notify(work.OneOf({&Handler::OnChangedToolPathPosition, &Handler::OnChangedOperation,
                                          &Handler::OnNewToolPathLoaded, &Handler::OnGougeExcessReportInvalidate,
                                          &Handler::OnBeginRestart, &Handler::OnRestart}));
    });
    work.Add("Change the status", 40, [&] {
        // The stored status and the one sent are the same object, so the event never contradicts
        // the state.
        rig.simulation.status.code = static_cast<qvQuorvexSimulationStatus::Code>(work.Below(3));
        rig.hostFacade.Notify([&](Handler& handler) { handler.OnChangedSimulationState(rig.simulation.status); });
    });
    work.Add("Report", 60, [&] {
        qvQuorvexDeviationReport report;
        // A report has 0 to 5 entries. Instance index 2 belongs to neither instance, and 3e38 is
        // close to the largest float.
        for (int count = work.Below(6); count > 0; --count)
        {
            report.entries.push_back({.deviation = work.OneOf({-0.5f, 0.0f, 3e38f}),
                                      .operationNumber = work.OneOf({10u, 20u, 30u, 99u}),
                                      .toolNumber = work.OneOf({-1, 2, 5, 7}),
                                      .instanceIndex = work.OneOf({0u, 1u, 2u})});
        }
        const auto event = work.OneOf({&Handler::OnGougeReport, &Handler::OnExcessReport});
        rig.hostFacade.Notify([&](Handler& handler) { (handler.*event)(report); });
    });
    work.Add("Switch the labels", 40, [&] {
        const auto enable = work.OneOf({&Gui::EnableGougeLabels, &Gui::EnableExcessLabels});
        (work.Current().gui.*enable)(work.Below(3));
    });
    work.Add("Cut a chunk loose", 40, [&] {
        ScriptedVerifier& verifier = verifierOf(work.Index());
        verifier.partIds.assign({1, 2, 3, 4, 30});
        // Cuts the ids to the drawn count and stores that count in the simulation, so the two
        // agree. A count of 3 leaves 1, 2 and 3; only 5 keeps the 30, whose id is not its
        // position.
        verifier.partIds.resize(rig.simulation.partCount = work.Below(6));
        // Without a registered handler there is nobody to tell.
        if (const auto handler = verifier.chunkHandler)
            handler->OnChunksDetected();
    });
    work.Add("Call the facade", 40, [&] {
        const auto call = work.OneOf({&Gui::ZoomIn, &Gui::ZoomOut, &Gui::OnToolChange, &Gui::ClearAll});
        (work.Current().gui.*call)();
    });
    work.Add("Remove the part points", 10, [&] { work.Current().gui.RemoveAllParts(); });
    work.Add("Change the units", 10, [&] {
        work.Current().gui.SetDisplayUnits(work.OneOf({measures::kUnitsMetric, measures::kUnitsInch}));
    });
    work.Add("Begin a run", 10, [&] {
        // Gives zero, and so no comparison, one time in four.
        viewOf(work.Index()).comparisonAvailable = work.Below(4);
        work.Current().gui.RefreshFromHost();
    });
    work.Add("Get ready again", 3, [&] { work.Current().gui.OnVerifierReady(); });
    work.Add("Save the settings", 5, [&] {
        work.Current().gui.SaveParams(work.Current().gui.GetIniFilePath(), work.Below(2));
        rig.log.Clear();
        rig.secondLog.Clear();
    });
    // Both instances go before the leftovers are listed, since a remaining one may rightly hold
    // handlers. With none attached, the next Attach starts again at the first verifier, so
    // verifierOf and viewOf stay right.
    work.Add("Close and open the job", 2, [&] {
        rig.Free();
        rig.Free();
        EXPECT_THAT(rig.ListLeftovers(), testing::IsEmpty());
        open();
        open();
    });
    work.Run(1000);

    // The count may be zero only after the facade itself has been destroyed.
    rig.Destroy();
    EXPECT_EQ(rig.guiService.CountLiveObjects(), 0u);
}

using RandomWorkOnTheStock = HostTest;

// Here the events come from the sample host's own run, menus and mouse clicks, so they arrive in
// its usual orders.
TEST_F(RandomWorkOnTheStock, InTheSampleHost)
{
    Open(RandomWork::kInstanceCount);
    // Time must not have a say in the sequence.
    ::KillTimer(window->Handle(), host::HostWindow::kTickTimer);
    const auto getInstance = [&](int index) {
        host::View& view = window->GetView(index);
        return RandomWork::Instance{*view.GetGui(), view.GetVerifier(), view};
    };
    RandomWork work(window->GetGuiService(), window->GetRun().GetFacade(), getInstance, user, folder.Path());

    work.Add("Click", 400, [&] {
        const host::Vec3 anywhere{static_cast<float>(work.Below(121)), static_cast<float>(work.Below(81)), 20};
        // One click in three goes to the fixed point, and the others anywhere from 0 to 120 by 0
        // to 80.
        const host::Vec3 point = work.OneOf({anywhere, anywhere, kOnSlug});
        // One click in ten is a double click.
        Pick(point, work.Index(), work.Below(10) ? WM_LBUTTONDOWN : WM_LBUTTONDBLCLK);
    });
    work.Add("Let time pass", 150, [&] { window->GetRun().Tick(); });
    work.Add("Use the host's menus", 80, [&] {
        using namespace host;
        // Running to the end is listed twice and so comes twice as often as any other command.
        Command(work.OneOf({kCmdRun, kCmdPause, kCmdRunToEnd, kCmdRunToEnd, kCmdRestart, kCmdMetric, kCmdInch,
                            kCmdGougeLabels, kCmdExcessLabels, kCmdClearLabels}));
    });
    window->GetRun().RunToEnd();
    work.Run(300);
}

} // namespace
} // namespace test
