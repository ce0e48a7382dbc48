#pragma once

#include <string>
#include <vector>

namespace test
{

// Listens, while it lives, to what the debugger is sent.
class DebugOutput
{
public:
    DebugOutput();
    ~DebugOutput();
    DebugOutput(const DebugOutput&) = delete;
    DebugOutput& operator=(const DebugOutput&) = delete;

    // The strings since the last call.
    std::vector<std::string> Take();

private:
    void* m_listener;
};

} // namespace test
