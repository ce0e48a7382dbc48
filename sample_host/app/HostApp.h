#pragma once

#include "platform/windowing/CWinApp.h"
#include "sample_host/app/HostWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace host
{

// qvSampleHost [--instances N] [--settings FOLDER] [--screenshot FILE.bmp]
struct CommandLine
{
    int instances = 1;
    misc::qvstring settingsFolder; // by default, one in the user's application data
    misc::qvstring screenshot;     // the program saves its window there and ends

    // Throws a misc::qvException that tells the usage.
    static CommandLine Parse(const std::vector<std::wstring>& arguments);
};

class HostApp final : public CWinApp
{
public:
    explicit HostApp(std::vector<std::wstring> arguments);

    bool InitInstance() override;
    CString DescribeCurrentError() const override;

private:
    void Open(const CommandLine& commandLine);
    void SaveScreenshot(const misc::qvstring& file);

    std::vector<std::wstring> m_arguments;
    std::unique_ptr<HostWindow> m_window;
};

} // namespace host
