/*
 * Checks the three panes that each instance has: their titles, the commands that toggle them, and
 * the flags that remember which ones were shown. The first instance and the later ones behave
 * differently, so the tests build two or three instances and attach at most two. Command ids run
 * in threes from 38940, so 38943 to 38945 belong to instance 1 and 38946 is the first id of
 * instance 2.
 */
#include "qvVerifierGui/core/GuiTexts.h"
#include "tests/qvVerifierGui/support/PluginTest.h"

#include <gmock/gmock.h>

namespace
{

class Panes : public test::PluginTest
{
protected:
    // Such as "O-C" when the measurement pane is hidden.
    std::string Shown(int instance) const
    {
        return {Pane(PaneKind::Options, instance).IsVisible() ? 'O' : '-',
                Pane(PaneKind::Measure, instance).IsVisible() ? 'M' : '-',
                Pane(PaneKind::Colorization, instance).IsVisible() ? 'C' : '-'};
    }
};

// A later instance carries its index in the title until it is attached, and the suffix for a sub
// window afterwards. The texts of its command have to follow the new title.
TEST_F(Panes, TitlesTellTheLaterInstancesApart)
{
    Initialise(2);
    const std::string title = GetGUIText(kTextMeasureTitle).ToAnsi();
    EXPECT_EQ(Pane(PaneKind::Measure, 1).GetWindowText(), title + "1");

    Attach();
    Attach();
    EXPECT_EQ(Pane(PaneKind::Measure, 0).GetWindowText(), title);
    EXPECT_EQ(Pane(PaneKind::Measure, 1).GetWindowText(), title + " (Sub)");
    const host::CommandTexts texts = guiService.GetCommandTexts(38945);
    EXPECT_EQ(texts.menuText, title + " (Sub)");
    EXPECT_EQ(texts.toolTip, GetGUIText(kToolTipMeasurePane).ToAnsi());
    EXPECT_EQ(guiService.GetCommandTexts(ID_SAVE_STOCK).caption, GetGUIText(kCaptionSaveStock).ToAnsi());
}

TEST_F(Panes, ACommandTogglesItsOwnPaneAndShowsItsState)
{
    Initialise(2);
    EXPECT_TRUE(guiService.GetMainToolbar()->Click(ID_COLORIZATION_PANE));
    frame.RouteCommand(38945);
    // With two instances no pane owns this id, so routing it changes nothing, and below it reports
    // as disabled with no check state.
    frame.RouteCommand(38946);
    EXPECT_EQ(Shown(0), "OM-");
    EXPECT_EQ(Shown(1), "-M-");

    const auto state = [&](UINT id) {
        const CommandUpdate update = frame.QueryCommand(id);
        return std::pair(update.Enabled().value(), update.Checked());
    };
    EXPECT_EQ(state(38943), std::pair(true, std::optional(false)));
    EXPECT_EQ(state(38945), std::pair(true, std::optional(true)));
    EXPECT_EQ(state(38946), std::pair(false, std::optional<bool>()));
    // Switching the commands off disables them but keeps the check mark, as the pane is still
    // visible.
    guiService.EnablePaneCommands(false);
    EXPECT_EQ(state(38945), std::pair(false, std::optional(true)));
}

TEST_F(Panes, ALaterInstanceShowsItsStoredPanesOnceItIsAttachedAndTheLayoutRestored)
{
    guiService.WriteBoolSetting(L"vrfShowMeasure1", false);
    // The first instance does not go by its stored flag: its measurement pane is shown below in
    // spite of the false written here.
    guiService.WriteBoolSetting(L"vrfShowMeasure0", false);
    Initialise(3);
    Attach();
    Attach();
    EXPECT_EQ(Shown(1), "---");

    guiService.RestoreLayout();
    EXPECT_EQ(Shown(0), "OMC");
    EXPECT_EQ(Shown(1), "O-C");
    EXPECT_EQ(Shown(2), "---");
}

// The default given to each read is the opposite of the value expected, so a flag that was not
// written fails the test. For the unused instance 2 it is the other way round: its panes are
// hidden, so a saved flag would be false, and reading back the default true shows that none was
// written.
TEST_F(Panes, FlagsAreSavedWithTheLayoutAndOnFreeingButNotForAnUnusedInstance)
{
    Initialise(3);
    Attach();
    Attach();
    guiService.RestoreLayout();
    Pane(PaneKind::Colorization, 1).Show(false);
    guiService.SaveLayout();
    EXPECT_FALSE(guiService.ReadBoolSetting(L"vrfShowColors1", true));
    EXPECT_TRUE(guiService.ReadBoolSetting(L"vrfShowOptions1", false));
    EXPECT_TRUE(guiService.ReadBoolSetting(L"vrfShowOptions2", true));

    Pane(PaneKind::Options, 1).Show(false);
    Free();
    EXPECT_FALSE(guiService.ReadBoolSetting(L"vrfShowOptions1", true));
}

} // namespace
