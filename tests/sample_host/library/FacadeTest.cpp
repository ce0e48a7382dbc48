/*
 * Checks a facade built over a scripted simulation: how it tells its handlers, how it keeps
 * settings apart by instance and how its message box copes with a long text. Handlers are wrapped
 * callbacks that append to a string, so the order of calls can be compared as text. The last test
 * needs no facade and looks up value classes in a colour scheme.
 */
#include "sample_host/library/Facade.h"

#include "sample_host/library/ColorScheme.h"
#include "tests/doubles/ScriptedSimulation.h"
#include "tests/support/ModalAnswers.h"

#include <gtest/gtest.h>

namespace
{

struct RestartHandler : qvQuorvexPluginNotificationHandler
{
    explicit RestartHandler(std::function<void()> work) : onRestart(std::move(work)) {}
    void OnRestart() override { onRestart(); }

    std::function<void()> onRestart;
};

struct Facade : testing::Test
{
    // Returns the registered pointer too, so that a test can later hand the same one to
    // RemoveNotificationHandler.
    misc::qvAutoPointer<host::Facade::Handler> Register(std::function<void()> onRestart)
    {
        auto handler = misc::MakeAutoPointer<host::Facade::Handler, RestartHandler>(std::move(onRestart));
        facade.RegisterNotificationHandler(handler);
        return handler;
    }

    // The order of these three matters: the simulation is built from the log and the facade from
    // the simulation.
    test::CallLog log;
    test::ScriptedSimulation simulation{log};
    host::Facade facade{simulation, {}};
};

TEST_F(Facade, AHandlerRemovedDuringANotificationHearsNoMore)
{
    std::string heard;
    misc::qvAutoPointer<host::Facade::Handler> second;
    // The first handler removes the second while Notify is still going through the list. The
    // second must then stay silent and the third must not be skipped, which gives "13".
    Register([&] {
        heard += "1";
        facade.RemoveNotificationHandler(second);
    });
    second = Register([&] { heard += "2"; });
    Register([&] { heard += "3"; });

    facade.Notify(&host::Facade::Handler::OnRestart);

    EXPECT_EQ(heard, "13");
    // One use is left, held by the variable here, so the facade has let go of the handler.
    EXPECT_EQ(second.GetUseCount(), 1u);
}

TEST_F(Facade, InstancesKeepTheirOwnSettings)
{
    host::VerificationService& service = facade.GetVerificationService();
    service.SetOffsetToTarget(0.25f, 1);
    EXPECT_EQ(service.GetOffsetToTarget(0), 0);
    EXPECT_EQ(service.GetOffsetToTarget(quorvex::kCurrentInstance), 0);

    service.SetCurrentInstance(1);
    EXPECT_EQ(service.GetOffsetToTarget(quorvex::kCurrentInstance), 0.25f);
}

TEST_F(Facade, TheTextsBoxFitsOnTheScreenWithALongPath)
{
    test::ModalAnswers user;
    RECT box{};
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    user.WhileBoxShows([&](HWND shown) {
        ::GetWindowRect(shown, &box);
        ::GetMonitorInfoW(::MonitorFromWindow(shown, MONITOR_DEFAULTTOPRIMARY), &screen);
    });
    const std::wstring path = L"Z:\\" + std::wstring(400, L'n') + L".stl";

    facade.GetLocalizationHandler()->MessageBox(L"The file " + path + L" could not be written.", L"", MB_OK);

    ASSERT_EQ(user.Boxes().size(), 1u);
    EXPECT_GE(box.left, screen.rcWork.left);
    EXPECT_LE(box.right, screen.rcWork.right);
}

// The second 1.0 adds no entry, so four keys give three. Scaling by 2 moves -1 and 1 to -2 and 2
// and leaves kOpenTop alone. A value belongs to the first key that is not below it: -2 still falls
// in class -2, while 2.5 lies above 2 and goes to the open top.
TEST(ColorScheme, AKeyIsTheUpperLimitOfItsClassAndTheOpenTopIsNotScaled)
{
    host::ColorScheme scheme;
    EXPECT_EQ(scheme.FindClass(0), nullptr);
    for (const float key : {kOpenTop, 1.0f, -1.0f, 1.0f})
        scheme.AddEntry(key, 0, 0, 0);
    scheme.SetScale(2);

    EXPECT_EQ(scheme.GetEntryCount(), 3);
    for (const auto& [value, key] : {std::pair{-5.0f, -2.0f}, {-2.0f, -2.0f}, {0.0f, 2.0f}, {2.5f, kOpenTop}})
        EXPECT_EQ(scheme.FindClass(value)->key, key) << value;
}

} // namespace
