#pragma once

#include "platform/host_api/qvQuorvexVerifierGUI.h"

#include <vector>

namespace host
{

// The plug-in library, from its initialisation to its end.
//
// The library itself stays loaded until the program ends: the GUI service keeps callbacks into it that the plug-in
// does not take back.
class PlugIn
{
public:
    // Loads the library and has it build its panes in the window. Throws when it cannot, and leaves no pane then.
    PlugIn(const misc::qvstring& library, const misc::qvstring& resourceLibrary, HWND hostWindow, int instanceCount);
    // Takes down what is left. Errors are lost: call TakeDown to hear of them.
    ~PlugIn();
    PlugIn(const PlugIn&) = delete;
    PlugIn& operator=(const PlugIn&) = delete;

    // Binds the next GUI instance. Its settings are in `name` with the extension "ini".
    qvQuorvexVerifierGUI& Attach(qvQuorvexVerifier& verifier, qvQuorvexView& view, const misc::qvstring& name);

    // Frees the facades, the last first, and destroys the instances. It goes on after an error, and throws the first
    // one at the end.
    void TakeDown();

private:
    decltype(&CreateVerifierGUIFacade) m_create = nullptr;
    decltype(&FreeVerifierGUIFacade) m_free = nullptr;
    decltype(&DestroyVerifierGUIFacade) m_destroy = nullptr;
    std::vector<qvQuorvexVerifierGUI*> m_facades;
};

// The path of a file in the program's folder.
misc::qvstring BesideProgram(const misc::qvstring& name);

} // namespace host
