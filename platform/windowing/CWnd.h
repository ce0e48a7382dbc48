#pragma once

#include "platform/windowing/CommandTarget.h"
#include "platform/windowing/CRuntimeClass.h"
#include "platform/windowing/WindowRef.h"

#include <functional>
#include <vector>

// An object that receives the messages of one window. The whole library serves one thread.
//
// Object and window may end in either order, and a handler may delete its own object. When the window ends first, the
// object is left without a handle. When the object ends first, a window that it created is destroyed and one that it
// subclassed lives on. No handler of the object runs then: call DestroyWindow before if WM_DESTROY has work to do.
class QV_WINDOWING_API CWnd : public CommandTarget, public WindowRef
{
public:
    static const CRuntimeClass kRuntimeClass;
    virtual const CRuntimeClass& GetRuntimeClass() const { return kRuntimeClass; }

    CWnd() = default;
    ~CWnd() override;

    // The window's object; null when it has none.
    static CWnd* FromHandle(HWND handle);

    // Creates the window; false when Windows or a handler refuses. When a handler throws, no window is left.
    // No class name means the library's own: arrow cursor, double clicks, the background of a dialog.
    bool Create(const char* className, const CString& title, DWORD style, const RECT& rect, WindowRef parent,
                UINT id = 0, DWORD exStyle = 0);

    // Takes over the messages of an existing window, which must have no object yet.
    void SubclassWindow(WindowRef window);

    // The message loop offers a posted message to its window and then to each parent. True ends its way: it is not
    // dispatched.
    virtual bool PreTranslateMessage(MSG& message);

    // The message loop calls this on each visible window when it runs out of messages.
    virtual void OnIdleUpdate() {}

    // Registers a window class that has double clicks and the arrow cursor, unless it exists. Returns the name.
    static const char* RegisterWindowClass(const char* name, UINT classStyle, HBRUSH background, HICON icon = nullptr);

protected:
    // May change what Create was given; false refuses the window.
    virtual bool PreCreateWindow(CREATESTRUCTA& creation);

    // Sees every message before the message map does.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Routes WM_COMMAND; true when it was handled.
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);

    // Gives the message that is being handled to the window's own procedure. It needs no object, so it is safe after
    // the handler has deleted its own.
    static LRESULT Default();

    // The handlers that a derived one may build on. Each does the default processing.
    int OnCreate(const CREATESTRUCTA&) { return static_cast<int>(Default()); }
    void OnDestroy() { Default(); }
    void OnPaint() { Default(); }

    // Runs a call that creates a window, and attaches this object to it before its first message.
    bool CreateWith(const std::function<HWND()>& create);

private:
    friend class MessageLoop;

    static std::vector<HWND> AttachedWindows();
    static LRESULT CALLBACK OnWindowCreated(int code, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK Receive(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    bool RouteNotification(NMHDR& header, LRESULT& result);

    bool m_ownsWindow = false;
};
