#include "platform/windowing/CWinApp.h"

namespace
{

// The window library's application object for the DLL. It holds none of the plug-in's state.
class qvVerifierGui : public CWinApp
{
public:
    bool InitInstance() override
    {
        CWinApp::InitInstance();
        m_profileName = "Zerlinth GmbH Dornvale\\qvVerifierGUI.dll";
        return true;
    }
};

LibraryApp<qvVerifierGui> application;

} // namespace
