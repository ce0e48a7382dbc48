#include "platform/windowing/HandlerErrors.h"

#include "platform/windowing/CWinApp.h"
#include "platform/windowing/Feedback.h"

#include <utility>

namespace
{

ErrorTrap* innermostTrap = nullptr;
bool errorBoxOpen = false;

CString CurrentErrorText()
{
    const CWinApp* app = CWinApp::Running();
    return app ? app->DescribeCurrentError() : CWinApp().DescribeCurrentError();
}

void TraceCurrentError()
{
    ::OutputDebugStringA((CurrentErrorText() + '\n').c_str());
}

} // namespace

ErrorTrap::ErrorTrap() : m_outer(std::exchange(innermostTrap, this)) {}

ErrorTrap::~ErrorTrap()
{
    innermostTrap = m_outer;
}

void ErrorTrap::ParkCurrentError(HWND source) noexcept
{
    if (!innermostTrap)
        ReportCurrentError();
    else if (innermostTrap->m_error)
        TraceCurrentError();
    else
    {
        innermostTrap->m_error = std::current_exception();
        innermostTrap->m_source = source;
    }
}

void ErrorTrap::Rethrow() const
{
    if (m_error)
        std::rethrow_exception(m_error);
}

ForeignLoopScope::ForeignLoopScope() : m_suspended(std::exchange(innermostTrap, nullptr)) {}

ForeignLoopScope::~ForeignLoopScope()
{
    innermostTrap = m_suspended;
}

void ReportCurrentError() noexcept
{
    // A timer whose handler keeps failing would otherwise pile box upon box.
    if (std::exchange(errorBoxOpen, true))
        return TraceCurrentError();
    ShowMessageBox(CurrentErrorText(), MB_OK | MB_ICONERROR);
    errorBoxOpen = false;
}
