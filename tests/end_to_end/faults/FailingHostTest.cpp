// Takes a day's work step by step, and each step again and again: first its first call to the verifier, the view or
// the simulation throws, then its second, and so on.
#include "foundation/errors/qvException.h"
#include "platform/host_api/qvQuorvexDeviationReport.h"
#include "tests/end_to_end/faults/Rig.h"
#include "tests/support/DebugOutput.h"

#include <gmock/gmock.h>

namespace test
{
namespace
{

using testing::HasSubstr;
using testing::IsEmpty;
using Action = std::function<void()>;
using Handler = host::Facade::Handler;

constexpr char kFault[] = "The host has failed.";

// None of these is a default.
const Settings kStored = {{"accuracy", "70"},
                          {"autoQualityDraw", "1"},
                          {"checkHolder", "0"},
                          {"fluteTolerance", "0.25"},
                          {"gougesAfterFF32X", "0"},
                          {"offsetToTarget", "0.5"},
                          {"sectionPlaneShift", "12"},
                          {"saveAtToolChange", "1"},
                          {"toolChangeFileName", "cut.stl"},
                          {"selectionMode", "2"},
                          {"partPoints", "5,5,5;9,9,9"},
                          {"drawMode", "2"},
                          {"changeFluteColor", "1"},
                          {"textureCutWidth", "33"},
                          {"lengthColors", "2.000000,1.000000,0.000000,0.000000;max,0.000000,0.000000,1.000000;"}};

// Holds a job with stored settings and makes each call of a step fail once. FailEachCall drives
// the rounds, FailCall plants one fault, and Describe and Differences compare the states around
// it. A test opens the job first, with Open or OpenToChange, and TearDown checks that nothing is
// left behind.
class FailingHost : public testing::Test, protected Rig
{
protected:
    void SetUp() override
    {
        folder.Write("job.ini", FormatSettings(kStored));
        Initialise();
    }

    void TearDown() override
    {
        // Destroy comes first, because only then must the host hold nothing. Settings that a test
        // did not name in OpenToChange must still have their stored values in the file, however
        // many calls have failed.
        Destroy();
        EXPECT_THAT(ListLeftovers(), IsEmpty());
        EXPECT_EQ(guiService.CountLiveObjects(), 0u);
        EXPECT_THAT(ReadSettings(folder / "job.ini"), testing::IsSupersetOf(m_untouched));
    }

    void Open()
    {
        Attach();
        MakeReady();
    }
    void Close()
    {
        // A failed step may have left no instance attached, and then there is nothing to free.
        // With this check a preparation can call Close whatever the step did.
        if (CountAttached() > 0)
            Free();
    }
    // Opens the job for steps that change these settings and no other stored one.
    void OpenToChange(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys)
            m_untouched.erase(key);
        Open();
    }

    // Lets each call of the step fail in turn. Each time the error must be told, and `prepare` must lead to the same
    // state as it does after a step that has worked. In the end the step must work as it did at first.
    void FailEachCall(const char* name, const Action& prepare, const Action& step)
    {
        SCOPED_TRACE(name);
        prepare();
        step();
        const Settings after = Describe();
        // The reference state is taken after a step that worked, not before the first one, so the
        // preparation has to undo success and failure alike.
        prepare();
        const Settings before = Describe();

        // A step of three calls runs with call 1, 2 and 3 failing in turn; in the fourth round
        // none fails, so the loop ends with number at 4. That last round is an undisturbed step
        // after all the failures, which is why its state is compared with that of the first one.
        int number = 1;
        for (;; ++number)
        {
            const std::string failed = FailCall(number, step);
            if (failed.empty())
                break;
            SCOPED_TRACE("Call " + std::to_string(number) + " has failed: " + failed);
            ASSERT_EQ(ErrorOf(prepare), "");
            ASSERT_THAT(Differences(before, Describe()), IsEmpty());
        }
        EXPECT_GT(number, 1) << "The step does not call the host.";
        EXPECT_THAT(Differences(after, Describe()), IsEmpty());
        EXPECT_THAT(user.TakeBoxTexts(), IsEmpty());
    }
    // For steps that can be repeated: the step leads back to its own end state, so it serves as
    // its own preparation.
    void FailEachCall(const char* name, const Action& step) { FailEachCall(name, step, step); }

    Action Choosing(ColorEntry entry)
    {
        // The panel is looked up when the action runs, so the action can be used again after the
        // job is reopened.
        return [=, this] { EXPECT_TRUE(Colors().Choose(entry)); };
    }
    Action Choosing(MeasureEntry entry)
    {
        return [=, this] { EXPECT_TRUE(Measure().Choose(entry)); };
    }
    static Action Pressing(Panel panel, UINT command)
    {
        // The panel is a copy from when the action was made, unlike in Choosing, so make the
        // action after the job is open.
        return [=] { EXPECT_TRUE(panel.Press(command)); };
    }
    Action Notifying(std::function<void(Handler&)> event)
    {
        return [=, this] { hostFacade.Notify(event); };
    }
    void Pick(float x, std::int32_t partId = 1) { Gui().OnPickPoint(40, 30, {x, 20, 10}, 0.25f, partId, 20, 2); }

private:
    // Returns the call that has failed; nothing when the step makes fewer.
    std::string FailCall(int number, const Action& step)
    {
        std::string failed;
        log.Clear();
        // The script runs on each logged call and throws when the log has reached the chosen
        // length. Only that one call fails: calls made while cleaning up after it make the log
        // longer and go through.
        log.OnEvery([&] {
            if (std::ssize(log.All()) != number)
                return;
            failed = log.All().back();
            throw misc::qvException(0, kFault);
        });
        DebugOutput debugger;
        // An error may leave the step as an exception or be shown in a box, so both are gathered
        // before the text is looked for.
        std::string told = ErrorOf(step);
        // The script refers to local variables, so it must be gone before they are. An answer to a
        // dialog that never opened is dropped too, or the next dialog would get it.
        log.ClearScript();
        user.ForgetScripts();
        for (const std::string& box : user.TakeBoxTexts())
            told += box;

        // Of the cases below, a refused precision comes first because it is looked for in the
        // debug output, while the last case wants the fault told to the user. If no call failed,
        // the step ran through and must tell nothing.
        SCOPED_TRACE("Call " + std::to_string(number) + " has failed: " + failed);
        // A verifier may refuse a precision, and carry on with the one that it has.
        if (failed.starts_with("SetPrecision("))
            EXPECT_THAT(debugger.Take(), testing::Contains(HasSubstr("Precision too high")));
        else if (failed.empty())
            EXPECT_EQ(told, "");
        else
            EXPECT_THAT(told, HasSubstr(kFault));
        DropWhatWasNotGivenUp(failed);
        return failed;
    }

    // The plug-in cannot take back what the verifier refuses to give up.
    void DropWhatWasNotGivenUp(const std::string& failed)
    {
        if (failed == "SetProgressHandler(null)")
            verifier.progressHandler = nullptr;
        if (failed == "SetTextureDescriptor(null)")
            verifier.textures = nullptr;
        // While an instance is attached, the handler may still be needed, so it is cleared only
        // once none is left.
        if (failed.ends_with("ChunkDetectionHandler()") && CountAttached() == 0)
            verifier.chunkHandler = nullptr;
    }

    // The ini file, and what the user and the host can see of the plug-in.
    Settings Describe()
    {
        Settings state = ReadSettings(folder / "job.ini");
        const auto note = [&](const char* name, const auto& value) { state[name] = testing::PrintToString(value); };
        note("held by the host", ListLeftovers());
        note("rendering", hostFacade.IsRenderingAutomatic());
        note("simulation", static_cast<int>(simulation.status.code));
        note("window enabled", frame.IsWindowEnabled());
        if (CountAttached() == 0)
            return state;

        // Points are numbered on and on.
        std::vector<std::string> labels = LabelNames(view);
        // point_3 and point_8 both become point_, so the count of points is still compared but
        // their numbering is not.
        std::ranges::replace_if(
            labels, [](const std::string& name) { return name.starts_with("point_"); }, "point_");
        note("labels", labels);
        note("modes offered", Colors().Buttons().FindButton(ID_COLORIZATION_MODE)->shown);
        note("view's mode", static_cast<int>(view.colorizationMode));
        note("panel's mode", static_cast<int>(Gui().GetColorizationMode()));
        note("verifier's mode", static_cast<int>(verifier.selectionMode));
        // Both bits are tested at once: a hidden list gives 0 or WS_DISABLED, and a visible but
        // disabled one gives both bits. Only a visible, enabled list equals WS_VISIBLE and has its
        // colours noted.
        if ((Colors().List().GetStyle() & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE)
            note("colours", ColumnTexts(Colors().List(), Colors().List().GetColumnCount() - 1));
        note("points", ColumnTexts(Measure().List(IDC_POINT_LIST), 0));
        note("distances", ColumnTexts(Measure().List(IDC_DISTANCE_LIST), 3));
        note("part points", ColumnTexts(Measure().List(IDC_PART_LIST), 0));
        return state;
    }

    // Takes the expected state by value, because looking up a name that it lacks adds an empty
    // entry. Such a name is then reported unless its value is empty too.
    static std::vector<std::string> Differences(Settings expected, const Settings& actual)
    {
        std::vector<std::string> differences;
        for (const auto& [name, value] : actual)
        {
            if (value != expected[name])
                differences.push_back(name + " is " + value + ", not " + expected[name]);
        }
        return differences;
    }

    Settings m_untouched = kStored;
};

TEST_F(FailingHost, WhileAJobIsOpened)
{
    // The first two saves round the host's default colours.
    Open();
    Close();
    Open();
    // In each case the host gives up and frees the facade, which saves what the panels hold.
    const Action workOnAnotherJob = [&] {
        // The other job is attached and freed, so that the step starts with a plug-in that has
        // just served another file. The path must be set back, or the step would attach to
        // other.nc.
        Close();
        jobFile = folder / "other.nc";
        Attach();
        Free();
        jobFile = folder / "job.nc";
    };
    FailEachCall("Attach", workOnAnotherJob, [&] { Attach(); });
    const Action attach = [&] {
        Close();
        Attach();
    };
    FailEachCall("Get ready", attach, [&] { MakeReady(); });
}

TEST_F(FailingHost, WhileAJobIsSavedAndClosed)
{
    OpenToChange({"drawMode"});
    Choosing(ColorEntry::Textured)();
    FailEachCall("Save", [&] { Gui().SaveParams(Gui().GetIniFilePath(), false); });
    // Close does nothing if the failed Free has detached the instance all the same. The check in
    // between shows that the instance let go of everything although a call failed.
    const Action reopen = [&] {
        Close();
        EXPECT_THAT(ListLeftovers(), IsEmpty());
        Open();
    };
    FailEachCall("Free", reopen, [&] { Free(); });
}

TEST_F(FailingHost, WhileTheSimulationRuns)
{
    OpenToChange({"partPoints"});
    qvQuorvexDeviationReport report{{{.deviation = -0.5f, .operationNumber = 20, .toolNumber = 2}, {}}};
    const auto setStatus = [&](qvQuorvexSimulationStatus status) {
        hostFacade.Notify([&](Handler& handler) { handler.OnChangedSimulationState(status); });
    };
    const Action showReports = [&] {
        hostFacade.Notify([&](Handler& handler) { handler.OnGougeReport(report); });
        hostFacade.Notify([&](Handler& handler) { handler.OnExcessReport(report); });
        Gui().EnableGougeLabels(true);
        Gui().EnableExcessLabels(true);
    };
    FailEachCall("Report", showReports);
    FailEachCall("Run and stop", showReports, [&] {
        setStatus({qvQuorvexSimulationStatus::Code::Running});
        setStatus({qvQuorvexSimulationStatus::Code::Stopped});
    });
    FailEachCall("Invalidate the reports", showReports, Notifying(&Handler::OnGougeExcessReportInvalidate));
    FailEachCall("Change the operation", Notifying(&Handler::OnChangedOperation));
    FailEachCall("Change the tool", [&] { Gui().OnToolChange(); });
    FailEachCall("Find the textures", [&] {
        std::vector<misc::qvstring> files;
        Gui().GetTextureFiles(files);
    });
    FailEachCall(
        "Zoom in", [&] { Gui().ZoomOut(); }, [&] { Gui().ZoomIn(); });
    FailEachCall(
        "Restart", [&] { Gui().ZoomIn(); }, Notifying(&Handler::OnBeginRestart));
    FailEachCall("Clear", [&] { Gui().ClearAll(); });
    FailEachCall(
        "Begin a run", [&] { Gui().RemoveAllParts(); }, [&] { Gui().RefreshFromHost(); });
}

TEST_F(FailingHost, WhileTheUnitsChange)
{
    // The stored tolerance is a length in the units shown, as are the length scheme's limits.
    OpenToChange({"drawMode", "lengthColors", "fluteTolerance"});
    Choosing(ColorEntry::HeightChange)();
    // The limit is 2 in metric, about 0.0787 in inches. If a failure left the unit changed but not
    // the limit, the way back would give 50.8; if only the limit had changed, 0.0787 would stay.
    // The comparison allows for the rounding of the two conversions.
    const Action backToMetric = [&] {
        Gui().SetDisplayUnits(measures::kUnitsMetric);
        EXPECT_FLOAT_EQ(verifier.schemes.Find(ColorizationMode::Length)->FindClass(0)->key, 2);
    };
    FailEachCall("To inch", backToMetric, [&] { Gui().SetDisplayUnits(measures::kUnitsInch); });
}

TEST_F(FailingHost, InTheOptionsBarAndItsDialogs)
{
    OpenToChange({"accuracy", "sectionPlaneShift"});
    const WindowRef bar = Options().Bar();
    // CB_SETCURSEL sends no CBN_SELCHANGE to the parent, so the notification that a user's choice
    // would cause is sent by hand.
    const auto choose = [&](int id, int entry) {
        Control(bar, id).SendMessage(CB_SETCURSEL, entry);
        bar.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), Control(bar, id).Handle());
    };
    FailEachCall("Accuracy", [&] { Slide(bar, IDC_ACCURACY_SLIDER, 20); });
    FailEachCall("Data model", [&] {
        choose(IDC_DATA_MODEL, 1);
        choose(IDC_DATA_MODEL, 0);
    });
    FailEachCall("Tool part", [&] { choose(IDC_SHAFT, 0); });

    // The dialog pauses the run and must try to resume it. Only if the host refuses does the user start it again.
    const Action run = [&] {
        // If the log shows a Pause but no Run, the dialog never tried to resume. The status is
        // then left alone, and FailEachCall finds it different. Otherwise the run is started here,
        // also at first, when nothing has been paused.
        if (log.Count("Run") > 0 || log.Count("Pause") == 0)
            simulation.status.code = qvQuorvexSimulationStatus::Code::Running;
    };
    FailEachCall("Parameters", run, [&] {
        // The answer is set anew in each step, because FailCall forgets unused ones. It must be in
        // place before the button is pressed, which opens the dialog.
        user.OnNextDialog([](HWND dialog) {
            ClickButton(dialog, IDC_SHOW_FOR_UNCUT);
            ::CheckDlgButton(dialog, IDC_SECTION_ENABLE, BST_CHECKED);
            // Posted, so that an error takes the way that it takes under the user's mouse.
            ::PostMessageA(dialog, WM_HSCROLL, TB_THUMBTRACK,
                           reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDC_SECTION_SLIDER)));
            ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        });
        Pressing(Options(), ID_PARAMETERS)();
    });

    for (const char* name : {"stock.stl", "stock.wp"})
    {
        FailEachCall(
            name, [] {},
            [&] {
                user.OnNextDialog([&](HWND dialog) {
                    TypeFileName(dialog, (folder / name).string());
                    ClickButton(dialog, IDOK);
                });
                Pressing(Options(), ID_SAVE_STOCK)();
            });
    }
}

TEST_F(FailingHost, WhileTheColorizationModeChanges)
{
    OpenToChange({"drawMode"});
    using enum ColorEntry;
    // Each pair gives the entry to start from and the one to choose. GougeExcess is entered from
    // Textured, so that textures have to be given up on the way.
    const std::pair<ColorEntry, ColorEntry> changes[] = {
        {Operation, Tool}, {None, Deviation}, {None, HeightChange},   {None, Length},
        {None, Parts},     {None, Textured},  {Textured, GougeExcess}};
    for (const auto& [from, to] : changes)
        FailEachCall(("To entry " + std::to_string(static_cast<int>(to))).c_str(), Choosing(from), Choosing(to));
}

TEST_F(FailingHost, WhileColoursAreEdited)
{
    OpenToChange({"drawMode", "changeFluteColor", "partPoints"});
    const CListCtrl& list = Colors().List();
    FailEachCall(
        "Untick a tool", [&] { list.SetCheck(0, true); }, [&] { list.SetCheck(0, false); });
    FailEachCall("Flute colour", Pressing(Colors(), ID_FLUTE_COLOR));
    FailEachCall("Reset the colours", Pressing(Colors(), ID_RESET_COLORS));

    // The comparison is refused while there are part points.
    Gui().RemoveAllParts();
    Choosing(ColorEntry::Deviation)();
    const auto chooseRange = [&](int entry) -> Action {
        return [=, this] { EXPECT_TRUE(Colors().Cells().Choose(0, 1, entry)); };
    };
    // Entry 1 comes first so that entry 0 is a change even when it is chosen already.
    const Action resetRange = [&] {
        chooseRange(1)();
        chooseRange(0)();
    };
    FailEachCall("Refresh", Pressing(Colors(), ID_REFRESH_SCENE));
    FailEachCall("Gouge and excess range", resetRange, chooseRange(2));
    FailEachCall("Adjust", resetRange, Pressing(Colors(), ID_AUTO_ADJUST));
    FailEachCall("Reset the range", resetRange, [&] { Colors().UseMenu(IDC_COLOR_LIST, ID_RESET_RANGE); });
    FailEachCall("Insert a colour", resetRange, [&] {
        chooseRange(1)();
        Colors().UseMenu(IDC_COLOR_LIST, ID_INSERT_COLOR_ABOVE, {2});
    });
    const auto typeOffset = [&](const wchar_t* text) -> Action {
        return [=, this] { EXPECT_TRUE(Colors().Cells().Type(1, 1, text)); };
    };
    FailEachCall("Type an offset", typeOffset(L"0"), typeOffset(L"0.2"));
}

TEST_F(FailingHost, WhileMeasuring)
{
    OpenToChange({"selectionMode", "partPoints"});
    FailEachCall("Choose a mode", Choosing(MeasureEntry::None), Choosing(MeasureEntry::Zoom));
    FailEachCall("Zoom in", Pressing(Measure(), ID_INCREASE_ZOOM));

    const std::tuple<MeasureEntry, int, UINT> lists[] = {
        {MeasureEntry::Point, IDC_POINT_LIST, ID_REMOVE_ALL_POINTS},
        {MeasureEntry::Distance, IDC_DISTANCE_LIST, ID_REMOVE_ALL_DISTANCES},
        {MeasureEntry::PartPoints, IDC_PART_LIST, ID_REMOVE_ALL_PARTS}};
    for (const auto& [entry, list, removeAll] : lists)
    {
        SCOPED_TRACE(list);
        Choosing(entry)();
        const Action clear = [&] { Measure().UseMenu(list, removeAll); };
        // The last click takes the first one back.
        const Action pick = [&] {
            for (const float x : {10, 20, 30, 10})
                Pick(x);
        };
        FailEachCall("Pick", clear, pick);
        // Clears first because picking a spot a second time takes the point back: on a filled list
        // the same clicks would remove points instead of adding them.
        const Action fill = [&] {
            clear();
            pick();
        };
        FailEachCall("Remove all", fill, clear);
    }
    // The loop ends in the part points mode with a cleared list, so this click adds one part point
    // for the chunk steps to work with.
    Pick(50);
    FailEachCall("Remove the chunks", Pressing(Measure(), ID_CHUNK_ACTION));
    FailEachCall(
        "A chunk comes loose", [&] { simulation.Run(); },
        [&] {
            // The detection is reported by hand, through the handler that the verifier was given,
            // so that pointer must be set by then.
            Gui().SetChunkDetection(true);
            verifier.chunkHandler->OnChunksDetected();
        });
}

TEST_F(FailingHost, WhileAPartIsEvaluated)
{
    OpenToChange({"selectionMode", "drawMode"});
    FailEachCall("Begin", Choosing(ColorEntry::None), Choosing(MeasureEntry::Evaluation));
    const Action listParts = Pressing(Measure(), ID_CHUNK_ACTION);
    // The parts are listed anew before the pick, so each round starts from the same list whatever
    // the failed step did to the evaluated part.
    const Action evaluate = [&] {
        listParts();
        Pick(10, 2);
    };
    FailEachCall("List the parts", listParts);
    FailEachCall("Evaluate", listParts, [&] { Pick(10, 2); });
    FailEachCall("Pick another", evaluate, [&] { Pick(10, 3); });
    FailEachCall("Move away", evaluate, Pressing(Measure(), ID_APPLY_EVALUATION));
    FailEachCall("Remove", evaluate, Pressing(Measure(), ID_REMOVE_EVALUATED_PART));
    FailEachCall("The tool moves on", evaluate, Notifying(&Handler::OnChangedToolPathPosition));
    FailEachCall("Refresh the colours", Pressing(Colors(), ID_REFRESH_SCENE));
    FailEachCall("End", Choosing(MeasureEntry::Evaluation), Choosing(ColorEntry::None));
}

} // namespace
} // namespace test
