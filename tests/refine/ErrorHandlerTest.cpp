/*
 * Passes narrow and wide messages to error handlers in different modes and checks where they end
 * up: nowhere, in the debugger's output or in an exception. The output is collected by a Reports
 * object, which is created before the handler is called.
 */
#include "foundation/errors/qvException.h"
#include "tests/opengl/support/Reports.h"
#include "tests/support/PrintText.h"

#include <gmock/gmock.h>

using test::ErrorMode;
using VerifierUtil::qvErrorHandler;

namespace
{

TEST(ErrorHandler, IgnoresByDefaultAndInAnUnknownMode)
{
    EXPECT_EQ(VerifierUtil::GetErrorHandler().GetMode(), ErrorMode::Ignore);
    test::Reports reports;
    qvErrorHandler().HandleError("lost", 1);
    qvErrorHandler(ErrorMode{3}).HandleError(L"lost", 1);
    EXPECT_THAT(reports.Take(), testing::IsEmpty());
}

TEST(ErrorHandler, WritesLinesToTheDebuggerAndLongOnesInPieces)
{
    test::Reports reports;
    qvErrorHandler handler(ErrorMode::Write);
    // The 300 characters arrive as pieces of 256 and 44, and the line end follows the last piece.
    handler.HandleError((std::string(256, 'a') + std::string(44, 'b')).c_str(), 0);
    handler.HandleError(misc::qvstring(L"next"), 7);
    EXPECT_THAT(reports.Take(), testing::ElementsAre(std::string(256, 'a'), std::string(44, 'b') + "\n", "next\n"));
}

TEST(ErrorHandler, ThrowsTheTextWithItsCode)
{
    qvErrorHandler handler(ErrorMode::Throw);
    const auto throwsIt = testing::Throws<misc::qvException>(misc::qvException(7, L"broken"));
    EXPECT_THAT([&] { handler.HandleError("broken", 7); }, throwsIt);
    EXPECT_THAT([&] { handler.HandleError(misc::qvstring(L"broken"), 7); }, throwsIt);
}

} // namespace
