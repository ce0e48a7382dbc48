#include "platform/windowing/MessageLoop.h"
#include "tests/sample_host/widgets/WidgetTest.h"

#include <stdexcept>

namespace
{

using testing::ElementsAre;
using Command = test::Panel::Command;

class Toolbar : public test::WidgetTest
{
protected:
    Toolbar() { m_panel.ShowWindow(SW_SHOW); }

    // Through the mouse messages of the real control.
    void PressButton(UINT commandId)
    {
        const WindowRef row = ::FindWindowExW(m_toolbar.Handle(), nullptr, TOOLBARCLASSNAMEW, nullptr);
        test::SendClick(row, test::MiddleOf(row.ScreenToClient(m_toolbar.GetButtonRect(commandId))));
    }

    test::Panel m_panel{IDD_OPTIONS_BAR, m_frame};
    host::Toolbar& m_toolbar = static_cast<host::Toolbar&>(
        *m_service.CreateToolbar(&m_panel, IDR_COLORIZATION_TOOLBAR_16, IDR_COLORIZATION_TOOLBAR_24, 280));
};

TEST_F(Toolbar, SendsTheCommandsOfButtonsThatTheIdleUpdateLeavesEnabled)
{
    m_panel.disabled = {ID_AUTO_ADJUST};
    MessageLoop::UpdateWindows();
    PressButton(ID_AUTO_ADJUST);
    PressButton(ID_REFRESH_SCENE);
    m_toolbar.ShowButton(ID_RESET_COLORS, false);
    EXPECT_FALSE(m_toolbar.Click(ID_RESET_COLORS));
    EXPECT_THAT(m_panel.commands, ElementsAre(Command{ID_REFRESH_SCENE, 0}));

    m_panel.onCommand = [] { throw std::range_error("handler"); };
    EXPECT_THROW(PressButton(ID_REFRESH_SCENE), std::range_error);
}

TEST_F(Toolbar, ACheckButtonHasItsNewStateInsideTheHandlerAndThenFollowsTheUpdateHandler)
{
    m_panel.checks[ID_FLUTE_COLOR] = false;
    m_toolbar.UpdateButtons();
    std::vector<bool> seen;
    m_panel.onCommand = [&] { seen.push_back(m_toolbar.IsButtonChecked(m_panel.commands.back().first)); };
    for (const UINT command : {ID_FLUTE_COLOR, ID_FLUTE_COLOR, ID_FLUTE_COLOR, ID_REFRESH_SCENE})
        PressButton(command);
    EXPECT_THAT(seen, ElementsAre(true, false, true, false));
    EXPECT_FALSE(m_toolbar.GetButton(ID_FLUTE_COLOR).checked);
}

TEST_F(Toolbar, ADropDownReportsOnlyTheUsersChoiceAndKeepsItOverARefill)
{
    EXPECT_EQ(m_toolbar.GetDropDownIndex(ID_COLORIZATION_MODE), -1);
    m_toolbar.SetDropDownItems(ID_COLORIZATION_MODE, {L"a", L"\u03A9", L"c"});
    m_toolbar.SelectDropDownIndex(ID_COLORIZATION_MODE, 1);
    m_toolbar.SelectDropDownIndex(ID_COLORIZATION_MODE, 3);
    EXPECT_THAT(m_toolbar.GetDropDownItems(ID_COLORIZATION_MODE), ElementsAre(L"a", L"\u03A9", L"c"));

    m_toolbar.GetButton(ID_COLORIZATION_MODE).dropDown.SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_THAT(m_panel.commands, ElementsAre(Command{ID_COLORIZATION_MODE, kToolbarDropDownChosen}));

    m_toolbar.SetDropDownItems(ID_COLORIZATION_MODE, {L"a", L"b", L"c", L"d"});
    EXPECT_EQ(m_toolbar.GetDropDownIndex(ID_COLORIZATION_MODE), 2);
    m_toolbar.SetDropDownItems(ID_COLORIZATION_MODE, {L"a", L"b"});
    EXPECT_EQ(m_toolbar.GetDropDownIndex(ID_COLORIZATION_MODE), 0);
}

TEST_F(Toolbar, AnOpenDropDownReportsTheKeysChoiceOnlyWhenEnterClosesIt)
{
    m_toolbar.SetDropDownItems(ID_COLORIZATION_MODE, {L"a", L"b", L"c"});
    const ComboBoxRef list = m_toolbar.GetButton(ID_COLORIZATION_MODE).dropDown;
    for (const UINT key : {VK_ESCAPE, VK_RETURN})
    {
        list.SendMessage(CB_SHOWDROPDOWN, TRUE);
        list.SendMessage(WM_KEYDOWN, VK_DOWN);
        list.SendMessage(WM_KEYDOWN, VK_DOWN);
        EXPECT_TRUE(m_panel.commands.empty());

        MSG closing{list.Handle(), WM_KEYDOWN, key, 0, 0, {}};
        EXPECT_TRUE(m_toolbar.PreTranslateMessage(closing));
        EXPECT_FALSE(list.SendMessage(CB_GETDROPPEDSTATE));
        EXPECT_EQ(m_toolbar.GetDropDownIndex(ID_COLORIZATION_MODE), key == VK_RETURN ? 2 : 0);
    }
    EXPECT_THAT(m_panel.commands, ElementsAre(Command{ID_COLORIZATION_MODE, kToolbarDropDownChosen}));
}

TEST_F(Toolbar, TheEntryUnderTheMouseCountsOnlyWhenEnterTakesIt)
{
    m_toolbar.SetDropDownItems(ID_COLORIZATION_MODE, {L"a", L"b", L"c"});
    const ComboBoxRef list = m_toolbar.GetButton(ID_COLORIZATION_MODE).dropDown;
    const auto browse = [&] {
        list.SetFocus();
        list.SendMessage(CB_SHOWDROPDOWN, TRUE);
        // The mouse moves the highlight like this, without a notification.
        list.SetCurSel(2);
        EXPECT_EQ(m_toolbar.GetDropDownIndex(ID_COLORIZATION_MODE), 0);
    };
    const std::function<void()> waysOut[] = {[&] { list.SendMessage(WM_KEYDOWN, VK_ESCAPE); },
                                             [&] { m_frame.SetFocus(); }, [&] { m_toolbar.Relayout(); }};
    for (const auto& leave : waysOut)
    {
        browse();
        leave();
        EXPECT_EQ(list.GetWindowText(), "a") << &leave - waysOut;
    }
    EXPECT_THAT(m_panel.commands, testing::IsEmpty());

    browse();
    list.SendMessage(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(m_toolbar.GetDropDownIndex(ID_COLORIZATION_MODE), 2);
    EXPECT_THAT(m_panel.commands, ElementsAre(Command{ID_COLORIZATION_MODE, kToolbarDropDownChosen}));
}

TEST_F(Toolbar, GivesUpCaptionsBeforeItClipsAButtonOrTheDropDown)
{
    const std::wstring longest = L"Comparison with the target";
    m_toolbar.SetCaptionProvider([](UINT) { return misc::qvstring(L"Some caption"); }, true);
    m_toolbar.SetDropDownItems(ID_COLORIZATION_MODE, {L"None", longest});

    for (const auto& [width, showsCaptions] : {std::pair{900, true}, {500, false}, {360, false}})
    {
        m_toolbar.Resize(width, host::Toolbar::kHeight);
        const RECT bar = m_toolbar.GetWindowRect();
        const RECT list = m_toolbar.GetButtonRect(ID_COLORIZATION_MODE);
        const RECT first = m_toolbar.GetButtonRect(ID_REFRESH_SCENE);
        const RECT last = m_toolbar.GetButtonRect(ID_FLUTE_COLOR);
        EXPECT_GT(Width(list), host::TextWidth(longest) + ::GetSystemMetrics(SM_CXVSCROLL)) << width;
        EXPECT_LE(list.right, first.left) << width;
        EXPECT_LE(last.right, bar.right) << width;
        EXPECT_LE(last.bottom, bar.bottom) << width;
        EXPECT_EQ(Width(last) > host::TextWidth(L"Some caption"), showsCaptions) << width;
    }
}

TEST_F(Toolbar, ReadsTheSameIconFromAPngOrBitmapAsFromTheStrip)
{
    const HMODULE library = m_library.GetHandle();
    const auto strip = host::ReadIconStrip(library, IDR_COLORIZATION_TOOLBAR_16);
    ASSERT_EQ(strip.size(), 7u);
    const auto alphaOf = [](host::Icon icon) {
        for (std::uint32_t& pixel : icon)
            pixel >>= 24;
        return icon;
    };
    EXPECT_EQ(alphaOf(host::ReadIcon(library, std::array{IMAGES_REFRESH_SCENE}[0])), alphaOf(strip[1].normal));
    EXPECT_EQ(alphaOf(host::ReadIcon(library, std::array{IMAGES_FLUTE_COLOR}[0])), alphaOf(strip[6].normal));
    EXPECT_THAT(alphaOf(strip[1].normal), testing::IsSupersetOf({0u, 255u}));
    EXPECT_TRUE(host::ReadIcon(library, kNoImage).empty());
}

TEST_F(Toolbar, NeverCallsTheImageCallbackOfAPlugInThatHasLeft)
{
    static int calls;
    const qvKeltCommandTextCallback texts = [](UINT, CString&, CString&) {};
    m_service.AddCommandTextCallback(texts);
    m_service.SetCommandImageCallback([](UINT, bool, qvKeltImageIds&) { ++calls; });
    EXPECT_EQ(std::exchange(calls, 0), 7);

    m_service.RemoveCommandTextCallback(texts);
    m_service.CreateToolbar(nullptr, IDR_MAIN_TOOLBAR_16, IDR_MAIN_TOOLBAR_24, 0);
    EXPECT_EQ(calls, 0);
}

} // namespace
