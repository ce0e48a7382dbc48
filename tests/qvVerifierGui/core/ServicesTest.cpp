/*
 * Drives a started plug-in through its GUI object and its controller and checks what arrives at
 * the far ends: the calls recorded in log, the state left in the scripted verifier and the texts
 * of the message boxes. The fixture starts the plug-in in its constructor, so a test can use Gui()
 * and Controller() at once. log.Only filters the calls of the whole test so far, so a later
 * expectation lists the calls of earlier steps again.
 */
#include "foundation/system/qvColor.h"
#include "platform/host_api/qvQuorvexColorScheme.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"
#include "tests/qvVerifierGui/support/PluginTest.h"

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;

class Services : public test::PluginTest
{
protected:
    Services() { Start(); }
};

TEST_F(Services, AZoomSuspendsTheSelectionAndIsTakenBackOnce)
{
    Gui().ZoomIn();
    EXPECT_THAT(log.Only({"SetSelectionMode", "IncreaseZoom"}),
                ElementsAre("SetSelectionMode(6)", "IncreaseZoom()", "SetSelectionMode(1)"));
    // Two zooms in, a restart and a zoom out must add up to a single DecreaseZoom. The first
    // IncreaseZoom in the list below is that of the step above.
    Gui().ZoomIn();
    Notify(&qvQuorvexPluginNotificationHandler::OnBeginRestart);
    Gui().ZoomOut();
    EXPECT_THAT(log.Only({"IncreaseZoom", "DecreaseZoom"}),
                ElementsAre("IncreaseZoom()", "IncreaseZoom()", "DecreaseZoom()"));
}

TEST_F(Services, AFailedZoomGivesTheSelectionBack)
{
    // The error comes after the selection mode was switched, so the mode has to be restored on the
    // way out. This error reaches the caller, unlike those of the zoom calls themselves, which end
    // in a box.
    log.Fail("Redraw");
    EXPECT_THROW(Gui().ZoomIn(), misc::qvException);
    EXPECT_EQ(verifier.selectionMode, SelectionMode::Point);
}

TEST_F(Services, TheNextVerifierIsNotZoomedOut)
{
    Gui().ZoomIn();
    // The count at the end covers this step too: letting the verifier go does not take its zoom
    // back either.
    Free();
    Attach().ZoomOut();
    EXPECT_EQ(log.Count("DecreaseZoom"), 0u);
}

TEST_F(Services, AnErrorOfTheVerifierEndsInABoxAndTheWorkGoesOn)
{
    log.On("IncreaseZoom", [] {
        // cause is gone once the throw leaves the lambda, yet its text is expected in the box,
        // indented below the effect.
        const misc::qvException cause(0, L"cause");
        throw misc::qvException(0, L"effect", &cause);
    });
    // An error that is no qvException is reported as unknown, without its own text.
    log.On("DecreaseZoom", [] { throw std::runtime_error("not shown"); });
    log.Fail("Select");
    Gui().ZoomIn();
    Gui().ZoomOut();
    Controller().Select(1, 2, 3, 4, SelectionMode::Zoom);
    EXPECT_THAT(user.BoxTexts(), ElementsAre("qvQuorvexVerifier::IncreaseZoom\neffect:\n cause",
                                             "qvQuorvexVerifier::DecreaseZoom\nUnknown error",
                                             "qvQuorvexVerifier::Select\nSelect failed"));
    EXPECT_THAT(log.Only({"Select"}), ElementsAre("Select(1, 2, 3, 4, 0, 3)"));
}

TEST_F(Services, AMissingErrorMessageIsShownByItsNumberAndTheFocusMovesOn)
{
    ShowErrorMessage(nullptr, kTextComparisonUnavailable.number, nullptr);
    ShowFrame();
    const HWND slider = Bar(PaneKind::Options).GetDlgItem(IDC_ACCURACY_SLIDER).Handle();
    // No text belongs to 777, so the box shows the bare number. The last argument is the window
    // that has the focus afterwards.
    ShowErrorMessage(nullptr, 777, slider);
    EXPECT_EQ(::GetFocus(), slider);
    EXPECT_THAT(user.BoxTexts(), ElementsAre(GetGUIText(kTextComparisonUnavailable).ToAnsi(), "Error #777"));
}

TEST_F(Services, TheQualityDrawRedrawsTheWindowWithItsPanesEvenWithoutAProgressDialog)
{
    // With a null dialog the four progress calls have nothing to show; they pass by returning.
    qvQuorvexVerifierQualityDrawNotifier notifier(nullptr, frame.Handle());
    notifier.OnRefineStarted(true);
    notifier.OnRefineShow();
    notifier.OnRefineProgress(0.5f, 1);
    notifier.OnRefineFinish();

    ShowFrame();
    const HWND bar = Bar(PaneKind::Options).Handle();
    ::ValidateRect(bar, nullptr);
    // The bar was validated just before, so an update region found in it can only come from this
    // call, although the notifier knows only the frame.
    notifier.Redraw();
    EXPECT_TRUE(::GetUpdateRect(bar, nullptr, FALSE));
}

TEST_F(Services, AnyOneReasonIsEnoughForTheChunkHandler)
{
    qvVrfBarMeasure& bar = Controller().GetMeasureBar();
    const auto colorize = [](ColorizationMode mode) {
        Controller().SetColorizationMode(mode);
        Controller().UpdateChunkDetectionHandler();
    };
    EXPECT_FALSE(verifier.chunkHandler);
    Gui().SetChunkDetection(true);
    // Asking twice adds the handler once: the list below has one add and one removal for each of
    // the two reasons tried.
    Gui().SetChunkDetection(true);
    Gui().SetChunkDetection(false);
    colorize(ColorizationMode::MarkParts);
    colorize(ColorizationMode::None);
    EXPECT_THAT(log.Only({"AddChunkDetectionHandler", "RemoveChunkDetectionHandler"}),
                ElementsAre("AddChunkDetectionHandler()", "RemoveChunkDetectionHandler()", "AddChunkDetectionHandler()",
                            "RemoveChunkDetectionHandler()"));

    // The third reason, a selection mode, is enough with the other two switched off.
    bar.SetSelectionMode(SelectionMode::PartEvaluation);
    EXPECT_TRUE(verifier.chunkHandler);
}

TEST_F(Services, GivenColoursReplaceTheSchemeOfTheirMode)
{
    // The colours are given as 7, 3 but stored by number: entry 0 is tool 3, followed by its red,
    // green and blue.
    Controller().SetToolColors({{7, misc::qvColor(0, 1, 0)}, {3, misc::qvColor(1, 0, 0.5f)}});
    const qvQuorvexColorScheme& scheme = *verifier.schemes.Find(ColorizationMode::ToolNumber);
    ASSERT_EQ(scheme.GetEntryCount(), 2);
    float entry[4];
    scheme.GetEntry(0, &entry[0], &entry[1], &entry[2], &entry[3]);
    EXPECT_THAT(entry, ElementsAre(3, 1, 0, 0.5f));
}

} // namespace
