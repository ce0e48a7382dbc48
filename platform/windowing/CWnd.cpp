#include "platform/windowing/CWnd.h"

#include "platform/windowing/HandlerErrors.h"
#include "platform/windowing/MessageMap.h"

#include <commctrl.h>

#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace
{

using Kind = RoutedMessage::Kind;

// A window keeps our procedure to its end, also when its object goes first: a tooltip or anyone else may have
// subclassed it after us.
struct Attachment
{
    CWnd* object;
    WNDPROC original;
    bool wide;
};

// A message whose handling has begun and not ended.
struct Delivery
{
    Attachment attachment;
    HWND handle;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::unordered_map<HWND, Attachment> attachments;
const Delivery* currentDelivery = nullptr;

// The creation that waits for its window.
struct Creation
{
    CWnd* object;
    HHOOK hook = nullptr;
    HWND handle = nullptr;
};

Creation* pendingCreation = nullptr;

void RegisterCommonControls()
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    [[maybe_unused]] static const bool registered = ::InitCommonControlsEx(&controls);
}

} // namespace

const CRuntimeClass CWnd::kRuntimeClass{"CWnd", nullptr};

CWnd::~CWnd()
{
    if (!m_handle)
        return;
    attachments[m_handle].object = nullptr;
    if (m_ownsWindow)
        ::DestroyWindow(m_handle);
}

CWnd* CWnd::FromHandle(HWND handle)
{
    const auto found = attachments.find(handle);
    return found == attachments.end() ? nullptr : found->second.object;
}

std::vector<HWND> CWnd::AttachedWindows()
{
    std::vector<HWND> handles;
    for (const auto& [handle, attachment] : attachments)
        handles.push_back(handle);
    return handles;
}

const char* CWnd::RegisterWindowClass(const char* name, UINT classStyle, HBRUSH background, HICON icon)
{
    WNDCLASSA windowClass{};
    windowClass.style = classStyle | CS_DBLCLKS;
    windowClass.lpfnWndProc = ::DefWindowProcA;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.hIcon = icon;
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    ::RegisterClassA(&windowClass);
    return name;
}

bool CWnd::Create(const char* className, const CString& title, DWORD style, const RECT& rect, WindowRef parent, UINT id,
                  DWORD exStyle)
{
    static const char* const plainClass = RegisterWindowClass("qvWindow", 0, ::GetSysColorBrush(COLOR_BTNFACE));

    CREATESTRUCTA c{.lpCreateParams = nullptr,
                    .hInstance = ::GetModuleHandleA(nullptr),
                    .hMenu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                    .hwndParent = parent.Handle(),
                    .cy = Height(rect),
                    .cx = Width(rect),
                    .y = rect.top,
                    .x = rect.left,
                    .style = static_cast<LONG>(style),
                    .lpszName = title.c_str(),
                    .lpszClass = className ? className : plainClass,
                    .dwExStyle = exStyle};
    return PreCreateWindow(c) && CreateWith([&c] {
               return ::CreateWindowExA(c.dwExStyle, c.lpszClass, c.lpszName, c.style, c.x, c.y, c.cx, c.cy,
                                        c.hwndParent, c.hMenu, c.hInstance, c.lpCreateParams);
           });
}

bool CWnd::CreateWith(const std::function<HWND()>& create)
{
    if (m_handle)
        throw std::logic_error("The object already has a window.");
    RegisterCommonControls();

    // Only a hook gets at a standard control before its WM_CREATE. From here on a handler may delete this object.
    const ErrorTrap trap;
    Creation creation{this, ::SetWindowsHookExA(WH_CBT, OnWindowCreated, nullptr, ::GetCurrentThreadId())};
    if (!creation.hook)
        return false;
    pendingCreation = &creation;
    const HWND handle = create();
    if (std::exchange(pendingCreation, nullptr))
        ::UnhookWindowsHookEx(creation.hook);

    if (trap.Source())
        ::DestroyWindow(creation.handle);
    trap.Rethrow();
    return ::IsWindow(handle);
}

LRESULT CALLBACK CWnd::OnWindowCreated(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    const LRESULT result = ::CallNextHookEx(nullptr, code, wParam, lParam);
    if (code == HCBT_CREATEWND && result == 0 && pendingCreation)
    {
        Creation& creation = *std::exchange(pendingCreation, nullptr);
        ::UnhookWindowsHookEx(creation.hook);
        creation.handle = reinterpret_cast<HWND>(wParam);
        creation.object->SubclassWindow(creation.handle);
        creation.object->m_ownsWindow = true;
    }
    return result;
}

void CWnd::SubclassWindow(WindowRef window)
{
    const HWND handle = window.Handle();
    if (m_handle || !window.IsWindow() || FromHandle(handle))
        throw std::logic_error("Subclassing takes an object without a window and a window without an object.");

    const auto [entry, isNew] = attachments.try_emplace(handle);
    Attachment& attachment = entry->second;
    if (isNew)
    {
        // A control that keeps wide text must go on receiving it wide.
        attachment.wide = ::IsWindowUnicode(handle);
        const auto replace = attachment.wide ? ::SetWindowLongPtrW : ::SetWindowLongPtrA;
        attachment.original =
            reinterpret_cast<WNDPROC>(replace(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Receive)));
    }
    attachment.object = this;
    m_handle = handle;
    m_ownsWindow = false;
}

LRESULT CALLBACK CWnd::Receive(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    const auto found = attachments.find(handle);
    if (found == attachments.end())
        return ::DefWindowProcA(handle, message, wParam, lParam);

    const Delivery delivery{found->second, handle, message, wParam, lParam};
    const Delivery* const outer = std::exchange(currentDelivery, &delivery);
    LRESULT result = 0;
    try
    {
        CWnd* const object = delivery.attachment.object;
        // The window is on its way out, so a destructor that a handler runs must not destroy it again.
        if (object && (message == WM_DESTROY || message == WM_NCDESTROY))
            object->m_ownsWindow = false;
        result = object ? object->WindowProc(message, wParam, lParam) : Default();
    }
    catch (...)
    {
        // Windows repeats WM_PAINT for as long as the window stays unpainted.
        if (message == WM_PAINT)
            ::ValidateRect(handle, nullptr);
        if (message == WM_CREATE)
            result = -1;
        ErrorTrap::ParkCurrentError(handle);
    }
    currentDelivery = outer;

    if (message == WM_NCDESTROY)
    {
        if (CWnd* const survivor = FromHandle(handle))
            survivor->m_handle = nullptr;
        attachments.erase(handle);
    }
    return result;
}

LRESULT CWnd::Default()
{
    const Delivery* const d = currentDelivery;
    if (!d || !attachments.contains(d->handle))
        return 0;
    return CallWindows(d->attachment.wide ? ::CallWindowProcW : ::CallWindowProcA, d->attachment.original, d->handle,
                       d->message, d->wParam, d->lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    RoutedMessage routed{.kind = Kind::Window, .code = message, .wParam = wParam, .lParam = lParam};
    if (GetMessageMap().Dispatch(*this, routed))
        return routed.result;
    if (message == WM_COMMAND && OnCommand(wParam, lParam))
        return 0;
    if (message == WM_NOTIFY && RouteNotification(*reinterpret_cast<NMHDR*>(lParam), routed.result))
        return routed.result;
    return Default();
}

bool CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const bool fromAccelerator = lParam == 0 && HIWORD(wParam) == 1;
    return RouteCommand(LOWORD(wParam), fromAccelerator ? 0 : HIWORD(wParam));
}

bool CWnd::RouteNotification(NMHDR& header, LRESULT& result)
{
    RoutedMessage routed{
        .kind = Kind::ReflectedNotification, .code = header.code, .lParam = reinterpret_cast<LPARAM>(&header)};
    CWnd* const sender = FromHandle(header.hwndFrom);
    bool handled = sender && sender->GetMessageMap().Dispatch(*sender, routed);
    if (!handled)
    {
        routed.kind = Kind::Notification;
        routed.id = static_cast<UINT>(header.idFrom);
        handled = OnCmdMsg(routed);
    }
    result = routed.result;
    return handled;
}

bool CWnd::PreCreateWindow(CREATESTRUCTA&)
{
    return true;
}

bool CWnd::PreTranslateMessage(MSG&)
{
    return false;
}
