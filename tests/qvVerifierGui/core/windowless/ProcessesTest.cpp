/*
 * Runs the progress processes of the controller, and the quality draw that refines the stock by
 * itself, against a scripted verifier, view and dialog. All three record into one log, so the
 * expected lists also fix the order between dialog and verifier calls. The controller processes
 * install a progress handler, do their work, redraw and take the handler back, also after an
 * error. The quality draw process keeps state between calls: whether its verifier was already
 * served and whether drawing is blocked.
 */
#include "qvVerifierGui/core/AutoQualityDraw.h"
#include "qvVerifierGui/core/ProgressProcesses.h"

#include "platform/host_api/qvIProgressDialogHandler.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "sample_host/library/Automation.h"
#include "tests/doubles/ScriptedVerifier.h"
#include "tests/doubles/ScriptedView.h"
#include "tests/qvVerifierGui/support/ScriptedTexts.h"
#include "tests/support/PrintText.h"
#include "tests/support/Thrown.h"

#include <gmock/gmock.h>

#include <limits>

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Writes each dialog call with its argument into the log it is given, which must outlive it.
class RecordingDialog final : public qvIProgressDialogHandler
{
public:
    explicit RecordingDialog(test::CallLog& log) : m_log(log) {}

    void Show(bool show) override { m_log.Record("Show", show); }
    void SetRange(int range) override { m_log.Record("SetRange", range); }
    void SetPosition(int position) override { m_log.Record("SetPosition", position); }
    void Reset() override { m_log.Record("Reset"); }
    void SetMessage(const misc::qvstring& message) override { m_log.Record("SetMessage", message); }
    void Refresh() override { m_log.Record("Refresh"); }
    void Finish() override { m_log.Record("Finish"); }
    void SetProgressMode(bool mode) override { m_log.Record("SetProgressMode", mode); }
    void SetCaption(const misc::qvstring& caption) override { m_log.Record("SetCaption", caption); }

private:
    test::CallLog& m_log;
};

class Processes : public testing::Test
{
protected:
    // The calls since the last time.
    test::CallLog::Calls TakeCalls()
    {
        const auto calls = log.All();
        log.Clear();
        return calls;
    }

    // Takes a temporary process, runs it to an expected result of 0 and returns just the calls of
    // that run.
    test::CallLog::Calls CallsOf(qvIProgressProcess&& process)
    {
        EXPECT_EQ(process.Run(&dialog), 0);
        return TakeCalls();
    }

    test::ScriptedTexts texts;
    // Declared before the verifier, view and dialog, which are all built with this log.
    test::CallLog log;
    test::ScriptedVerifier verifier{log};
    test::ScriptedView view{log, nullptr, L"Main"};
    RecordingDialog dialog{log};
    qvVerifierGUIController controller{&verifier, &view};
};

TEST_F(Processes, RefreshingMarksThePartsOnlyInThatMode)
{
    EXPECT_THAT(CallsOf(RefreshModeProcess(&controller, ColorizationMode::MarkParts)),
                ElementsAre("SetProgressMode(true)", "SetCaption(VrfProcess 4)", "SetMessage(VrfProcess 1)",
                            "SetRange(100)", "SetProgressHandler(handler)", "SetMessage(VrfProcess 3)",
                            "RefreshMarkedParts()", "Redraw()", "SetProgressHandler(null)"));
    // The log was emptied by CallsOf, so only this run is seen. Without marked parts there is no
    // second message.
    RefreshModeProcess(&controller, ColorizationMode::Length).Run(&dialog);
    EXPECT_THAT(log.Only({"SetMessage", "RefreshMarkedParts"}), ElementsAre("SetMessage(VrfProcess 1)"));
}

TEST_F(Processes, SelectingSwitchesTheViewBeforeItMarksAndRedraws)
{
    // The mode must be set before the parts are marked, and the redraw comes last, still under the
    // progress handler.
    EXPECT_THAT(CallsOf(SelectModeProcess(&controller, ColorizationMode::MarkParts)),
                ElementsAre("SetProgressMode(true)", "SetCaption(VrfProcess 7)", "SetMessage(VrfProcess 7)",
                            "SetRange(100)", "SetProgressHandler(handler)", "SetColorizationMode(7)",
                            "RefreshMarkedParts()", "Redraw()", "SetProgressHandler(null)"));
    SelectModeProcess(&controller, ColorizationMode::Length).Run(&dialog);
    EXPECT_THAT(log.Only({"SetColorizationMode", "RefreshMarkedParts"}), ElementsAre("SetColorizationMode(4)"));
}

TEST_F(Processes, ZoomsRunUnderTheProgressHandler)
{
    EXPECT_THAT(CallsOf(IncreaseZoomProcess(&controller)),
                ElementsAre("SetCaption(VerifierDlgs 81)", "SetMessage(VerifierDlgs 81)", "SetRange(100)",
                            "SetProgressHandler(handler)", "IncreaseZoom()", "Redraw()", "SetProgressHandler(null)"));
    EXPECT_THAT(CallsOf(DecreaseZoomProcess(&controller)),
                ElementsAre("SetCaption(VerifierDlgs 82)", "SetMessage(VerifierDlgs 82)", "SetRange(100)",
                            "SetProgressHandler(handler)", "DecreaseZoom()", "Redraw()", "SetProgressHandler(null)"));
}

TEST_F(Processes, AnErrorLeavesTheVerifierWithoutAProgressHandler)
{
    const auto expectTakenBack = [&](qvIProgressProcess&& process) {
        EXPECT_THROW(process.Run(&dialog), misc::qvException);
        // Proves that the handler had been installed before the error; otherwise the null check
        // below would hold without any cleanup.
        EXPECT_THAT(TakeCalls(), testing::Contains("SetProgressHandler(handler)"));
        EXPECT_EQ(verifier.progressHandler, nullptr);
    };
    // The text for marking parts is fetched after the handler is installed, so its absence makes
    // the process fail at the right moment.
    texts.Remove(kTextMarkingParts);
    expectTakenBack(RefreshModeProcess(&controller, ColorizationMode::MarkParts));
    log.Fail("Redraw");
    expectTakenBack(SelectModeProcess(&controller, ColorizationMode::Length));
    expectTakenBack(IncreaseZoomProcess(&controller));
    expectTakenBack(DecreaseZoomProcess(&controller));
}

TEST_F(Processes, AVerifierThatDoesNotGiveTheHandlerBackIsAnError)
{
    // The failure is armed only during the redraw. Installing the handler has succeeded by then,
    // so it is the taking back that fails.
    log.On("Redraw", [&] { log.Fail("SetProgressHandler"); });
    EXPECT_THROW(IncreaseZoomProcess(&controller).Run(&dialog), misc::qvException);
}

class AutoQualityDraw : public Processes
{
protected:
    AutoQualityDraw()
    {
        // The process needs a window handle that is not null; this predefined one spares creating
        // a window.
        process.SetWindow(HWND_MESSAGE);
        process.SetVerifier(&verifier);
    }

    // Brings the process to the state after its first request, with the notifier installed, and
    // drops the calls made on the way.
    void Start()
    {
        process.Run(&dialog);
        log.Clear();
    }

    qvVerifyerAutoQualityDrawProcess process;
};

TEST_F(AutoQualityDraw, RefinesEverythingOnceForEachVerifier)
{
    EXPECT_EQ(process.Run(&dialog), 0);
    EXPECT_THAT(TakeCalls(), ElementsAre("SetQualityDrawNotifier()", "RefineRegions(1000, 1)", "SetRefineRegions(1)"));
    // The same verifier is not served twice: the second run returns 1 and calls nothing.
    EXPECT_EQ(process.Run(&dialog), 1);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    test::CallLog nextLog;
    test::ScriptedVerifier next(nextLog);
    // The change stops the draw on the old verifier but leaves the new one alone until the next
    // Run.
    process.SetVerifier(&next);
    EXPECT_THAT(TakeCalls(), ElementsAre("StopQualityDraw()"));
    EXPECT_THAT(nextLog.All(), IsEmpty());
    EXPECT_EQ(process.Run(&dialog), 0);
    EXPECT_EQ(nextLog.Count("RefineRegions"), 1u);
}

TEST_F(AutoQualityDraw, DoesNotRunForAScriptOrWithoutWindowAndVerifier)
{
    host::SetAutomationMode(true);
    EXPECT_EQ(process.Run(&dialog), 1);
    // The mode belongs to the host, not to the fixture, so it has to be reset for what follows.
    host::SetAutomationMode(false);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    const auto refusal = [&] { return test::Thrown<misc::qvException>([&] { process.Run(&dialog); }).GetMessage(); };
    process.SetVerifier(nullptr);
    EXPECT_EQ(refusal(), L"Auto Quality process may not run without an initialized verifyer.");
    // The verifier is still null here, so the message also shows that the window is checked first.
    process.SetWindow(nullptr);
    EXPECT_EQ(refusal(), L"Auto Quality process may not run without a window where to redraw the results.");
}

TEST_F(AutoQualityDraw, ABlockedDrawStopsOnceAndResumesOnce)
{
    Start();
    // Only the first Block stops the draw and only the first RefineWholeStock asks for it again;
    // the repeats change nothing.
    process.Block();
    process.Block();
    process.RefineWholeStock();
    process.RefineWholeStock();
    EXPECT_THAT(TakeCalls(), ElementsAre("StopQualityDraw()", "RefineRegions(1000, 1)", "SetRefineRegions(1)"));
}

TEST_F(AutoQualityDraw, BlockedBeforehandItOnlyInstallsTheNotifier)
{
    // No draw is running yet, so there is nothing to stop. The later Run installs the notifier but
    // leaves the request out.
    process.Block();
    process.Run(&dialog);
    EXPECT_THAT(TakeCalls(), ElementsAre("SetQualityDrawNotifier()"));
}

TEST_F(AutoQualityDraw, CallsThatArriveDuringTheRequestDoNotReachTheVerifier)
{
    // These calls enter the process while its own request is still under way. Neither a second
    // request nor the stop that a change of verifier otherwise causes may follow.
    log.On("RefineRegions", [&] {
        process.RefineWholeStock();
        process.SetVerifier(nullptr);
    });
    process.Run(&dialog);
    EXPECT_THAT(log.Only({"RefineRegions", "StopQualityDraw"}), ElementsAre("RefineRegions(1000, 1)"));
}

TEST_F(AutoQualityDraw, TheNotifierShowsTwoStagesOfProgress)
{
    Start();
    VerifierUtil::RefineNotifier& notifier = *verifier.qualityNotifier;
    // The second round expects the same calls as the first, so the stage must start over with each
    // refinement.
    for (int refinement = 0; refinement < 2; ++refinement)
    {
        notifier.OnRefineStarted(refinement == 0);
        notifier.OnRefineShow();
        // As long as the second value is below 1, it gives the position: 0.5 becomes 50, and 0.999
        // is cut to 99, not rounded up to 100.
        notifier.OnRefineProgress(0.3f, 0.5f);
        notifier.OnRefineProgress(0, 0.999f);
        EXPECT_THAT(TakeCalls(), ElementsAre("SetMessage(VrfProcess 9)", "SetRange(100)", "Reset()", "Refresh()",
                                             "Show(true)", "SetPosition(50)", "SetPosition(99)"));
        // Once the second value reaches 1, the next stage begins with its own message and the
        // first value counts: 0.7 becomes 70. The dialog is already open, so Show is not called
        // again.
        notifier.OnRefineProgress(0.7f, 1);
        notifier.OnRefineProgress(0.9f, 1.2f);
        // A value that is not a number sets no position.
        notifier.OnRefineProgress(std::numeric_limits<float>::quiet_NaN(), 1);
        notifier.OnRefineFinish();
        EXPECT_THAT(TakeCalls(), ElementsAre("SetMessage(VrfProcess 8)", "SetRange(100)", "Reset()", "Refresh()",
                                             "SetPosition(70)", "SetPosition(90)", "Finish()"));
    }
}

} // namespace
