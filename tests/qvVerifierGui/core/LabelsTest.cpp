/*
 * Checks the labels the plug-in places in the host's views for gouges, excesses, measurements and
 * parts. Reports and state changes are sent as notifications from the host facade, and the tests
 * then read the labels that the views hold. Names in parentheses are hidden labels. A second group
 * of tests loads a translated text library and checks the warning about its faulty formats.
 */
#include "qvVerifierGui/core/qvVrfLabels.h"

#include "tests/qvVerifierGui/support/PluginTest.h"

#include <gmock/gmock.h>

namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Code = qvQuorvexSimulationStatus::Code;
using Handler = qvQuorvexPluginNotificationHandler;
using Point = qvVrfLabels::Point;

class ViewLabels : public test::PluginTest
{
protected:
    ViewLabels()
    {
        // Two instances, so Attach runs twice; the tests see them as view and secondView.
        Initialise(2);
        Attach();
        Attach();
        MakeReady();
    }

    // One gouge and one excess, both of the first operation.
    void Report()
    {
        ReportGouges({{.operationNumber = 10, .toolNumber = 5}});
        ReportExcesses({{.operationNumber = 10, .toolNumber = 5}});
    }

    // Takes the way a real change of state takes, through the handlers registered with the host.
    void Enter(Code code)
    {
        qvQuorvexSimulationStatus status{code};
        hostFacade.Notify([&](Handler& handler) { handler.OnChangedSimulationState(status); });
    }

    std::vector<std::string> Names() const { return LabelNames(view); }
    const mmedia::qvLabelData& Data(std::size_t index) const { return Labels(view).at(index).data; }
    static qvVrfLabels& OwnLabels() { return Controller().GetLabels(); }
};

TEST_F(ViewLabels, AReportGivesEachInstanceItsOwnEntriesNamedByOperationAndTool)
{
    // Answers false because there is nothing to show yet, but the wish is kept: the gouges
    // reported next come up visible. It concerns the first instance alone, so the label in the
    // second view is hidden.
    EXPECT_FALSE(Gui().EnableGougeLabels(true));
    // The name holds the operation's position from 0, so number 30 becomes op2, and the tool's
    // number. Number 99 is not in the job and leaves only the tool. With tool -1 both parts are
    // missing, even though operation 10 exists. Two gouges of one operation and tool give two
    // labels of the same name, and instance 2 does not exist, so its gouge is dropped.
    ReportGouges({{.operationNumber = 30, .toolNumber = 5},
                  {.operationNumber = 20, .toolNumber = 2, .instanceIndex = 1},
                  {.operationNumber = 30, .toolNumber = 5},
                  {.operationNumber = 99, .toolNumber = 0},
                  {.operationNumber = 10, .toolNumber = -1},
                  {.instanceIndex = 2}});
    EXPECT_THAT(Names(), ElementsAre("gouge_op2tool5", "gouge_op2tool5", "gouge_tool0", "gouge_"));
    EXPECT_THAT(LabelNames(secondView), ElementsAre("(gouge_op1tool2)"));
}

TEST_F(ViewLabels, AReportReplacesItsOwnGroupAndShowsTheHostsOffsetAndUnits)
{
    Report();
    hostFacade.GetVerificationService().SetOffsetToTarget(0.25f, 0);
    hostFacade.SetDisplayUnitSystem(measures::kUnitsInch);
    // Replaces the old gouge only. The new one is written in inches with the offset added, -1 +
    // 0.25 = -0.75, while the excess label keeps the text in millimetres from its own report.
    ReportGouges({{.deviation = -1, .position = {1, 2, 3}}});

    EXPECT_THAT(Names(), ElementsAre("(excess_op0tool5)", "(gouge_)"));
    EXPECT_THAT(Data(0).text.ToUtf8(), testing::StartsWith("Excess (mm);"));
    EXPECT_THAT(Data(1).positions, ElementsAre(Point{1, 2, 3}));
    EXPECT_THAT(Data(1).text.ToUtf8(), testing::AllOf(testing::StartsWith("Gouge (in"), HasSubstr("-0.75")));
    EXPECT_EQ(hostFacade.GetLabelStore().FindAppearance(L"excess_op0tool5")->backColor, misc::qvColor(0.7f, 0.85f, 1));
}

TEST_F(ViewLabels, ARunHidesThemAndItsEndBringsBackWhatWasShown)
{
    Report();
    // Only the excesses are shown before the run, so the end of the run must bring back those and
    // leave the gouges hidden.
    Gui().EnableExcessLabels(true);
    Enter(Code::Running);
    EXPECT_THAT(Names(), ElementsAre("(gouge_op0tool5)", "(excess_op0tool5)"));
    Enter(Code::Paused);
    EXPECT_THAT(Names(), ElementsAre("(gouge_op0tool5)", "excess_op0tool5"));

    // The second notice finds them hidden already.
    Enter(Code::Running);
    Enter(Code::Running);
    Enter(Code::Stopped);
    // What is remembered is the state at the latest notice, and by then nothing was shown, so the
    // excesses stay hidden.
    EXPECT_THAT(Names(), ElementsAre("(gouge_op0tool5)", "(excess_op0tool5)"));
}

TEST_F(ViewLabels, AnInvalidationActsOnceUntilTheNextReport)
{
    Report();
    Gui().EnableGougeLabels(true);
    Notify(&Handler::OnGougeExcessReportInvalidate);
    EXPECT_THAT(Names(), IsEmpty());
    // The end of a run must not bring back labels that the invalidation has removed.
    Enter(Code::Stopped);
    EXPECT_FALSE(Gui().EnableExcessLabels(false));
    EXPECT_FALSE(Gui().EnableGougeLabels(true));

    // With no labels left this one has no effect, and it must not linger and remove the labels of
    // the report that follows.
    Notify(&Handler::OnGougeExcessReportInvalidate);
    Report();
    EXPECT_THAT(Names(), ElementsAre("gouge_op0tool5", "(excess_op0tool5)"));
    // After a new report an invalidation works again.
    Notify(&Handler::OnGougeExcessReportInvalidate);
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(ViewLabels, AFilterReachesOnlyTheGroupsThatAreShown)
{
    Report();
    // Neither group is switched on, so the filter cannot make any label visible.
    OwnLabels().EnableReportLabels(0, qvVrfLabels::kAny, true);
    EXPECT_THAT(Names(), ElementsAre("(gouge_op0tool5)", "(excess_op0tool5)"));

    Gui().EnableExcessLabels(true);
    OwnLabels().EnableReportLabels(qvVrfLabels::kAny, qvVrfLabels::kAny, true);
    // The first argument is the operation's position, and position 1 matches nothing here, so the
    // excess of operation 0 stays.
    OwnLabels().EnableReportLabels(1, qvVrfLabels::kAny, false);
    EXPECT_THAT(Names(), ElementsAre("(gouge_op0tool5)", "excess_op0tool5"));

    Gui().EnableGougeLabels(true);
    // The second argument is a tool number, not a position. Tool 5 belongs to both labels, and
    // both are hidden.
    OwnLabels().EnableReportLabels(qvVrfLabels::kAny, 5, false);
    EXPECT_THAT(Names(), ElementsAre("(gouge_op0tool5)", "(excess_op0tool5)"));

    Gui().EnableExcessLabels(false);
    // The gouges are still switched on and come back; the excesses were switched off just before
    // and do not.
    OwnLabels().EnableReportLabels(0, qvVrfLabels::kAny, true);
    EXPECT_THAT(Names(), ElementsAre("gouge_op0tool5", "(excess_op0tool5)"));
}

TEST_F(ViewLabels, MeasurementsAreNamedByNumberAndOnlyAFinishedDistanceHasAText)
{
    // Start and end are the same point, so the distance is unfinished: one position and no text.
    OwnLabels().AddDistanceLabel(0, {1, 0, 0}, {1, 0, 0}, 0);
    OwnLabels().AddDistanceLabel(1, {1, 0, 0}, {4, 0, 0}, 3);
    OwnLabels().AddPointLabel(1, {}, 0, ColorizationMode::None, 0, 0, 0);
    OwnLabels().AddPointLabel(12, {}, 0, ColorizationMode::None, 0, 20, 2);
    // Must match the whole name: point_1 goes and point_12 stays, although it starts with the same
    // characters.
    OwnLabels().RemoveLabel(L"point_", 1);

    EXPECT_THAT(Names(), ElementsAre("distance_0", "distance_1", "point_12"));
    EXPECT_THAT(Data(0).positions, ElementsAre(Point{1, 0, 0}));
    EXPECT_EQ(Data(0).text, L"");
    EXPECT_THAT(Data(1).positions, ElementsAre(Point{1, 0, 0}, Point{4, 0, 0}));
    EXPECT_THAT(Data(1).text.ToUtf8(), HasSubstr("3.0"));
    EXPECT_THAT(Data(2).text.ToUtf8(), HasSubstr("Tool: 2;Operation: 20;"));
}

TEST_F(ViewLabels, ClearingLeavesThePartLabelsAndTheOtherInstance)
{
    ReportGouges({{}, {.instanceIndex = 1}});
    ReportExcesses({{}});
    OwnLabels().AddPointLabel(0, {}, 0, ColorizationMode::None, 0, 0, 0);
    OwnLabels().AddDistanceLabel(0, {}, {}, 0);
    OwnLabels().AddPartLabel(0, {});
    // Drops the redraws caused by the setup, so that the count below belongs to ClearAll alone,
    // which must redraw once and not once per label.
    log.Clear();

    Gui().ClearAll();
    EXPECT_THAT(Names(), ElementsAre("part_0"));
    EXPECT_THAT(LabelNames(secondView), ElementsAre("(gouge_)"));
    EXPECT_EQ(log.Count("Redraw"), 1u);
}

TEST_F(ViewLabels, AViewWithoutASimulationGetsNone)
{
    // Reports and calls must get through without a simulation behind the view. The facade is put
    // back before the names are read, and the empty list shows that nothing was created in
    // between.
    view.facade = nullptr;
    Report();
    OwnLabels().AddPartLabel(0, {});
    EXPECT_FALSE(Gui().EnableGougeLabels(true));
    EXPECT_TRUE(Gui().EnableGougeLabels(false));
    view.facade = &hostFacade;
    EXPECT_THAT(Names(), IsEmpty());
}

// A German translation in which [VrfLabels] 5 has lost its value and 14 has gained one.
using TranslatedLabels = test::PluginTest;

constexpr std::size_t kLongestName = 255;

TEST_F(TranslatedLabels, FormatsThatDoNotTakeTheirValuesAreNamedOnceAndThePlugInsOwnAreUsed)
{
    const misc::qvstring library = test::BesideProgram("TestTextsGerman.dll").wstring();
    InitVerifierGUIFacade(library, frame.Handle(), 1);
    EXPECT_THAT(
        user.TakeBoxTexts(),
        ElementsAre(AllOf(HasSubstr(library.ToUtf8()), HasSubstr("\n[VrfLabels] 5 \"Abweichung:\" must take 1 value"),
                          HasSubstr("\n[VrfLabels] 14 \"Index: %1% von %2%\" must take 1 value"),
                          Not(HasSubstr("[VrfLabels] 6")))));
    Attach();
    MakeReady();
    Gui().EnableGougeLabels(true);
    ReportGouges({{.deviation = -0.5f, .position = {1, 2, 3}}});
    EXPECT_THAT(LabelNames(view), ElementsAre("gouge_"));
    // The two languages mix on purpose: only the faulty format falls back to the plug-in's own
    // "Deviation", and the heading remains German.
    EXPECT_EQ(Labels(view).at(0).data.text.ToUtf8(), "Kerbe (mm);X 1.000  Y 2.000  Z 3.000;Deviation: -0.5000;");

    Gui().OnPickPoint(40, 30, {4, 5, 6}, 0.25f, 1, 20, 2);
    EXPECT_THAT(test::RowTexts(PanelOf(PaneKind::Measure).List(IDC_POINT_LIST), 0),
                ElementsAre("4.000000", "5.000000", "6.000000", "0.250000"));
    EXPECT_THAT(
        Labels(view).at(1).data.text.ToUtf8(),
        AllOf(testing::StartsWith("Punkt (mm);"), HasSubstr(";Deviation: 0.2500;"), testing::EndsWith(";Index: 0;")));

    // The texts stay; a later call does not check them again.
    InitVerifierGUIFacade(library, frame.Handle(), 2);
    // TakeBoxTexts has removed the first warning, so a text found here could only come from the
    // second call.
    EXPECT_THAT(user.BoxTexts(), IsEmpty());
}

TEST_F(TranslatedLabels, TheWarningFitsOnTheScreenWhenTheLibrarysPathIsLong)
{
    // A folder's name as long as a name may be, in wide letters: wider than the screen in one line.
    const std::filesystem::path folderOfLibrary = folder / std::string(kLongestName, 'W');
    std::filesystem::create_directory(folderOfLibrary);
    const std::filesystem::path library = folderOfLibrary / "qvVerifierTexts.dll";
    std::filesystem::copy_file(test::BesideProgram("TestTextsGerman.dll"), library);
    RECT box{};
    RECT screen{};
    // Has to be set before the plug-in starts, because the box opens and closes within that call
    // and its rectangle can be read only while it is open.
    user.WhileBoxShows([&](HWND shown) {
        ::GetWindowRect(shown, &box);
        MONITORINFO monitor{};
        // Windows requires the size to be filled in; without it the call fails and the screen's
        // rectangle stays empty.
        monitor.cbSize = sizeof monitor;
        ::GetMonitorInfoW(::MonitorFromWindow(shown, MONITOR_DEFAULTTOPRIMARY), &monitor);
        // The area without the taskbar, on the monitor where the box appears.
        screen = monitor.rcWork;
    });

    InitVerifierGUIFacade(library.wstring(), frame.Handle(), 1);

    ASSERT_EQ(user.Boxes().size(), 1u);
    EXPECT_GE(box.left, screen.left);
    EXPECT_LE(box.right, screen.right);
    std::string shown = user.Boxes().front().text;
    // The path may be broken over several lines to fit. Without the line breaks it must be found
    // whole, so nothing of it was cut off.
    std::erase(shown, '\n');
    EXPECT_THAT(shown, HasSubstr(library.string()));
}

} // namespace
