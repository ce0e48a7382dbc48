#pragma once

#include "refine/qvErrorHandler.h"
#include "tests/support/DebugOutput.h"

namespace test
{

using ErrorMode = VerifierUtil::qvErrorHandler::Mode;

// Sets the mode of the global error handler for its lifetime, and listens to what the debugger is sent.
class Reports : public DebugOutput
{
public:
    explicit Reports(ErrorMode mode = ErrorMode::Write) { VerifierUtil::GetErrorHandler().SetMode(mode); }
    ~Reports() { VerifierUtil::GetErrorHandler().SetMode(ErrorMode::Ignore); }
};

} // namespace test
