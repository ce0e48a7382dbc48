#pragma once

#include "refine/qvErrorHandler.h"

#include <string>
#include <vector>

namespace test
{

using ErrorMode = VerifierUtil::qvErrorHandler::Mode;

// Sets the mode of the global error handler for its lifetime, and listens to what the debugger is sent.
class Reports
{
public:
    explicit Reports(ErrorMode mode = ErrorMode::Write);
    ~Reports();
    Reports(const Reports&) = delete;
    Reports& operator=(const Reports&) = delete;

    // The strings since the last call.
    std::vector<std::string> Take();

private:
    void* m_listener;
};

} // namespace test
