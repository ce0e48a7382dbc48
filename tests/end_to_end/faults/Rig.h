#pragma once

#include "platform/host_api/qvQuorvexVerifierGUI.h"
#include "tests/doubles/ScriptedHost.h"
#include "tests/driver/Panel.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/TempFolder.h"

#include <map>

namespace test
{

// The keys of one section of an ini file, with their values.
using Settings = std::map<std::string, std::string>;

// Of the first instance.
Settings ReadSettings(const std::filesystem::path& iniFile);
std::string FormatSettings(const Settings& settings);

// Comes before the host among the rig's bases, because the host keeps its files there.
struct RigFolder
{
    TempFolder folder;
};

// The real DLL in a ScriptedHost, with textures beside the machine file and a stock of three parts.
class Rig : public RigFolder, public ScriptedHost
{
public:
    Rig();
    ~Rig();

    // The host's calls, in their order. Attach takes the next instance, and Free the latest.
    void Initialise(int instanceCount = 1, const std::filesystem::path& texts = BesideProgram("qvVerifierTexts.dll"));
    void Attach();
    void MakeReady(int instance = 0);
    void Free();
    void Destroy();

    int CountAttached() const { return static_cast<int>(m_attached.size()); }
    qvQuorvexVerifierGUI& Gui(int instance = 0) const { return *m_attached.at(instance); }

    Panel Options(int instance = 0) const { return {guiService, ID_OPTIONS_PANE, instance}; }
    Panel Colors(int instance = 0) const { return {guiService, ID_COLORIZATION_PANE, instance}; }
    Panel Measure(int instance = 0) const { return {guiService, ID_MEASURE_PANE, instance}; }

    // What the plug-in has left with the host, in words.
    std::vector<std::string> ListLeftovers() const;

    // The plug-in makes "job.ini" of it.
    std::filesystem::path jobFile = folder / "job.nc";
    ModalAnswers user;

private:
    // A copy of the rig's own, which no earlier test has left loaded.
    const HMODULE m_plugin =
        ::LoadLibraryW(folder.Write("plugin.dll", ReadBytes(BesideProgram("qvVerifierGui.dll"))).c_str());
    std::vector<qvQuorvexVerifierGUI*> m_attached;
};

// The message of the error that the action throws; empty when it throws none.
std::string ErrorOf(const std::function<void()>& action);

} // namespace test
