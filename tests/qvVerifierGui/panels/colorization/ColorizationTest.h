/*
 * Gives the colorization tests a fixture that presses toolbar buttons, types into the range grid
 * and edits the colour list, then reads back what the panel, the verifier and the host hold.
 * Actions go through the scripted GUI service, and the results come back as plain values such as
 * keys, swatches or a joined grid column. Tests call Start or Attach from the base fixture before
 * they use these helpers.
 */
#pragma once

#include "qvVerifierGui/core/CommandTable.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationEditView.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationList.h"
#include "tests/qvVerifierGui/support/PluginTest.h"

#include <gmock/gmock.h>

namespace test
{

using enum ColorizationMode;
using Params = qvQuorvexVerificationParams;

inline constexpr COLORREF kOddColor = RGB(2, 77, 251);

// Works the colorization panel as its user does.
class ColorizationTest : public PluginTest
{
protected:
    static qvVrfBarColorizationList& List() { return Controller().GetColorizationList(); }
    static qvColorSchemeListCtrl& Rows() { return List().GetListCtrl(); }
    host::Toolbar& Buttons() const { return Toolbar(PaneKind::Colorization); }
    host::Grid& Cells() const { return Grid(PaneKind::Colorization); }

    void Choose(ColorizationMode mode)
    {
        // The mode is looked up by its position among the entries on offer. A mode that is not
        // offered makes value() throw, which fails the test.
        ASSERT_TRUE(Buttons().Choose(ID_COLORIZATION_MODE, FindDropDownIndex(mode).value()));
    }
    void Click(UINT command) { ASSERT_TRUE(Buttons().Click(command)) << command; }
    void ChooseRangeType(RangeType type)
    {
        // Row 0 of the grid holds the range type, with the choices in the order automatic,
        // user-defined, gouge and excess.
        ASSERT_TRUE(Cells().Choose(0, 1, type == RangeType::Automatic ? 0 : type == RangeType::UserDefined ? 1 : 2));
    }
    void PickColor(int row, COLORREF color)
    {
        // The answer must be in place before the edit, which asks for a colour while it runs.
        guiService.GetAnswers().colour = [color](COLORREF) { return color; };
        Rows().EditRowColor(row);
    }
    // A notification of the colour list about one of its columns.
    static void NotifyOfList(UINT code, int column = 0)
    {
        NMLISTVIEW record{};
        record.hdr = {Rows().Handle(), IDC_COLOR_LIST, code};
        record.iSubItem = column;
        List().SendMessage(WM_NOTIFY, IDC_COLOR_LIST, &record);
    }
    // No value and an empty list are different results: the first comes where no menu opens, the
    // second from a menu without commands.
    std::optional<std::vector<UINT>> UseMenu(int row, UINT command)
    {
        return PanelOf(PaneKind::Colorization).UseMenu(IDC_COLOR_LIST, command, {row});
    }

    void AddTextures() const
    {
        folder.Write("wood_cut.bmp", "");
        folder.Write("wood_uncut.png", "");
    }
    // Like a real restart, it leaves the verifier nothing of the schemes.
    void RestartWithNewVerifier()
    {
        Destroy();
        // Cleared between Destroy and Restart, so whatever the verifier holds afterwards was
        // handed to it anew from the stored parameters.
        verifier.schemes = {};
        Restart();
    }

    bool AsksForRefresh() { return Buttons().GetButton(ID_REFRESH_SCENE).imageSet == RefreshNeededImageSet; }
    ColorMap HostColors(ColorizationMode mode) { return ToColorMap(ListEntries(*verifier.schemes.Find(mode))); }
    static std::vector<float> Keys(const ColorMap& entries)
    {
        std::vector<float> keys;
        for (const auto& [key, color] : entries)
            keys.push_back(key);
        return keys;
    }
    static std::vector<COLORREF> Swatches() { return test::Swatches(Rows()); }
    // A column of the grid, top down: "Automatic|1 mm|8 mm|9".
    std::string GridColumn(int column = 1) const
    {
        std::string texts;
        for (int row = 0; row < Cells().GetRowCount(); ++row)
            texts += (row > 0 ? "|" : "") + misc::qvstring(Cells().GetCell(row, column).text).ToUtf8();
        return texts;
    }
};

} // namespace test
