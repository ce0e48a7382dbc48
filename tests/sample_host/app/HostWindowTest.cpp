/*
 * Runs the sample host as a user would, through commands and mouse messages, and checks the
 * labels, settings and parts that result. The fixture opens a window on a temporary settings
 * folder and runs the job to its end, so a test starts with finished results and their labels.
 * Opening again with the same folder acts as a restart of the program. Closing is checked by
 * counting the handlers and GUI objects that are left. Two further tests cover loading the plug-in
 * and parsing the command line.
 */
#include "sample_host/app/HostApp.h"
#include "tests/sample_host/app/ShownLabels.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Thrown.h"

#include <gmock/gmock.h>

namespace host
{
namespace
{

using test::ShownLabels;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr SIZE kSize{1200, 700};

class HostWindowTest : public testing::Test
{
protected:
    HostWindow& Open(int instances = 1)
    {
        // Without this, the new window would be built while the old one still existed, because the
        // assignment below destroys the old one last.
        window.reset();
        window = std::make_unique<HostWindow>((folder / "settings").wstring(), instances);
        window->Open(kSize);
        window->RouteCommand(kCmdRunToEnd);
        return *window;
    }

    // Declared before the window, so the folder is still there when the window is destroyed.
    const test::TempFolder folder;
    std::unique_ptr<HostWindow> window;
};

TEST_F(HostWindowTest, EachInstanceGetsItsLabelsAndSettingsAndIsTakenDown)
{
    HostWindow& host = Open(2);
    for (const int instance : {0, 1})
    {
        EXPECT_THAT(ShownLabels(host, instance),
                    ElementsAre(AllOf(StartsWith("Gouge (mm)"), HasSubstr("-0.8000")), StartsWith("Excess (mm)")));
        EXPECT_GT(host.GetView(instance).GetCamera().Height(), 200);
    }
    // Clearing one instance must leave the labels of the other alone.
    host.GetView(1).GetGui()->ClearAll();
    EXPECT_EQ(ShownLabels(host, 0).size(), 2u);
    EXPECT_THAT(ShownLabels(host, 1), IsEmpty());

    host.SendMessage(WM_CLOSE);
    EXPECT_FALSE(host.IsWindow());
    EXPECT_EQ(host.GetRun().GetFacade().GetHandlerCount(), 0u);
    EXPECT_EQ(host.GetGuiService().CountLiveObjects(), 0u);
    // The second instance writes to a section with its number appended. A missing key would read
    // as the default of 0, so a 1 shows that the value was saved.
    for (const wchar_t* section : {L"verifier", L"verifier1"})
        EXPECT_EQ(::GetPrivateProfileIntW(section, L"displayUnits", 0, (folder / "settings" / "job.ini").c_str()), 1u);
}

TEST_F(HostWindowTest, AGougeLabelGivesTheDeviationFromTheTargetAndWithTheOffset)
{
    HostWindow& host = Open();
    VerificationService& service = host.GetRun().GetFacade().GetVerificationService();
    service.SetOffsetToTarget(0.1f, 0);
    service.SetRelativeThreshold(0.2f, 0);
    // The job runs again so that labels are made with the new offset: -0.8 + 0.1 = -0.7.
    host.RouteCommand(kCmdRunToEnd);
    EXPECT_THAT(ShownLabels(host), Contains(AllOf(StartsWith("Gouge (mm)"), HasSubstr("before offset: -0.8000;"),
                                                  HasSubstr("with offset: -0.7000;"))));
}

TEST_F(HostWindowTest, TheLabelSwitchesHoldFromRunToRun)
{
    HostWindow& host = Open();
    // The command switches gouge labels off, which removes the one already shown.
    host.RouteCommand(kCmdGougeLabels);
    EXPECT_THAT(ShownLabels(host), ElementsAre(StartsWith("Excess")));

    host.RouteCommand(kCmdRun);
    host.GetRun().Tick();
    host.RouteCommand(kCmdPause);
    // The test has no message loop, so it makes the idle update itself before it reads the status
    // text.
    host.OnIdleUpdate();
    EXPECT_THAT(host.GetStatusText(HostWindow::kStatusRun).ToUtf8(), StartsWith("Paused in operation 1"));
    EXPECT_THAT(ShownLabels(host), IsEmpty());

    host.RouteCommand(kCmdRunToEnd);
    // The new run brings back the excess label, while the gouge label stays switched off.
    EXPECT_THAT(ShownLabels(host), ElementsAre(StartsWith("Excess")));
    host.RouteCommand(kCmdClearLabels);
    // A further tick after the end of the run must not bring the cleared labels back.
    host.GetRun().Tick();
    EXPECT_THAT(ShownLabels(host), IsEmpty());
}

TEST_F(HostWindowTest, InchesHoldAfterARestartOfTheProgram)
{
    // The deviation of -0.8 mm is divided by 25.4, which gives -0.0315 in.
    const auto inInches = ElementsAre(AllOf(StartsWith("Gouge (in)"), HasSubstr("-0.0315")), StartsWith("Excess (in)"));
    Open().RouteCommand(kCmdInch);
    EXPECT_THAT(ShownLabels(*window), inInches);
    // Closing saves the settings, which the next window then reads from the same folder.
    window->Close();

    EXPECT_THAT(ShownLabels(Open()), inInches);
    EXPECT_EQ(window->QueryCommand(kCmdInch).Checked(), true);
}

TEST_F(HostWindowTest, AClickPicksAndADragTurns)
{
    HostWindow& host = Open(2);
    View& view = host.GetView(1);
    view.GetVerifier().SetSelectionMode(SelectionMode::ChunkRemoval);
    const auto drag = [&](POINT from, int by) {
        host.GetViewWindow(1).SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        host.GetViewWindow(1).SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(from.x + by, from.y));
        host.GetViewWindow(1).SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(from.x + by, from.y));
    };
    constexpr Vec3 kOnTheSlug{101, 41, 24};

    const Vec3 right = view.GetCamera().Right();
    drag(view.Project(kOnTheSlug), 40);
    // A movement of 40 pixels counts as a drag: it turns the camera and leaves the three parts
    // alone.
    EXPECT_NE(view.GetCamera().Right(), right);
    EXPECT_EQ(host.GetRun().GetPartCount(), 3u);

    // The point is projected anew because the turn has moved it on the screen. A movement of 2
    // pixels still counts as a click, which removes the piece under it.
    drag(view.Project(kOnTheSlug), 2);
    EXPECT_EQ(host.GetRun().GetPartCount(), 2u);
    // The removal applies to the view that was clicked, so the other view keeps its three pieces.
    EXPECT_EQ(host.GetView(0).GetVerifier().GetStock().PieceIds().size(), 3u);
}

TEST_F(HostWindowTest, SettingsThatCannotBeSavedDoNotStopTheTakingDown)
{
    // A file now has the name that the settings folder needs, so the folder cannot be created.
    folder.Write("settings", "a file in the folder's place");
    HostWindow& host = Open(2);
    EXPECT_EQ(ShownLabels(host).size(), 2u);

    // The error is reported, but the window, the handlers and the GUI objects must be gone by
    // then.
    EXPECT_THROW(host.Close(), misc::qvException);
    EXPECT_FALSE(host.IsWindow());
    EXPECT_EQ(host.GetRun().GetFacade().GetHandlerCount(), 0u);
    EXPECT_EQ(host.GetGuiService().CountLiveObjects(), 0u);
}

TEST(PlugIn, SaysWhyItCannotBeLoaded)
{
    const test::TempFolder folder;
    MainFrame frame((folder / "host.ini").wstring());
    frame.Create("Test");
    // The cases fail at successive steps: the library is not found, it lacks the expected
    // function, or it loads but its resources are missing.
    const struct
    {
        const wchar_t* library;
        const wchar_t* resources;
        const char* message;
    } cases[] = {{L"missing.dll", L"qvVerifierTexts.dll", "missing.dll could not be loaded"},
                 {L"qvKeltApp.dll", L"qvVerifierTexts.dll", "no function GetVerifierCoreVersion"},
                 {L"qvVerifierGui.dll", L"missing.dll", "resource .dll file was not found"}};
    for (const auto& one : cases)
    {
        const auto error = test::Thrown<misc::qvException>(
            [&] { PlugIn(BesideProgram(one.library), BesideProgram(one.resources), frame.Handle(), 1); });
        EXPECT_THAT(error.GetMessage().ToUtf8(), HasSubstr(one.message));
    }
}

TEST(CommandLine, TakesItsOptionsAndRefusesAllElse)
{
    const CommandLine line = CommandLine::Parse({L"--settings", L"C:\\my job", L"--instances", L"3"});
    EXPECT_EQ(line.instances, 3);
    EXPECT_EQ(line.settingsFolder.ToUtf8(), "C:\\my job");

    using Arguments = std::vector<std::wstring>;
    // An option without its value, a count of 0 or 12, and an unknown option are errors, not
    // replaced by defaults.
    for (const Arguments& bad : {Arguments{L"--instances"}, Arguments{L"--instances", L"0"},
                                 Arguments{L"--instances", L"12"}, Arguments{L"--colour", L"red"}})
        EXPECT_THROW(CommandLine::Parse(bad), misc::qvException);
}

} // namespace
} // namespace host
