#pragma once

#include "sample_host/library/Facade.h"
#include "sample_host/widgets/MainFrame.h"
#include "tests/doubles/ScriptedSimulation.h"
#include "tests/doubles/ScriptedVerifier.h"
#include "tests/doubles/ScriptedView.h"

namespace test
{

// The real host window, hidden, and the real facade, around scripted verifiers and views for two GUI instances.
//
// The job has the operations 10, 20 and 30, which use the tools 5, 2 and 5. Its machine file lies in the folder.
struct ScriptedHost
{
    // The host's settings are kept in the folder.
    explicit ScriptedHost(const misc::qvstring& folder);

    // The labels of the view's instance, in the order of their adding.
    const std::vector<host::Label>& Labels(const ScriptedView& owner) const;
    // Their names, such as "gouge_op0tool5"; that of a hidden label stands in parentheses.
    std::vector<std::string> LabelNames(const ScriptedView& owner) const;

    // The first instance's calls and the simulation's.
    CallLog log;
    CallLog secondLog;
    ScriptedSimulation simulation{log};
    host::Facade hostFacade;
    ScriptedVerifier verifier{log};
    ScriptedVerifier secondVerifier{secondLog};
    ScriptedView view{log, &hostFacade, L"Main"};
    ScriptedView secondView{secondLog, &hostFacade, L"Sub"};
    host::MainFrame frame;
    host::GuiService& guiService = frame.GetGuiService();
};

} // namespace test
