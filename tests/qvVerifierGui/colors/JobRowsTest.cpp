/*
 * Checks how a job's operations and tools are gathered into rows, by joining the rows into one
 * string in which order, grouping and repetition can be compared at once.
 */
#include "qvVerifierGui/panels/colorization/JobRows.h"

#include "tests/support/PrintText.h"

#include <gtest/gtest.h>

namespace
{

using opCollection::qvQuorvexOperationList;

TEST(JobRows, LegacyNumberingJoinsTheOperationsOfOneNumber)
{
    const qvQuorvexOperationList job({{7, L"first", {}}, {4, L"second", {}}, {7, L"third", {}}});
    const auto describe = [&](bool legacy) {
        misc::qvstring text;
        for (const OperationRow& row : ListOperationRows(job, legacy))
        {
            misc::qvstring positions;
            AppendPositions(row, positions);
            text += row.comment + L" (" + positions + L") ";
        }
        return text;
    };
    EXPECT_EQ(describe(false), L"first (1) second (2) third (3) ");
    // Rows are ordered by number, so 4 comes before 7; the joined row keeps the first comment.
    EXPECT_EQ(describe(true), L"second (2) first (1, 3) ");
}

TEST(JobRows, AToolIsUsedByItsOwnOperationOrThroughAToolJob)
{
    const qvQuorvexTool mill(5, L"mill", 1, 10), sameNumber(5, L"other", 2, 4), drill(2, L"drill", 3, 6),
        idle(9, L"idle", 1, 1);
    // Operations 10 and 20 count for tool 5, whose row keeps the first name. Operation 30 has two
    // tools and no tool job, so it counts for neither. Operation 40 counts once per matching job,
    // and "IDLE" does not match "idle". The job of operation 50 names a tool it does not list.
    const qvQuorvexOperationList job({{10, L"", {mill}},
                                      {20, L"", {sameNumber}},
                                      {30, L"", {mill, idle}},
                                      {40, L"", {drill, idle}, {{L"drill"}, {L"IDLE"}, {L"drill"}}},
                                      {50, L"", {idle}, {{L"mill"}}}});
    misc::qvstring text;
    for (const ToolRow& row : ListToolRows(job))
        text += row.tool->GetName() + L" (" + row.operations + L") ";
    EXPECT_EQ(text, L"drill (40,40) mill (10,20) idle () ");
}

} // namespace
