/*
 * Turns the command line into settings, opens the host window and starts the sample job in one of
 * two ways. Normally a posted command runs the job from the message loop; with a screenshot file,
 * the job runs to its end at once, and the window is saved as a picture and closed. Start-up
 * errors leave InitInstance as exceptions, or go to stderr when a screenshot was asked for.
 */
#include "sample_host/app/HostApp.h"

#include "platform/windowing/MessageLoop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace host
{

namespace
{

constexpr wchar_t kScreenshotOption[] = L"--screenshot";

[[noreturn]] void ThrowUsage()
{
    throw misc::qvException(0, L"Usage: qvSampleHost [--instances 1..9] [--settings FOLDER] [--screenshot FILE.bmp]");
}

misc::qvstring DefaultSettingsFolder()
{
    const wchar_t* applicationData = ::_wgetenv(L"APPDATA");
    return misc::qvstring(applicationData ? applicationData : L".") + L"\\qvSampleHost";
}

} // namespace

CommandLine CommandLine::Parse(const std::vector<std::wstring>& arguments)
{
    // Options come as pairs of name and value, so an odd count cannot be valid. When an option is
    // repeated, its last value wins.
    if (arguments.size() % 2 != 0)
        ThrowUsage();

    CommandLine commandLine{.settingsFolder = DefaultSettingsFolder(), .screenshot = {}};
    for (std::size_t i = 0; i < arguments.size(); i += 2)
    {
        const std::wstring& option = arguments[i];
        const std::wstring& value = arguments[i + 1];
        // Just one digit passes: "3" gives L'3' - L'0' = 3, while "0" and "10" end in the usage
        // text.
        if (option == L"--instances" && value.size() == 1 && value[0] >= L'1' && value[0] <= L'9')
            commandLine.instances = value[0] - L'0';
        else if (option == L"--settings" && !value.empty())
            commandLine.settingsFolder = value;
        else if (option == kScreenshotOption && !value.empty())
            commandLine.screenshot = value;
        else
            ThrowUsage();
    }
    return commandLine;
}

HostApp::HostApp(std::vector<std::wstring> arguments) : CWinApp(HostWindow::kTitle), m_arguments(std::move(arguments))
{
}

bool HostApp::InitInstance()
{
    try
    {
        const CommandLine commandLine = CommandLine::Parse(m_arguments);
        Open(commandLine);
        // From the message loop, an error of the run leaves the window open.
        if (commandLine.screenshot.IsEmpty())
            m_window->PostMessage(WM_COMMAND, kCmdRunToEnd);
        else
            SaveScreenshot(commandLine.screenshot);
        return true;
    }
    catch (...)
    {
        // A script is waiting, not a user who could close a box.
        if (std::ranges::find(m_arguments, kScreenshotOption) == m_arguments.end())
            throw;
        // The test above looks at the raw arguments, since parsing them may be what failed.
        std::fprintf(stderr, "%s\n", DescribeCurrentError().c_str());
        return false;
    }
}

CString HostApp::DescribeCurrentError() const
{
    try
    {
        // Rethrows the exception being handled to find its type, so a call is valid only while one
        // is being handled; otherwise the program would terminate.
        throw;
    }
    catch (const misc::qvException& error)
    {
        return error.FullText().ToAnsi();
    }
    catch (...)
    {
        return CWinApp::DescribeCurrentError();
    }
}

void HostApp::Open(const CommandLine& commandLine)
{
    m_window = std::make_unique<HostWindow>(commandLine.settingsFolder, commandLine.instances);
    m_window->Open();
    m_mainWindow = m_window->Handle();
}

void HostApp::SaveScreenshot(const misc::qvstring& file)
{
    m_window->GetRun().RunToEnd();
    MessageLoop::PumpPending();
    m_window->Photograph()->Save(file);
    m_window->Close();
}

} // namespace host
