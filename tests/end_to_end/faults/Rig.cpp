/*
 * Loads a private copy of the plug-in and plays the host's calls on it. Initialise comes first,
 * then Attach and MakeReady for each instance, then Free, and Destroy at the end. The attached
 * instances form a stack, which decides the verifier and view that Attach hands out and the
 * instance that Free releases. The free functions read and write settings and turn exceptions into
 * text.
 */
#include "tests/end_to_end/faults/Rig.h"

#include "foundation/errors/qvException.h"
#include "platform/windowing/ScopeExit.h"
#include "tests/support/Exported.h"

namespace test
{

Rig::Rig() : ScriptedHost(folder.Path().wstring())
{
    folder.Write("wood_cut.bmp", "");
    folder.Write("wood_uncut.bmp", "");
    verifier.partIds = secondVerifier.partIds = {1, 2, 3};
    simulation.partCount = 3;
    // A part can leave only upwards: direction (0, 0, 1) is free, while (1, 0, 0) is not.
    simulation.isFree = [](std::int32_t, const cadcam::qvTPoint3d<float>& direction) { return direction.z > 0.5f; };
}

Rig::~Rig()
{
    // ErrorOf keeps the plug-in's errors from leaving the destructor. The library is unloaded
    // last, since Destroy still calls into it.
    ErrorOf([this] { Destroy(); });
    // The verifiers outlast the DLL, and the plug-in has no way to take a notifier back.
    verifier.qualityNotifier = secondVerifier.qualityNotifier = nullptr;
    ::FreeLibrary(m_plugin);
}

void Rig::Initialise(int instanceCount, const std::filesystem::path& texts)
{
    EXPORTED(m_plugin, InitVerifierGUIFacade)(texts.wstring(), frame.Handle(), instanceCount);
}

void Rig::Attach()
{
    // Asked before the new instance joins the list. It joins before it is attached, so Free can
    // still release it when attaching throws.
    const bool first = m_attached.empty();
    m_attached.emplace_back(EXPORTED(m_plugin, CreateVerifierGUIFacade)())
        ->AttachVerifier(first ? &verifier : &secondVerifier, first ? &view : &secondView, 0, jobFile.wstring());
}

void Rig::MakeReady(int instance)
{
    Gui(instance).RefreshFromHost();
    Gui(instance).OnVerifierReady();
}

void Rig::Free()
{
    qvQuorvexVerifierGUI* const gui = m_attached.back();
    // Leaves the list before it is freed, so a failing call is not repeated and Destroy's
    // recursion comes to an end.
    m_attached.pop_back();
    EXPORTED(m_plugin, FreeVerifierGUIFacade)(gui);
}

void Rig::Destroy()
{
    if (m_attached.empty())
        return EXPORTED(m_plugin, DestroyVerifierGUIFacade)();
    // Frees the latest instance, and then the rest on leaving, even when Free throws. Two
    // instances give Free, Free, and then the facade's own destruction.
    const ScopeExit theRest([this] { Destroy(); });
    Free();
}

std::vector<std::string> Rig::ListLeftovers() const
{
    const std::pair<const char*, bool> things[] = {
        {"notification handler", hostFacade.GetHandlerCount() > 0},
        {"texture descriptor", verifier.textures || secondVerifier.textures},
        {"chunk handler", verifier.chunkHandler || secondVerifier.chunkHandler},
        {"progress handler", verifier.progressHandler || secondVerifier.progressHandler}};
    std::vector<std::string> left;
    for (const auto& [name, isLeft] : things)
    {
        if (isLeft)
            left.push_back(name);
    }
    return left;
}

Settings ReadSettings(const std::filesystem::path& iniFile)
{
    std::wstring lines(1 << 15, L'\0');
    ::GetPrivateProfileSectionW(L"verifier", lines.data(), lines.size(), iniFile.c_str());
    Settings settings;
    // Windows returns the entries one after another, each ended by a null, with an empty one at
    // the end. A missing section gives an empty map.
    for (const wchar_t* next = lines.c_str(); *next; next += std::wcslen(next) + 1)
    {
        const std::string line = misc::qvstring(next).ToUtf8();
        // Splits at the first equals sign, so "a=b=c" gives the key "a" and the value "b=c".
        settings[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    }
    return settings;
}

std::string FormatSettings(const Settings& settings)
{
    std::string text = "[verifier]\r\n";
    for (const auto& [key, value] : settings)
        text += key + "=" + value + "\r\n";
    return text;
}

std::string ErrorOf(const std::function<void()>& action)
{
    try
    {
        action();
        return {};
    }
    catch (const misc::qvException& error)
    {
        return error.FullText().ToUtf8();
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
}

} // namespace test
