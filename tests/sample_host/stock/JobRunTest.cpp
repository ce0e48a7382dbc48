/*
 * Runs the sample job in two instances and checks what the host tells the plug-in's side, and
 * when. The handlers for notifications, the panel, the chunks and the refinement write into one
 * shared call log, so the order across them can be compared as text such as "State(2)". A test
 * sets up the run, the view or the verifier, moves it on with Tick or RunToEnd, and then reads the
 * log, the reports last received and the ids of the parts. The log can also be told to fail a call
 * or to run an action during it.
 */
#include "sample_host/stock/JobRun.h"

#include "platform/host_api/qvQuorvexDeviationReport.h"
#include "platform/host_api/qvQuorvexVerifierGUI.h"
#include "sample_host/stock/SampleJob.h"
#include "tests/doubles/CallLog.h"

#include <gmock/gmock.h>

namespace host
{
namespace
{

using testing::ElementsAre;
using Entries = std::vector<qvQuorvexDeviationReport::Entry>;

// In millimetres, on the gouge's floor: the pocket floor lies at 16 and the gouge goes 0.8 deeper.
constexpr Vec3 kInTheGouge{28, 49, 15.2f};
// On the top of the slug, at the full height of the block.
constexpr Vec3 kOnTheSlug{101, 41, 24};

// The plug-in's side of everything, as a log.
class Listener : public qvQuorvexPluginNotificationHandler
{
public:
    explicit Listener(test::CallLog& log) : m_log(log) {}

    void OnChangedSimulationState(qvQuorvexSimulationStatus& status) override { m_log.Record("State", status.code); }
    void OnChangedToolPathPosition() override { m_log.Record("Position"); }
    void OnChangedOperation() override { m_log.Record("Operation"); }
    void OnGougeExcessReportInvalidate() override { m_log.Record("Invalidate"); }
    void OnBeginRestart() override { m_log.Record("BeginRestart"); }
    void OnRestart() override { m_log.Record("Restart"); }

    void OnGougeReport(qvQuorvexDeviationReport& report) override
    {
        // The entries are copied, as the tests look at them long after the call that lent the
        // report has returned. A later report replaces them.
        m_log.Record("Gouges");
        gouges = report.entries;
    }

    void OnExcessReport(qvQuorvexDeviationReport& report) override
    {
        m_log.Record("Excesses");
        excesses = report.entries;
    }

    Entries gouges;
    Entries excesses;

private:
    test::CallLog& m_log;
};

class Gui : public qvQuorvexVerifierGUI
{
public:
    explicit Gui(test::CallLog& log) : m_log(log) {}
    ~Gui() noexcept override = default;

    void OnPickPoint(int, int, const cadcam::qvTPoint3d<float>& point, float value, std::int32_t part,
                     std::int32_t operation, std::int32_t tool) override
    {
        // The log takes the whole numbers; the point and the value are kept apart, since they need
        // a comparison with a tolerance.
        m_log.Record("Pick", part, operation, tool);
        picked = ToVec3(point);
        pickedValue = value;
    }

    // The comma runs the logging first and then gives true as the result.
    bool EnableGougeLabels(bool show) override { return m_log.Record("GougeLabels", show), true; }
    bool EnableExcessLabels(bool show) override { return m_log.Record("ExcessLabels", show), true; }
    void RefreshFromHost() override { m_log.Record("Refresh"); }
    void OnToolChange() override { m_log.Record("ToolChange"); }

    // The tests look at none of the calls from here on except RemoveAllParts and SetDisplayUnits,
    // so the others just satisfy the interface.
    void AttachVerifier(qvQuorvexVerifier*, qvQuorvexView*, std::uint64_t, const misc::qvstring&) override {}
    void IgnoredBoolEvent(bool) override {}
    void OnVerifierReady() override {}
    void SaveParams(const misc::qvstring&, bool) override {}
    void IgnoredEventA() override {}
    void IgnoredEventB() override {}
    void ZoomIn() override {}
    void ZoomOut() override {}
    int RemoveAllParts() override { return m_log.Record("RemoveAllParts"), 0; }
    void ClearAll() override {}
    void Deactivate() override {}
    ColorizationMode GetColorizationMode() override { return {}; }
    void GetTextureFiles(std::vector<misc::qvstring>&) override {}
    misc::qvstring GetIniFilePath() override { return {}; }
    void SetChunkDetection(bool) override {}
    bool IsChunkDetectionOn() override { return false; }
    void SetDisplayUnits(int units) override { m_log.Record("SetDisplayUnits", units); }

    Vec3 picked;
    float pickedValue = 0;

private:
    test::CallLog& m_log;
};

class ChunkListener : public VerifierUtil::qvvChunkDetectionHandler
{
public:
    explicit ChunkListener(test::CallLog& log) : m_log(log) {}
    void OnChunksDetected() override { m_log.Record("Chunks"); }

private:
    test::CallLog& m_log;
};

class RefineListener : public VerifierUtil::RefineNotifier
{
public:
    explicit RefineListener(test::CallLog& log) : m_log(log) {}
    void Redraw() override { m_log.Record("Redraw"); }
    void OnRefineStarted(bool) override { m_log.Record("Started"); }
    void OnRefineFinish() override { m_log.Record("Finished"); }
    void OnRefineShow() override {}
    void OnRefineProgress(float, float) override { m_log.Record("Progress"); }

private:
    test::CallLog& m_log;
};

class JobRunTest : public testing::Test
{
protected:
    JobRunTest()
    {
        // The listener is made with a bare new and handed over here to a counted pointer, which
        // owns it from then on. The member stays a plain pointer for reading the reports and must
        // not be deleted.
        run.GetFacade().RegisterNotificationHandler(misc::qvAutoPointer<Facade::Handler>(listener));
        view.SetGui(&gui);
        // Project and Click work in pixels, so the view needs a size before the first of them.
        view.MoveCamera([](Camera& camera) { camera.SetViewSize(800, 800); });
    }

    std::vector<std::int32_t> PartIds(int instance = 0)
    {
        std::vector<std::int32_t> ids;
        run.GetView(instance).GetVerifier().GetPartIds(ids);
        return ids;
    }

    // The log and the panel are declared before the run and so are destroyed after it, since the
    // run and its listener refer to them until their end.
    test::CallLog log;
    Gui gui{log};
    JobRun run{SampleJob(), L"mill", 2};
    View& view = run.GetView(0);
    Verifier& verifier = view.GetVerifier();
    VerificationService& service = run.GetFacade().GetVerificationService();
    Listener* listener = new Listener(log);
};

TEST_F(JobRunTest, ARunSendsItsEventsInOrderAndEndsWithTheReports)
{
    // This setting must last through the run: it comes back as "ExcessLabels(false)" after the
    // reports.
    run.ShowLabels(Fault::Excess, false);
    log.Clear();
    run.Run();
    int ticks = 0;
    for (; run.IsRunning(); ++ticks)
        run.Tick();

    EXPECT_GT(ticks, 50);
    // Each tick sends one position, however many moves it covers.
    EXPECT_EQ(log.Count("Position"), ticks);
    // State 2 opens the run and state 0 ends it, and the reports and label switches follow after
    // the end. A tool change comes right after the change of operation that brings it.
    EXPECT_THAT(log.Only({"State", "Operation", "ToolChange", "Gouges", "Excesses", "GougeLabels", "ExcessLabels"}),
                ElementsAre("State(2)", "Operation()", "Operation()", "ToolChange()", "Operation()", "Operation()",
                            "ToolChange()", "Operation()", "ToolChange()", "State(0)", "Gouges()", "Excesses()",
                            "GougeLabels(true)", "ExcessLabels(false)"));
    EXPECT_EQ(run.GetFacade().GetCurrentOperation()->GetOperationNumber(), 6u);

    // The job has one gouge, and both instances report it, instance 0 first.
    ASSERT_EQ(listener->gouges.size(), 2u);
    EXPECT_NEAR(listener->gouges[1].deviation, -kSampleGougeDepth, 1e-4);
    EXPECT_EQ(listener->gouges[1].operationNumber, 1u);
    EXPECT_EQ(listener->gouges[1].toolNumber, 1);
    EXPECT_EQ(listener->gouges[1].instanceIndex, 1u);

    log.Clear();
    // Running a finished job starts it over: the restart is announced, the old reports are
    // declared invalid and the panel is refreshed before the new run begins. The pieces that had
    // come off are gone again.
    run.Run();
    EXPECT_THAT(log.All(), ElementsAre("BeginRestart()", "Invalidate()", "Refresh()", "Restart()", "Operation()",
                                       "Position()", "State(2)"));
    EXPECT_THAT(PartIds(), ElementsAre(kWorkpiece));
}

TEST_F(JobRunTest, AnErrorAtAToolChangePausesTheRunWhichCanThenGoOn)
{
    // The log now throws when the panel records a tool change. The error must reach the caller,
    // and the run must be left paused, not running.
    log.Fail("ToolChange");
    EXPECT_THROW(run.RunToEnd(), misc::qvException);
    EXPECT_EQ(run.GetStatus().code, qvQuorvexSimulationStatus::Code::Paused);

    log.ClearScript();
    run.RunToEnd();
    EXPECT_TRUE(run.IsFinished());
    // A whole run has three tool changes, so after the pause none has been lost or logged twice.
    EXPECT_EQ(log.Count("ToolChange"), 3u);
}

TEST_F(JobRunTest, TheReportsFollowTheSettingsOfEachInstance)
{
    run.RunToEnd();
    run.Tick();
    // The extra tick changed no setting, so the reports are not sent again.
    EXPECT_EQ(log.Count("Gouges"), 1u);

    // The value comes first and the instance second. A threshold of 1 hides the gouge of 0.8 in
    // instance 0, so instance 1 alone reports it. For the excesses, instance 0 may show one and
    // instance 1 none.
    service.SetRelativeThreshold(1, 0);
    service.SetMaxExcessesShown(1, 0);
    service.SetMaxExcessesShown(0, 1);
    run.Tick();
    EXPECT_THAT(listener->gouges, ElementsAre(testing::Field(&Entries::value_type::instanceIndex, 1u)));
    EXPECT_THAT(listener->excesses, ElementsAre(testing::Field(&Entries::value_type::instanceIndex, 0u)));
}

TEST_F(JobRunTest, ChunkDetectionCanPauseAtEachPieceAndPartPointsRemoveThem)
{
    verifier.AddChunkDetectionHandler(
        misc::MakeAutoPointer<VerifierUtil::qvvChunkDetectionHandler, ChunkListener>(log));
    // Pauses from inside the notification, so RunToEnd returns with the job unfinished and one
    // piece cut off.
    log.On("Chunks", [&] { run.GetFacade().PauseSimulation(); });

    run.RunToEnd();
    EXPECT_FALSE(run.IsFinished());
    EXPECT_EQ(service.GetPartCount(), 2u);
    // The point in the gouge lies on the workpiece, which stays; just the slug is removed.
    verifier.RemoveChunksAtPoints({ToPoint3d(kOnTheSlug), ToPoint3d(kInTheGouge)}, verifier.GetTolerance());
    EXPECT_THAT(PartIds(), ElementsAre(kWorkpiece));

    run.RunToEnd();
    EXPECT_EQ(log.Count("Chunks"), 2u) << "also when there are no more pieces than before the removal";
    EXPECT_THAT(PartIds(0), ElementsAre(1, 2));
    // The removal was made in the verifier of instance 0, so instance 1 still has its slug.
    EXPECT_THAT(PartIds(1), ElementsAre(1, 2, 3));
}

TEST_F(JobRunTest, ChunksAreDetectedWhenTheStockChangesAndNotWhenOnlyTheUnitsOrTheViewDo)
{
    verifier.AddChunkDetectionHandler(
        misc::MakeAutoPointer<VerifierUtil::qvvChunkDetectionHandler, ChunkListener>(log));
    // As the plug-in's refresh does, in the units of the model.
    float precision = verifier.GetPrecision();
    // The variable is captured by reference, so a new value assigned further down is what the next
    // refresh sets. While it is unchanged, setting it again must not count as a change of the
    // stock.
    log.On("Refresh", [&] { verifier.SetPrecision(precision); });
    run.RunToEnd();
    const std::size_t cut = log.Count("Chunks");
    EXPECT_EQ(cut, 2u);

    run.SetDisplayUnits(measures::kUnitsInch);
    view.OnSettingsChanged();
    run.Tick();
    run.SetDisplayUnits(measures::kUnitsMetric);
    EXPECT_EQ(log.Count("Chunks"), cut);

    // A new precision gives the stock another grid, so its pieces have to be found once more: 2
    // detections become 3.
    precision = 2;
    view.OnSettingsChanged();
    run.Tick();
    EXPECT_EQ(log.Count("Chunks"), cut + 1);

    run.Restart();
    run.RunToEnd();
    // The new run adds its own two detections, which makes 5.
    EXPECT_EQ(log.Count("Chunks"), 2 * cut + 1);

    // The refresh has emptied the panel's list of the parts to evaluate.
    verifier.SetSelectionMode(SelectionMode::PartEvaluation);
    // In this mode even a change of units alone brings a detection, the sixth, so that the list
    // can be filled again.
    run.SetDisplayUnits(measures::kUnitsInch);
    EXPECT_EQ(log.Count("Chunks"), 2 * cut + 2);
}

TEST_F(JobRunTest, AClickReportsThePointInTheDisplayUnits)
{
    run.RunToEnd();
    view.Click(view.Project(kInTheGouge));
    EXPECT_LT(Length(gui.picked - kInTheGouge), 0.3);
    EXPECT_NEAR(gui.pickedValue, -kSampleGougeDepth, 1e-4);

    run.SetDisplayUnits(measures::kUnitsInch);
    view.Click(view.Project(kOnTheSlug));
    // This corner of the view shows no part, so the click reports nothing and the log holds two
    // picks.
    view.Click({1, 1});
    // The slug is part 3. No operation has cut its top, which is told as operation 0 and tool -1.
    EXPECT_THAT(log.Only({"Pick"}), ElementsAre("Pick(1, 1, 1)", "Pick(3, 0, -1)"));
    EXPECT_NEAR(gui.picked.z, 24 / 25.4, 1e-4);
    EXPECT_NEAR(listener->gouges.at(0).deviation, -kSampleGougeDepth / 25.4, 1e-5);

    // The point goes back in inches, just as the click gave it: the verifier takes points in the
    // display units.
    verifier.RemoveChunksAtPoints({ToPoint3d(gui.picked)}, verifier.GetTolerance());
    EXPECT_THAT(PartIds(), ElementsAre(1, 2));
}

TEST_F(JobRunTest, AChangeOfUnitsLeavesThePartPointsToThePlugIn)
{
    run.SetDisplayUnits(measures::kUnitsInch);
    // The host passes on the new units and does not clear the part points itself.
    EXPECT_THAT(log.Only({"RemoveAllParts", "SetDisplayUnits"}), ElementsAre("SetDisplayUnits(2)"));
}

TEST_F(JobRunTest, APartIsCarriedAwayPutBackAndRemoved)
{
    run.RunToEnd();
    // A result of 0 or more means that something is in the way, a negative one that the way is
    // free.
    EXPECT_GE(service.TestPartDirection(0, 3, {1, 0, 0}, false, false), 0);
    EXPECT_LT(service.TestPartDirection(0, 3, {0, 0, -1}, false, true), 0);
    // The slug has been carried away by the test before, so a click at its old place finds the
    // workpiece. The reset puts it back.
    EXPECT_EQ(view.PickAt(view.Project(kOnTheSlug))->piece, kWorkpiece);
    service.ResetPartEvaluation(0);
    EXPECT_EQ(view.PickAt(view.Project(kOnTheSlug))->piece, 3);

    service.RemovePart(0, 2);
    verifier.SetSelectionMode(SelectionMode::ChunkRemoval);
    view.Click(view.Project(kInTheGouge));
    // A click on the workpiece removes nothing even in this mode. Part 2 went through RemovePart,
    // and the slug keeps its id 3.
    EXPECT_THAT(PartIds(), ElementsAre(1, 3));
    view.Click(view.Project(kOnTheSlug));
    EXPECT_THAT(PartIds(), ElementsAre(1));
}

TEST_F(JobRunTest, PrecisionZoomAndRefinementSetTheGrid)
{
    run.RunToEnd();
    verifier.SetPrecision(2);
    EXPECT_THROW(verifier.SetPrecision(0.0001f), misc::qvException);
    // The refused precision must leave the former one in force.
    EXPECT_EQ(verifier.GetPrecision(), 2);
    EXPECT_EQ(verifier.GetStock().Field().Columns(), 63);

    const float scale = view.GetCamera().PixelsPerMillimetre();
    const POINT spot = view.Project(kInTheGouge);
    // In this mode the click marks the spot around which the zoom works. One step doubles the
    // scale, halves the cells from 2 to 1 and keeps the spot within a pixel of its place.
    verifier.SetSelectionMode(SelectionMode::Zoom);
    view.Click(spot);
    verifier.IncreaseZoom();
    EXPECT_EQ(verifier.GetStock().CellSize(), 1);
    EXPECT_FLOAT_EQ(view.GetCamera().PixelsPerMillimetre(), 2 * scale);
    EXPECT_NEAR(view.Project(kInTheGouge).x, spot.x, 1);
    verifier.DecreaseZoom();
    // One step back undoes the zoom. The second has nothing left to undo and must not go below the
    // scale at the start.
    verifier.DecreaseZoom();
    EXPECT_EQ(verifier.GetStock().CellSize(), 2);
    EXPECT_FLOAT_EQ(view.GetCamera().PixelsPerMillimetre(), scale);

    verifier.SetQualityDrawNotifier(misc::MakeAutoPointer<VerifierUtil::RefineNotifier, RefineListener>(log));
    verifier.RefineRegions(1000, {{}});
    // The refinement does its work in the ticks. After two of them it has finished, the redraw
    // comes last, and the cells have gone from 2 to 1.
    run.Tick();
    run.Tick();
    EXPECT_THAT(log.Only({"Started", "Finished", "Redraw"}), ElementsAre("Started()", "Finished()", "Redraw()"));
    EXPECT_GT(log.Count("Progress"), 2u);
    EXPECT_EQ(verifier.GetStock().CellSize(), 1);
}

} // namespace
} // namespace host
