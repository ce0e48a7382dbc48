/*
 * Gathers the texts sent to the debugger in one list shared by the whole process, and sets the
 * mode of the global error handler.
 */
#include "tests/opengl/support/Reports.h"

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
    // Listening must not swallow the exception, so the search for a handler goes on as usual.
    return EXCEPTION_CONTINUE_SEARCH;
}

} // namespace

Reports::Reports(ErrorMode mode) : m_listener(::AddVectoredExceptionHandler(TRUE, Listen))
{
    heard.clear();
    VerifierUtil::GetErrorHandler().SetMode(mode);
}

Reports::~Reports()
{
    VerifierUtil::GetErrorHandler().SetMode(ErrorMode::Ignore);
    ::RemoveVectoredExceptionHandler(m_listener);
}

std::vector<std::string> Reports::Take()
{
    // Taking the texts also empties the list, so the next call returns only newer ones.
    return std::exchange(heard, {});
}

} // namespace test
