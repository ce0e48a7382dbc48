/*
 * Puts the colorization list into a known state and turns what it displays into plain text and
 * colours that a test can compare. SetUp starts the plug-in and shows the default range; a test
 * calls Show again to switch to another mode or other entries. The readers query the control on
 * every call and keep no copy, so their results hold only until the rows are next refilled.
 */
#pragma once

#include "platform/windowing/MessageLoop.h"
#include "qvVerifierGui/core/CommandTable.h"
#include "qvVerifierGui/panels/colorization/qvColorSchemeListCtrl.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationEditView.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationList.h"
#include "qvVerifierGui/resources/ResourceIds.h"
#include "tests/qvVerifierGui/support/PluginTest.h"

namespace test
{

inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

// The colorization panel's own list, showing a range of the orientation change.
class ColorListFixture : public PluginTest
{
protected:
    using Texts = std::vector<std::string>;

    void SetUp() override
    {
        Start();
        Show(ColorizationMode::OrientationChange, range);
    }

    static qvColorSchemeListCtrl& List() { return Controller().GetColorizationList().GetListCtrl(); }

    void Show(ColorizationMode mode, const ColorMap& entries)
    {
        Controller().SetColorizationMode(mode);
        Controller().GetColorizationEditView().ApplyUserRange();
        List().SetDecimals(1);
        // Comes last, so the list ends up with the entries passed here, whatever the scheme found
        // for the mode holds.
        List().SetScheme(verifier.schemes.Find(mode), entries, true, true);
    }

    // The cells of each row, and the headers with their widths, joined by '|'.
    Texts Rows() const
    {
        Texts rows;
        for (int row = 0; row < List().GetItemCount(); ++row)
            rows.push_back(Join([&](int column) { return List().GetItemText(row, column); }));
        return rows;
    }

    std::string Headers() const
    {
        return Join([&](int column) {
            return List().GetColumnHeading(column) + ":" + std::to_string(List().GetColumnWidth(column));
        });
    }

    static std::vector<COLORREF> RowColors() { return Swatches(List()); }
    static POINT CellCentre(int row, int column) { return test::CellCentre(List(), row, column); }

    bool AsksForRefresh() const
    {
        return Toolbar(PaneKind::Colorization).GetButton(ID_REFRESH_SCENE).imageSet == RefreshNeededImageSet;
    }

    // A key is the upper limit of its class: red reaches from Min to 0.1, green from 0.1 to 0.5,
    // blue from 0.5 to Max.
    const ColorMap range{{0.1f, kRed}, {0.5f, kGreen}, {kOpenTop, kBlue}};

private:
    std::string Join(const std::function<std::string(int)>& cell) const
    {
        // Column 0 is read before the loop, so a bar stands only between cells and the list must
        // have a column. The colour cell has no text, hence the leading bar in expected rows.
        std::string text = cell(0);
        for (int column = 1; column < List().GetColumnCount(); ++column)
            text += "|" + cell(column);
        return text;
    }
};

} // namespace test
