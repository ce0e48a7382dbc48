#pragma once

#include "platform/windowing/CommandTarget.h"
#include "platform/windowing/ModuleState.h"
#include "platform/windowing/WindowRef.h"

#include <utility>

// The application object. A program calls Run on its own; a DLL holds its own in a LibraryApp.
class QV_WINDOWING_API CWinApp : public CommandTarget
{
public:
    explicit CWinApp(CString appName = {}) : m_appName(std::move(appName)) {}

    // The application whose Run is under way; null when there is none.
    static CWinApp* Running();

    // InitInstance, the message loop until WM_QUIT, ExitInstance. Returns the exit code of WM_QUIT, or 1 when
    // InitInstance refuses or throws; its exception is shown in an error box.
    int Run();

    virtual bool InitInstance() { return true; }
    virtual void ExitInstance() {}

    // For a catch block: the text of the error box. It knows std::exception; anything else is "Unknown error".
    virtual CString DescribeCurrentError() const;

    const CString& GetAppName() const { return m_appName; }
    WindowRef GetMainWindow() const { return m_mainWindow; }

protected:
    // The caption of message boxes.
    CString m_appName;
    // The name that the application's settings go by.
    CString m_profileName;
    // Owns boxes and modal dialogs while no window is active. It posts WM_QUIT itself when it is destroyed.
    WindowRef m_mainWindow;
};

// The application object of a DLL, as one static object: it is initialised when the DLL is loaded and ended when it is
// unloaded, each under the DLL's own module state.
template <class App>
class LibraryApp
{
public:
    LibraryApp()
    {
        const ScopedModuleState scope(&m_state);
        m_initialised = static_cast<CWinApp&>(m_app).InitInstance();
    }

    ~LibraryApp()
    {
        const ScopedModuleState scope(&m_state);
        if (m_initialised)
            static_cast<CWinApp&>(m_app).ExitInstance();
    }

    App& Get() { return m_app; }
    ModuleState& GetModuleState() { return m_state; }

private:
    ModuleState m_state{ModuleOf(this)};
    App m_app;
    bool m_initialised = false;
};
