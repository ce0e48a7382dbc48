#pragma once

#include "platform/host_api/qvQuorvexVerifierGUI.h"
#include "tests/doubles/ScriptedHost.h"
#include "tests/support/TempFolder.h"

#include <functional>

namespace bench
{

// One GUI instance of the plug-in in the scripted host, attached and ready.
class RunningPlugin
{
public:
    // `prepare` may change the host before the plug-in sees it.
    explicit RunningPlugin(const std::function<void(test::ScriptedHost&)>& prepare)
    {
        prepare(m_host);
        InitVerifierGUIFacade(test::BesideProgram("qvVerifierTexts.dll").wstring(), m_host.frame.Handle(), 1);
        m_gui = CreateVerifierGUIFacade();
        m_gui->AttachVerifier(&m_host.verifier, &m_host.view, 0, L"");
        m_gui->RefreshFromHost();
        m_gui->OnVerifierReady();
    }

    ~RunningPlugin()
    {
        FreeVerifierGUIFacade(m_gui);
        DestroyVerifierGUIFacade();
    }

    test::ScriptedHost& Host() { return m_host; }

private:
    test::TempFolder m_folder;
    test::ScriptedHost m_host{m_folder.Path().wstring()};
    qvQuorvexVerifierGUI* m_gui;
};

} // namespace bench
