#pragma once

#include "sample_host/library/Automation.h"

#include <iostream>
#include <sstream>

namespace test
{

// While it lives, the host's extra logging is on and what the plug-in logs is kept here.
class CapturedStepLog
{
public:
    CapturedStepLog() : m_previous(std::wcout.rdbuf(m_text.rdbuf())) { host::SetAutomationExtraLogging(true); }
    ~CapturedStepLog()
    {
        host::SetAutomationExtraLogging(false);
        std::wcout.rdbuf(m_previous);
    }

    std::wstring Text() const { return m_text.str(); }

    // What an error at that step of the operation adds.
    static std::wstring Line(unsigned step, const std::wstring& operation)
    {
        return L" debuggingStepReached = " + std::to_wstring(step) + L", unexpected exception during " + operation +
               L" call. ";
    }

private:
    std::wostringstream m_text;
    std::wstreambuf* m_previous;
};

} // namespace test
