#include "platform/windowing/CWinApp.h"

#include "platform/windowing/HandlerErrors.h"
#include "platform/windowing/MessageLoop.h"

#include <cstdlib>

namespace
{

CWinApp* runningApp = nullptr;

} // namespace

CWinApp* CWinApp::Running()
{
    return runningApp;
}

int CWinApp::Run()
{
    CWinApp* const outer = std::exchange(runningApp, this);
    int exitCode = EXIT_FAILURE;
    try
    {
        if (InitInstance())
        {
            const std::optional<int> quitCode = MessageLoop::RunUntil([] { return false; });
            ExitInstance();
            exitCode = *quitCode;
        }
    }
    catch (...)
    {
        ReportCurrentError();
    }
    runningApp = outer;
    return exitCode;
}

CString CWinApp::DescribeCurrentError() const
{
    try
    {
        throw;
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    catch (...)
    {
        return "Unknown error";
    }
}
