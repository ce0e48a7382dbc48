#pragma once

#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"
#include "qvVerifierGui/resources/ResourceIds.h"
#include "tests/qvVerifierGui/support/PluginTest.h"

#include <gmock/gmock.h>

namespace test
{

// The measurement bar of a started plug-in, worked as the user and the host work it.
class MeasureTest : public PluginTest
{
protected:
    using Texts = std::vector<std::string>;

    // The entries of the drop-down.
    enum Entry
    {
        kPoint,
        kDistance,
        kZoom,
        kDetectChunks,
        kDeleteChunk,
        kPartPoints,
        kEvaluation,
        kNone
    };

    void SetUp() override { Start(); }

    static qvVrfBarMeasure& Measure() { return Controller().GetMeasureBar(); }
    host::Toolbar& Buttons() const { return Toolbar(PaneKind::Measure); }
    CListCtrl& List(int id) const
    {
        return Require(dynamic_cast<CListCtrl*>(CWnd::FromHandle(FindControl(Bar(PaneKind::Measure).Handle(), id))));
    }

    void Choose(Entry entry)
    {
        ASSERT_TRUE(Buttons().Choose(ID_SELECTION_MODE, entry));
        log.Clear();
    }
    void Pick(const StockPoint& point, std::int32_t partId = 1)
    {
        Gui().OnPickPoint(40, 30, point, 0.25f, partId, 20, 2);
    }
    void DetectChunks() { verifier.chunkHandler->OnChunksDetected(); }

    // Selects the rows and chooses the command from the list's context menu.
    void UseMenu(int listId, UINT command, const std::vector<int>& rows = {})
    {
        const CListCtrl& list = List(listId);
        list.SetItemState(-1, 0, LVIS_SELECTED);
        for (const int row : rows)
            list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        guiService.GetAnswers().menu = [command](const std::vector<host::MenuItem>& items) {
            EXPECT_THAT(items, testing::Contains(testing::Field(&host::MenuItem::id, command)));
            return command;
        };
        NMITEMACTIVATE click{};
        click.hdr = {list.Handle(), static_cast<UINT_PTR>(listId), NM_RCLICK};
        list.GetParent().SendMessage(WM_NOTIFY, listId, &click);
    }

    Texts Row(int listId, int row) const
    {
        const CListCtrl& list = List(listId);
        Texts cells;
        for (int column = 0; column < list.GetColumnCount(); ++column)
            cells.push_back(list.GetItemText(row, column));
        return cells;
    }
    Texts Column(int listId, int column) const
    {
        const CListCtrl& list = List(listId);
        Texts cells;
        for (int row = 0; row < list.GetItemCount(); ++row)
            cells.push_back(list.GetItemText(row, column));
        return cells;
    }
};

} // namespace test
