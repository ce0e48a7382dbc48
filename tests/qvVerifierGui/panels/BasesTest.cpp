/*
 * Drives windows built on qvVrfPanel and qvVrfDialog with window messages and compares the calls
 * they make with expected lists. The Probe template derives from the base under test and logs its
 * relayouts and one command, while RecordingHelper logs what the panel asks of it and can claim
 * messages for itself. The fixture's Create step sets the controller, creates the window and then
 * empties the probe's log, so an expected list covers only what the test itself causes.
 */
#include "platform/host_api/qvIKeltDialogHelper.h"
#include "qvVerifierGui/core/CommandTable.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/panels/qvVrfContentView.h"
#include "qvVerifierGui/panels/qvVrfDialog.h"
#include "tests/qvVerifierGui/support/PluginTest.h"

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;

class RecordingHelper final : public qvIKeltDialogHelper
{
public:
    BOOL EraseBackground(HDC) override
    {
        log.Record("EraseBackground");
        return TRUE;
    }
    HBRUSH CtlColor(HDC, HWND, UINT type) override
    {
        log.Record("CtlColor", static_cast<int>(type));
        return nullptr;
    }
    BOOL PreTranslateMessage(MSG*) override { return takesAll; }
    BOOL OnCommand(WPARAM, LPARAM) override { return takesAll; }
    void Release() override { log.Record("Release"); }

    test::CallLog log;
    // Answers PreTranslateMessage and OnCommand alike: while it is true, a command stops at the
    // helper and the panel's own handler is not called.
    bool takesAll = false;
};

template <class Base>
class Probe : public Base
{
public:
    using Base::CreateAsChild;
    using Base::SetDialogHelper;

    test::CallLog log;

protected:
    const MessageMap& GetMessageMap() const override
    {
        // Built once for each Base, on first use, and given the base's own map, so that the probe
        // adds a handler to those of the base.
        static const auto map =
            MessageMap::Of<Probe>(Base::GetMessageMap(), on::Command(ID_REMOVE_ALL_POINTS, &Probe::OnRemoveAll));
        return map;
    }
    void Relayout(UINT, int width, int height) override { log.Record("Relayout", width, height); }
    void OnRemoveAll() { log.Record("OnRemoveAll"); }
};

class PanelBases : public test::PluginTest
{
protected:
    PanelBases() { Initialise(); }

    template <class Base>
    void Create(Probe<Base>& probe, WindowRef parent)
    {
        probe.SetController(&Controller());
        probe.CreateAsChild(IDD_COLOR_LIST, parent);
        probe.log.Clear();
    }
};

TEST_F(PanelBases, TheHelperIsAskedFirstUntilTheWindowGoes)
{
    RecordingHelper helper;
    Probe<qvVrfPanel> panel;
    Create(panel, frame);
    MSG tab{.hwnd = panel.Handle(), .message = WM_KEYDOWN, .wParam = VK_TAB, .lParam = 0, .time = 0, .pt = {}};
    EXPECT_FALSE(panel.PreTranslateMessage(tab));

    panel.SetDialogHelper(&helper);
    panel.SendMessage(WM_COMMAND, ID_REMOVE_ALL_POINTS);
    helper.takesAll = true;
    panel.SendMessage(WM_COMMAND, ID_REMOVE_ALL_POINTS);
    // Two commands were sent but only one is logged, because the helper took the second.
    EXPECT_THAT(panel.log.All(), ElementsAre("OnRemoveAll()"));
    EXPECT_TRUE(panel.PreTranslateMessage(tab));

    for (const UINT message : {WM_ERASEBKGND, WM_CTLCOLORLISTBOX, WM_CTLCOLORSTATIC})
        panel.SendMessage(message, reinterpret_cast<WPARAM>(static_cast<HDC>(ClientDC(panel.Handle()))));
    panel.DestroyWindow();
    // The list box message leaves no entry. The 6 is WM_CTLCOLORSTATIC - WM_CTLCOLORMSGBOX, 0x138
    // - 0x132.
    EXPECT_THAT(helper.log.All(), ElementsAre("EraseBackground()", "CtlColor(6)", "Release()"));
    // takesAll is still true, so a false answer shows that the released helper is no longer asked.
    EXPECT_FALSE(panel.PreTranslateMessage(tab));
}

TEST_F(PanelBases, AListDialogFollowsItsViewAndIgnoresEnterAndEscape)
{
    struct View : qvVrfContentView
    {
        WindowRef GetContent() const override { return dialog; }
        Probe<qvVrfDialog> dialog;
    } list;
    ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD, {0, 0, 50, 50}, frame));
    const std::size_t objects = guiService.CountLiveObjects();
    Create(list.dialog, list);
    EXPECT_EQ(guiService.CountLiveObjects(), objects + 1);

    // Windows sends these two ids for Enter and Escape in a dialog. The dialog must outlive both,
    // as the resize below still has to reach it.
    list.dialog.SendMessage(WM_COMMAND, IDOK);
    list.dialog.SendMessage(WM_COMMAND, IDCANCEL);
    list.Resize(300, 200);
    EXPECT_THAT(list.dialog.log.All(), ElementsAre("Relayout(300, 200)"));
    list.DestroyWindow();
}

TEST_F(PanelBases, AContextMenuCountsAsOpenUntilTheHostClosesIt)
{
    Probe<qvVrfPanel> panel;
    Create(panel, frame);
    // Called while the menu is open. The id it returns is the user's choice, which the panel then
    // receives as a command.
    guiService.GetAnswers().menu = [&](const std::vector<host::MenuItem>& items) {
        EXPECT_TRUE(panel.IsContextMenuOpen());
        EXPECT_EQ(items.at(1).text, GetGUIText(kTextRemoveAllDistances));
        return items.at(1).id;
    };
    const qvResourceHandleGuard resources;
    EXPECT_TRUE(panel.OpenContextMenu(IDR_POINT_LIST_MENU, &panel, DistanceListMenuText));
    EXPECT_FALSE(panel.IsContextMenuOpen());
    EXPECT_THAT(panel.log.All(), ElementsAre("OnRemoveAll()"));
}

} // namespace
