/*
 * Checks how picks become rows in the bar's lists and labels in the view, and how both go again by
 * a second click, a menu, a refresh or the host. The first tests take one behaviour each, with
 * coordinates chosen so that the expected numbers can be worked out by hand. LongRun then drives
 * one list through 1200 random steps beside a plain model, and compares rows, labels and part
 * points after each step. Removal shifts the row indexes, so the order in which rows go matters
 * both in the calls to the verifier and in the model.
 */
#include "foundation/errors/CodedExceptions.h"
#include "platform/windowing/MessageLoop.h"
#include "tests/qvVerifierGui/panels/measure/MeasureTest.h"
#include "tests/support/Thrown.h"

#include <algorithm>
#include <functional>
#include <random>
#include <set>

namespace test
{
namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Picking : public MeasureTest
{
protected:
    // Narrower than the columns of each list.
    static constexpr int kNarrowPane = 120;

    CListCtrl& Parts() const { return List(IDC_COLOR_LIST); }
};

TEST_F(Picking, APointGetsARowAndALabelWhoseNumberIsNotUsedAgain)
{
    Pick({1, 2.5f, -3});
    Pick({4, 5, 6});
    EXPECT_THAT(Row(IDC_POINT_LIST, 0), ElementsAre("1.000000", "2.500000", "-3.000000", "0.250000"));
    EXPECT_THAT(Labels(view)[0].data.text.ToUtf8(), AllOf(HasSubstr("Operation: 20"), HasSubstr("Tool: 2")));

    // Lies 0.05 from the second point, which counts as a click on that point and removes it with
    // its label. Its name, point_1, is not given again: the next point is point_2.
    Pick({4, 5, 6.05f});
    Pick({7, 8, 9});
    EXPECT_THAT(Column(IDC_POINT_LIST, 0), ElementsAre("1.000000", "7.000000"));
    EXPECT_THAT(LabelNames(view), ElementsAre("point_0", "point_2"));
}

TEST_F(Picking, TwoPicksMeasureADistanceWithItsAngles)
{
    Choose(kDistance);
    Pick({1, 2, 3});
    // An open distance has its start only. The other seven columns, and the label's text, stay
    // empty until the second pick.
    EXPECT_THAT(Row(IDC_DISTANCE_LIST, 0), ElementsAre("1.000000", "2.000000", "3.000000", "", "", "", "", "", "", ""));
    ASSERT_THAT(LabelNames(view), ElementsAre("distance_0"));
    EXPECT_EQ(Labels(view)[0].data.text, L"");

    Pick({1, 2, -4});
    // From z 3 to z -4 the length is 7 and the direction is (0, 0, -1), which makes 90, 90 and 180
    // degrees with the axes.
    EXPECT_THAT(Row(IDC_DISTANCE_LIST, 0),
                ElementsAre("1.000000", "2.000000", "3.000000", "7.000000", "1.000000", "2.000000", "-4.000000",
                            "90.000000", "90.000000", "180.000000"));
    ASSERT_THAT(LabelNames(view), ElementsAre("distance_0"));
    EXPECT_THAT(Labels(view)[0].data.text.ToUtf8(), HasSubstr("7.0000"));
}

TEST_F(Picking, AColumnGrowsToShowItsLongestNumber)
{
    Pick({-12345, 2, 3});
    // A shorter number that follows must not narrow the column again.
    Pick({1, 2, 3});

    const CListCtrl& list = List(IDC_POINT_LIST);
    EXPECT_GT(list.GetColumnWidth(0), list.GetStringWidth("-12345.000000"));
    EXPECT_EQ(list.GetColumnWidth(1), 60);
}

TEST_F(Picking, CoincidingEndsAreRefusedAndLeaveTheDistanceOpen)
{
    // With the usual tolerance a second click on the start removes the open distance. At zero the
    // click is taken as the end of the distance, which then has no length.
    verifier.tolerance = 0;
    Choose(kDistance);
    Pick({1, 2, 3});
    const Texts open = Row(IDC_DISTANCE_LIST, 0);
    EXPECT_EQ(Thrown<qvcadcamException>([&] { Pick({1, 2, 3}); }).GetCode(), 2189u);
    // The refused pick must leave nothing behind, so that the next one can still close the same
    // distance, with length 6 - 1 = 5.
    EXPECT_EQ(Row(IDC_DISTANCE_LIST, 0), open);

    Pick({6, 2, 3});
    EXPECT_THAT(Column(IDC_DISTANCE_LIST, 3), ElementsAre("5.000000"));
    ASSERT_THAT(LabelNames(view), ElementsAre("distance_0"));
    EXPECT_THAT(Labels(view)[0].data.positions, ElementsAre(StockPoint{1, 2, 3}, StockPoint{6, 2, 3}));
}

TEST_F(Picking, TheVerifiersModeDecidesAndOtherModesIgnorePicks)
{
    for (const int mode : {0, 3, 4, 5, 6, 9})
    {
        // Set in the verifier and not through the drop-down, so the bar has to ask the verifier
        // for the mode at each pick.
        verifier.selectionMode = static_cast<SelectionMode>(mode);
        // Each mode picks at a place of its own. A second pick at the same place could remove the
        // first and hide a failure.
        Pick({static_cast<float>(mode), 0, 0});
    }
    EXPECT_THAT(LabelNames(view), IsEmpty());
    EXPECT_EQ(List(IDC_POINT_LIST).GetItemCount(), 0);
}

TEST_F(Picking, TheVerifierHearsOfEachPartPointThatGoes)
{
    Choose(kPartPoints);
    for (const float x : {0, 1, 2, 3, 4})
        Pick({x, 0, 0});
    // Removes index 1 and leaves x at 0, 2, 3 and 4.
    Pick({1, 0, 0});
    // Rows 0 and 2 now hold x 0 and 3. The verifier hears of the higher index first, since
    // removing 0 first would turn 2 into 1.
    UseMenu(IDC_PART_LIST, ID_REMOVE_SELECTED_PARTS, {0, 2});
    EXPECT_THAT(Column(IDC_PART_LIST, 0), ElementsAre("2.000000", "4.000000"));
    EXPECT_FALSE(verifier.chunkHandler.IsEmpty());

    Gui().RemoveAllParts();
    // Removing everything is reported as one call with -1, not as one call for each point.
    EXPECT_THAT(log.Only({"RemovePartPoint"}),
                ElementsAre("RemovePartPoint(1)", "RemovePartPoint(2)", "RemovePartPoint(0)", "RemovePartPoint(-1)"));
    EXPECT_THAT(LabelNames(view), IsEmpty());
    EXPECT_TRUE(verifier.chunkHandler.IsEmpty());
}

TEST_F(Picking, PartPointsThatASettingsFileLacksKeepTheirPlaceThroughUnitsAndReadiness)
{
    const auto expectAt = [&](const char* x, float labelX) {
        EXPECT_THAT(Column(IDC_PART_LIST, 0), ElementsAre(x));
        // Ends the check here when there is no label, before the first one is read.
        ASSERT_THAT(Labels(view), testing::SizeIs(1));
        EXPECT_THAT(Labels(view)[0].data.positions,
                    ElementsAre(testing::Field(&StockPoint::x, testing::FloatNear(labelX, 1e-5f))));
    };
    Choose(kPartPoints);
    // 25.4 millimetres are 1 inch, so each change of units gives a plain number.
    Pick({25.4f, 0, 0});
    hostFacade.SetDisplayUnitSystem(measures::kUnitsInch);
    Gui().SetDisplayUnits(measures::kUnitsInch);
    expectAt("1.000000", 1);
    // The file, still in millimetres, has no part points: those picked stay, in the units shown.
    Gui().OnVerifierReady();
    // A second conversion at this place would give about 0.04 in place of 1.
    expectAt("1.000000", 1);
    // A host may also change its units and then be ready, with no SetDisplayUnits between.
    hostFacade.SetDisplayUnitSystem(measures::kUnitsMetric);
    Gui().OnVerifierReady();
    expectAt("25.400000", 25.4f);
}

TEST_F(Picking, ARemovalRedrawsTheViewUnlessNothingIsSelected)
{
    Pick({1, 0, 0});
    // No row is selected, so nothing goes. The count also covers the pick before it, which asks
    // for no redraw either.
    Measure().RouteCommand(ID_REMOVE_SELECTED_POINTS);
    EXPECT_EQ(log.Count("Redraw"), 0u);
    Measure().RouteCommand(ID_REMOVE_ALL_POINTS);
    EXPECT_EQ(log.Count("Redraw"), 1u);
}

TEST_F(Picking, ClearingAndReloadingKeepOnlyThePartPoints)
{
    const auto pickOneOfEach = [&] {
        for (const Entry entry : {kPoint, kDistance})
        {
            Choose(entry);
            Pick({1, 0, 0});
        }
    };
    const auto expectOnlyThePartPoint = [&] {
        EXPECT_THAT(LabelNames(view), ElementsAre("part_0"));
        EXPECT_EQ(List(IDC_POINT_LIST).GetItemCount(), 0);
        EXPECT_EQ(List(IDC_DISTANCE_LIST).GetItemCount(), 0);
        EXPECT_EQ(List(IDC_PART_LIST).GetItemCount(), 1);
    };
    Choose(kPartPoints);
    Pick({5, 0, 0});

    pickOneOfEach();
    Gui().ClearAll();
    expectOnlyThePartPoint();
    // The log was last cleared by the Choose for the distance, so this is the one redraw of
    // ClearAll.
    EXPECT_EQ(log.Count("Redraw"), 1u);

    pickOneOfEach();
    // Clearing does not restart the numbers of the points, hence point_1, while the distances
    // begin at 0 again.
    EXPECT_THAT(LabelNames(view), ElementsAre("part_0", "point_1", "distance_0"));
    Gui().RefreshFromHost();
    expectOnlyThePartPoint();

    pickOneOfEach();
    // After a refresh the numbers of the points do start again, hence point_0.
    EXPECT_THAT(LabelNames(view), ElementsAre("part_0", "point_0", "distance_0"));
}

TEST_F(Picking, AListThatIsLeftEmptyShowsItsFirstColumnWhateverEmptiedIt)
{
    const auto pickTwo = [&] {
        Pick({1, 2, 3});
        Pick({4, 5, 6});
    };
    const auto pickFour = [&] {
        pickTwo();
        // The third and fourth picks complete a second distance, so that list has two rows.
        Pick({7, 8, 9});
        Pick({10, 11, 12});
    };
    const auto removeTheTickedPart = [&] {
        Parts().SetCheck(0, true);
        EXPECT_TRUE(Buttons().Click(ID_REMOVE_EVALUATED_PART));
    };
    const struct
    {
        const char* way;
        Entry entry;
        int listId;
        std::function<void()> fill;
        std::function<void()> empty;
    } ways[] = {
        {"Remove all points", kPoint, IDC_POINT_LIST, pickTwo, [&] { UseMenu(IDC_POINT_LIST, ID_REMOVE_ALL_POINTS); }},
        {"Remove selected points on every row", kPoint, IDC_POINT_LIST, pickTwo,
         [&] {
             UseMenu(IDC_POINT_LIST, ID_REMOVE_SELECTED_POINTS, {0, 1});
         }},
        {"a second click on each point", kPoint, IDC_POINT_LIST, pickTwo, pickTwo},
        {"a refresh from the host", kPoint, IDC_POINT_LIST, pickTwo, [&] { Gui().RefreshFromHost(); }},
        {"Remove all distances", kDistance, IDC_DISTANCE_LIST, pickFour,
         [&] { UseMenu(IDC_DISTANCE_LIST, ID_REMOVE_ALL_DISTANCES); }},
        {"Remove selected distances on every row", kDistance, IDC_DISTANCE_LIST, pickFour,
         [&] {
             UseMenu(IDC_DISTANCE_LIST, ID_REMOVE_SELECTED_DISTANCES, {0, 1});
         }},
        {"a second click on the last distance's end", kDistance, IDC_DISTANCE_LIST, pickTwo,
         [&] {
             // A click on either end removes the whole distance, so one click empties the list.
             Pick({4, 5, 6});
         }},
        {"a second click on the start of an open distance", kDistance, IDC_DISTANCE_LIST,
         [&] {
             Pick({1, 2, 3});
         },
         [&] {
             Pick({1, 2, 3});
         }},
        {"Remove all parts", kPartPoints, IDC_PART_LIST, pickTwo, [&] { UseMenu(IDC_PART_LIST, ID_REMOVE_ALL_PARTS); }},
        {"Remove selected parts on every row", kPartPoints, IDC_PART_LIST, pickTwo,
         [&] {
             UseMenu(IDC_PART_LIST, ID_REMOVE_SELECTED_PARTS, {0, 1});
         }},
        {"a second click on each part point", kPartPoints, IDC_PART_LIST, pickTwo, pickTwo},
        // The list is refilled after each part, and is left empty after the last.
        {"removing the ticked part until none is left", kEvaluation, IDC_COLOR_LIST, [] {},
         [&] {
             // Called once for each of the two part ids.
             removeTheTickedPart();
             removeTheTickedPart();
         }},
    };
    const auto firstColumnLeft = [](const CListCtrl& list) {
        const WindowRef header = list.GetHeader();
        RECT column{};
        // Scrolling sideways moves the header within the list. In the list's coordinates the first
        // column therefore has a negative left edge while it is scrolled out of sight.
        header.SendMessage(HDM_GETITEMRECT, 0, &column);
        ::MapWindowPoints(header.Handle(), list.Handle(), reinterpret_cast<POINT*>(&column), 2);
        return column.left;
    };
    // Set before the evaluation is chosen, as its list is filled from these ids. That is why its
    // fill step is empty.
    verifier.partIds = {4, 7};
    log.On("RemovePart", [&] { verifier.partIds.erase(verifier.partIds.begin()); });
    ShowFrame();
    // Narrow enough for every list to scroll.
    Pane(PaneKind::Measure).Resize(kNarrowPane, 300);
    for (const auto& [way, entry, listId, fill, empty] : ways)
    {
        SCOPED_TRACE(way);
        Choose(entry);
        fill();
        const CListCtrl& list = List(listId);
        ASSERT_GT(list.GetItemCount(), 0);
        // Far more than the list can scroll, so it stops at its right end.
        list.Scroll(10000, 0);
        // Makes sure that the list really was scrolled, or the checks after emptying would hold
        // without any effort.
        ASSERT_LT(firstColumnLeft(list), 0);

        empty();
        // Lets posted messages run first, in case the list is moved back by one of them.
        MessageLoop::PumpPending();
        EXPECT_EQ(list.GetItemCount(), 0);
        // The scroll bar and the header are checked separately, as one could be reset without the
        // other.
        EXPECT_EQ(::GetScrollPos(list.Handle(), SB_HORZ), 0);
        EXPECT_EQ(firstColumnLeft(list), 0);
    }
}

// A refill takes the rows away and puts new ones in within one message: the list is never seen empty, and stays where
// the user scrolled it.
TEST_F(Picking, ARefilledListStaysScrolledSideways)
{
    verifier.partIds = {4, 7};
    log.On("RemovePart", [&] { verifier.partIds.erase(verifier.partIds.begin()); });
    ShowFrame();
    Pane(PaneKind::Measure).Resize(kNarrowPane, 300);
    Choose(kEvaluation);
    const CListCtrl& list = Parts();
    list.Scroll(10000, 0);
    const int scrolled = ::GetScrollPos(list.Handle(), SB_HORZ);
    // At 0 the comparison at the end could not tell a kept position from a reset one.
    ASSERT_GT(scrolled, 0);

    Parts().SetCheck(0, true);
    ASSERT_TRUE(Buttons().Click(ID_REMOVE_EVALUATED_PART));
    MessageLoop::PumpPending();
    // One of the two parts is left, so the list was refilled and not merely emptied.
    EXPECT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(::GetScrollPos(list.Handle(), SB_HORZ), scrolled);
}

// Tells LongRun which list to work and how. The entry is a plain int because the enumeration is
// protected in MeasureTest and cannot be named here.
struct ListUnderTest
{
    int entry;
    int id;
    const char* prefix;
    UINT removeSelected;
    UINT removeAll;
    // 1 for points and part points, 2 for distances, whose row stays open until its second pick.
    std::size_t pointsPerRow;
};

// GoogleTest finds this by its name and prints the prefix for a parameter, in place of its raw
// bytes.
void PrintTo(const ListUnderTest& list, std::ostream* out)
{
    *out << list.prefix;
}

// Follows the picks and removals in a plain model, in which a row is the points that it owns.
class LongRun : public MeasureTest, public testing::WithParamInterface<ListUnderTest>
{
protected:
    // A row beyond this number pushes out the oldest one.
    static constexpr std::size_t kMostRows = 101;

    void PickNew()
    {
        // The x counts the picks, so no new point falls within a click's reach of an earlier one,
        // and x alone identifies a row.
        const StockPoint point{static_cast<float>(++m_picks), static_cast<float>(Below(50)), 1};
        Pick(point);
        // A row that is not full yet is an open distance, and takes this point as its end.
        if (rows.empty() || rows.back().size() == list.pointsPerRow)
            rows.emplace_back();
        rows.back().push_back(point);
        if (rows.size() > kMostRows)
        {
            rows.erase(rows.begin());
            ++drops;
        }
    }

    // Needs at least one row, since Below divides by the number of rows.
    void PickStored()
    {
        const auto row = rows.begin() + Below(rows.size());
        const StockPoint stored = (*row)[Below(row->size())];
        // Lies 0.05 off the stored point and still hits it. For a distance either end will do, and
        // the whole row goes.
        Pick({stored.x, stored.y + 0.05f, stored.z});
        rows.erase(row);
    }

    // Often with the last row, which may be an open distance.
    void RemoveSome()
    {
        // Sorted from high to low, so that erasing one row leaves the indexes still to come valid.
        // With rows 5 and 2, taking 2 first would move 5 to 4. Equal draws fall together.
        std::set<int, std::greater<>> chosen{Below(rows.size()), Below(rows.size())};
        if (Below(2))
            chosen.insert(static_cast<int>(rows.size()) - 1);
        UseMenu(list.id, list.removeSelected, {chosen.begin(), chosen.end()});
        for (const int row : chosen)
            rows.erase(rows.begin() + row);
    }

    void CheckInStep()
    {
        const std::vector<host::Label>& labels = Labels(view);
        const Texts shownX = Column(list.id, 0);
        // The sizes are compared first, as the loop below indexes the shown texts by the model's
        // rows.
        ASSERT_EQ(shownX.size(), rows.size());
        ASSERT_EQ(labels.size(), rows.size());
        std::vector<StockPoint> partPoints;
        for (std::size_t row = 0; row < rows.size(); ++row)
        {
            ASSERT_EQ(std::stof(shownX[row]), rows[row][0].x);
            // Labels are looked up by their positions, so their order in the view does not matter.
            const auto label = std::ranges::find(
                labels, rows[row], [](auto& l) -> auto& { return l.data.positions; });
            ASSERT_NE(label, labels.end()) << "row " << row;
            // Points are numbered as they are picked.
            const std::size_t number = list.id == IDC_POINT_LIST ? static_cast<std::size_t>(rows[row][0].x) - 1 : row;
            ASSERT_EQ(label->name.ToUtf8(), list.prefix + std::to_string(number));
            if (list.id == IDC_PART_LIST)
            {
                ASSERT_THAT(label->data.text.ToUtf8(), HasSubstr("Index: " + std::to_string(row) + ";"));
                partPoints.push_back(rows[row][0]);
            }
        }
        // For the other two lists the expected part points are empty, so their picks must not end
        // up among them.
        ASSERT_EQ(Measure().GetPickedPoints(), partPoints);
    }

    // Gives 0 to limit - 1. The modulo keeps the sequence the same with every standard library,
    // which a standard distribution would not promise.
    int Below(std::size_t limit) { return static_cast<int>(m_random() % limit); }

    const ListUnderTest list = GetParam();
    std::vector<std::vector<StockPoint>> rows;
    int drops = 0;

private:
    // A fixed seed, so that a failing step can be repeated.
    std::mt19937 m_random{7};
    int m_picks = 0;
};

TEST_P(LongRun, RowsPointsAndLabelsStayInStep)
{
    Choose(static_cast<Entry>(list.entry));
    for (int step = 1; step <= 1200; ++step)
    {
        // 88 of 100 throws pick a new point, 8 hit a stored one and 4 use the menu. An empty list
        // always gets a new pick.
        const int dice = Below(100);
        // Empties the list once halfway, so that the second half starts over with the numbering
        // and the limit.
        if (step == 600)
        {
            UseMenu(list.id, list.removeAll);
            rows.clear();
        }
        else if (rows.empty() || dice < 88)
            PickNew();
        else if (dice < 96)
            PickStored();
        else
            RemoveSome();
        // A failed ASSERT only leaves CheckInStep. This stops the run at the first step that
        // differs.
        ASSERT_NO_FATAL_FAILURE(CheckInStep()) << "step " << step;
    }
    // Proves that the run went past the row limit often enough to test the dropping of old rows.
    EXPECT_GT(drops, 20);
}

INSTANTIATE_TEST_SUITE_P(
    EachList, LongRun,
    testing::Values(ListUnderTest{0, IDC_POINT_LIST, "point_", ID_REMOVE_SELECTED_POINTS, ID_REMOVE_ALL_POINTS, 1},
                    ListUnderTest{1, IDC_DISTANCE_LIST, "distance_", ID_REMOVE_SELECTED_DISTANCES,
                                  ID_REMOVE_ALL_DISTANCES, 2},
                    ListUnderTest{5, IDC_PART_LIST, "part_", ID_REMOVE_SELECTED_PARTS, ID_REMOVE_ALL_PARTS, 1}));

} // namespace
} // namespace test
