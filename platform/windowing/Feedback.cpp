#include "platform/windowing/Feedback.h"

#include "platform/windowing/CWinApp.h"
#include "platform/windowing/HandlerErrors.h"

HWND DefaultOwner()
{
    if (const HWND active = ::GetActiveWindow())
        return active;
    const CWinApp* app = CWinApp::Running();
    return app && app->GetMainWindow().IsWindow() ? ::GetLastActivePopup(app->GetMainWindow().Handle()) : nullptr;
}

int ShowMessageBox(const CString& text, UINT flags)
{
    const CWinApp* app = CWinApp::Running();
    const ForeignLoopScope loop;
    return ::MessageBoxA(DefaultOwner(), text.c_str(), app ? app->GetAppName().c_str() : "", flags);
}
