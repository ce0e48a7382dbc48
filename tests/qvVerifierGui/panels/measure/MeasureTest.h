/*
 * Starts the plug-in before each test and offers short ways to work the measurement bar: choose an
 * entry, pick a point, use a list's menu. Rows and columns are read back as text from the live
 * lists. Choose clears the call log, so a test then sees only the calls made after it.
 */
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
    CListCtrl& List(int id) const { return PanelOf(PaneKind::Measure).List(id); }

    void Choose(Entry entry)
    {
        ASSERT_TRUE(Buttons().Choose(ID_SELECTION_MODE, entry));
        log.Clear();
    }
    void Pick(const StockPoint& point, std::int32_t partId = 1)
    {
        // The 0.25 comes back in the fourth column of a point's row, the 20 and 2 in its label.
        Gui().OnPickPoint(40, 30, point, 0.25f, partId, 20, 2);
    }
    // Call it only while the verifier holds a handler, as it does while there are part points.
    void DetectChunks() { verifier.chunkHandler->OnChunksDetected(); }

    void UseMenu(int listId, UINT command, const std::vector<int>& rows = {})
    {
        EXPECT_THAT(PanelOf(PaneKind::Measure).UseMenu(listId, command, rows),
                    testing::Optional(testing::Contains(command)));
    }

    Texts Row(int listId, int row) const { return RowTexts(List(listId), row); }
    Texts Column(int listId, int column) const { return ColumnTexts(List(listId), column); }
};

} // namespace test
