#include "platform/windowing/MessageLoop.h"

#include "platform/windowing/CWnd.h"
#include "platform/windowing/HandlerErrors.h"

#include <utility>

namespace
{

bool PreTranslate(MSG& message)
{
    for (WindowRef window = message.hwnd; window.Handle(); window = window.GetParent())
    {
        CWnd* const object = CWnd::FromHandle(window.Handle());
        if (object && object->PreTranslateMessage(message))
            return true;
        if (!(window.GetStyle() & WS_CHILD))
            break;
    }
    return false;
}

// Handles the next message, unless it is WM_QUIT; none when the queue is empty.
std::optional<MSG> PumpOne(WindowRef modal)
{
    const ErrorTrap trap;
    MSG message{};
    // Messages that other threads have sent are handled within this call.
    const bool taken = ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
    try
    {
        if (taken && message.message != WM_QUIT && !PreTranslate(message))
        {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        trap.Rethrow();
    }
    catch (...)
    {
        const HWND source = trap.Source() ? trap.Source() : message.hwnd;
        if (modal.Handle() && (source == modal.Handle() || ::IsChild(modal.Handle(), source)))
            throw;
        ReportCurrentError();
    }
    return taken ? std::optional(message) : std::nullopt;
}

// A lasting fault is shown once: closing its box brings the next idle time, and with it the same fault.
void RunIdleWork(bool& failedBefore)
{
    try
    {
        CallWindows(MessageLoop::UpdateWindows);
        failedBefore = false;
    }
    catch (...)
    {
        if (!std::exchange(failedBefore, true))
            ReportCurrentError();
    }
}

} // namespace

void MessageLoop::PumpPending()
{
    while (const std::optional<MSG> message = PumpOne({}))
    {
        if (message->message == WM_QUIT)
            return ::PostQuitMessage(static_cast<int>(message->wParam));
    }
}

void MessageLoop::UpdateWindows()
{
    // An update may create and destroy windows.
    for (const HWND handle : CWnd::AttachedWindows())
    {
        CWnd* const object = CWnd::FromHandle(handle);
        if (object && object->IsWindowVisible())
            object->OnIdleUpdate();
    }
}

std::optional<int> MessageLoop::RunUntil(const std::function<bool()>& done, WindowRef modal)
{
    bool idleWorkDue = true;
    bool idleWorkFailed = false;
    while (!done())
    {
        if (const std::optional<MSG> message = PumpOne(modal))
        {
            if (message->message == WM_QUIT)
                return static_cast<int>(message->wParam);
            // An update may repaint a button, which must not bring the next update.
            idleWorkDue = idleWorkDue || message->message != WM_PAINT;
        }
        else if (std::exchange(idleWorkDue, false))
            RunIdleWork(idleWorkFailed);
        else if (!done())
            ::MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    return std::nullopt;
}
