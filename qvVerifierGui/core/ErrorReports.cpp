/*
 * Runs work under handlers that decide where an error ends: in a message box, in the debugger's
 * output, or back with the caller after the step reached has been logged.
 */
#include "qvVerifierGui/core/ErrorReports.h"

#include "foundation/errors/qvException.h"
#include "foundation/text/Conversions.h"
#include "platform/host_api/qvQuorvexUtils.h"
#include "platform/windowing/Feedback.h"

#include <iostream>

namespace
{

// For a catch block.
misc::qvstring DescribeCurrentError()
{
    try
    {
        // Throws the exception being handled once more to sort it by type, so that each catch
        // (...) can share this code. With no exception in flight, this would end the program.
        throw;
    }
    catch (const misc::qvException& error)
    {
        return error.FullText();
    }
    catch (...)
    {
        return L"Unknown error";
    }
}

} // namespace

void ShowErrorBox(misc::qvstring first, misc::qvstring second)
{
    ShowMessageBox((first + L"\n" + second).ToAnsi(), MB_OK);
}

void CallVerifier(const wchar_t* method, const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (...)
    {
        ShowErrorBox(method, DescribeCurrentError());
    }
}

void RunLoggedSteps(const wchar_t* operation, const std::function<void(unsigned& step)>& work)
{
    // It lives outside the try block and is passed by reference, so the catch block still sees the
    // last value that the work stored.
    unsigned step = 0;
    try
    {
        work(step);
    }
    catch (...)
    {
        if (qvQuorvexUtilsForAutomation::IsAutomationExtraLoggingEnabled())
        {
            std::wcout << L" debuggingStepReached = " << misc::ToString(step) << L", unexpected exception during "
                       << operation << L" call. " << std::flush;
        }
        throw;
    }
}

void RunWithoutThrowing(const wchar_t* operation, const std::function<void()>& work) noexcept
{
    try
    {
        work();
    }
    catch (...)
    {
        ::OutputDebugStringW((operation + (L": " + DescribeCurrentError()) + L"\n").GetCStr());
    }
}
