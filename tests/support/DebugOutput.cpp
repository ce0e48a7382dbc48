#include "tests/support/DebugOutput.h"

#include "win32/Win32.h"

#include <utility>

namespace test
{
namespace
{

std::vector<std::string> heard;

// Debug output travels as an exception, whose second parameter is the text.
LONG CALLBACK Listen(EXCEPTION_POINTERS* exception)
{
    if (exception->ExceptionRecord->ExceptionCode == static_cast<DWORD>(DBG_PRINTEXCEPTION_C))
        heard.push_back(reinterpret_cast<const char*>(exception->ExceptionRecord->ExceptionInformation[1]));
    return EXCEPTION_CONTINUE_SEARCH;
}

} // namespace

DebugOutput::DebugOutput() : m_listener(::AddVectoredExceptionHandler(TRUE, Listen))
{
    heard.clear();
}

DebugOutput::~DebugOutput()
{
    ::RemoveVectoredExceptionHandler(m_listener);
}

std::vector<std::string> DebugOutput::Take()
{
    return std::exchange(heard, {});
}

} // namespace test
