/*
 * Checks that cleanup and step logging let the caller see the first error.
 */
#include "qvVerifierGui/core/ErrorReports.h"
#include "qvVerifierGui/core/Scopes.h"

#include "tests/qvVerifierGui/support/CapturedStepLog.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

TEST(StepLog, WritesOnlyWhenTheHostAsksAndAlwaysRethrows)
{
    // The step is passed by reference, so the log can name the value reached at the throw. Only
    // the second run below may write.
    const auto fail = [](unsigned& step) {
        step = 20;
        throw std::range_error("");
    };
    const test::CapturedStepLog stepLog;
    RunLoggedSteps(L"Fine", [](unsigned& step) { step = 10; });
    EXPECT_THROW(RunLoggedSteps(L"Bar::EnableUI", fail), std::range_error);
    host::SetAutomationExtraLogging(false);
    EXPECT_THROW(RunLoggedSteps(L"Quiet", fail), std::range_error);
    EXPECT_EQ(stepLog.Text(), L" debuggingStepReached = 20, unexpected exception during Bar::EnableUI call. ");
}

TEST(ScopeExit, RunsEveryActionAndPassesOnTheFirstError)
{
    int actions = 0;
    const auto leave = [&](bool byError) {
        const ScopeExit outer([&] {
            ++actions;
            throw std::length_error("");
        });
        // Declared last, inner runs first, so its error wins over that of outer. A second
        // exception escaping during unwinding would end the program.
        const ScopeExit inner([&] {
            ++actions;
            throw std::domain_error("");
        });
        if (byError)
            throw std::range_error("");
    };
    EXPECT_THROW(leave(false), std::domain_error);
    EXPECT_THROW(leave(true), std::range_error);
    EXPECT_EQ(actions, 4);
}

} // namespace
