#pragma once

#include "sample_host/app/HostWindow.h"
#include "tests/driver/Panel.h"
#include "tests/sample_host/app/ShownLabels.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace test
{

// The job cuts these two loose: first the slug out of the window, then the corner.
inline constexpr int kCorner = 2;
inline constexpr int kSlug = 3;
inline constexpr host::Vec3 kOnSlug{101, 41, 24};

// The sample host with the real DLL in it. A test fails if a message box has come up.
class HostTest : public testing::Test
{
protected:
    void TearDown() override
    {
        Close();
        EXPECT_THAT(user.BoxTexts(), testing::IsEmpty());
    }

    // Starts the program, or starts it again, with the stock uncut.
    void Open(int instances = 1)
    {
        Close();
        window = std::make_unique<host::HostWindow>(folder.Path().wstring(), instances);
        window->Open();
    }
    void Close()
    {
        if (!window)
            return;
        window->SendMessage(WM_CLOSE);
        EXPECT_EQ(window->GetGuiService().CountLiveObjects(), 0u);
        window.reset();
    }
    // As from the host's menus.
    void Command(UINT command) const { window->SendMessage(WM_COMMAND, command); }

    Panel Options(int instance = 0) const { return {window->GetGuiService(), ID_OPTIONS_PANE, instance}; }
    Panel Colors(int instance = 0) const { return {window->GetGuiService(), ID_COLORIZATION_PANE, instance}; }
    Panel Measure(int instance = 0) const { return {window->GetGuiService(), ID_MEASURE_PANE, instance}; }

    // Clicks the pixel that shows the point.
    void Pick(host::Vec3 point, int instance = 0, UINT buttonDown = WM_LBUTTONDOWN) const
    {
        ClickAt(window->GetViewWindow(instance), window->GetView(instance).Project(point), buttonDown);
    }
    const host::Stock& GetStock(int instance = 0) const { return window->GetView(instance).GetVerifier().GetStock(); }
    std::vector<std::string> ShownLabels(int instance = 0) const { return test::ShownLabels(*window, instance); }

    const TempFolder folder;
    ModalAnswers user;
    std::unique_ptr<host::HostWindow> window;
};

} // namespace test
