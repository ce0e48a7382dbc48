// A DLL with an application object and a dialog template of its own.
#include "platform/windowing/CWinApp.h"

namespace
{

class App : public CWinApp
{
public:
    HINSTANCE resourcesAtInit = nullptr;
    bool* exited = nullptr;

    bool InitInstance() override
    {
        resourcesAtInit = ModuleState::Current().GetResourceHandle();
        return true;
    }

    void ExitInstance() override
    {
        if (exited)
            *exited = true;
    }
};

LibraryApp<App> theApp;

} // namespace

extern "C" __declspec(dllexport) ModuleState* Inspect(HINSTANCE* resourcesAtInit, bool* exited)
{
    *resourcesAtInit = theApp.Get().resourcesAtInit;
    theApp.Get().exited = exited;
    return &theApp.GetModuleState();
}
