/*
 * Loads the plug-in library, checks its core version and looks up the functions that create, free
 * and shut down its facades. The constructor initialises the plug-in, Attach then makes a facade
 * for each verifier it is given, and TakeDown frees them and shuts the plug-in down last. The
 * destructor calls TakeDown for whatever is left and swallows its errors.
 */
#include "sample_host/app/PlugIn.h"

#include "foundation/errors/qvException.h"
#include "foundation/files/FileSystem.h"
#include "platform/windowing/ScopeExit.h"

namespace host
{

namespace
{

constexpr std::uint32_t kKnownCoreVersion = 0x7080001;
constexpr DWORD kLongestPath = 32768;

template <class Function>
Function Find(HMODULE library, const char* name)
{
    const FARPROC address = ::GetProcAddress(library, name);
    if (!address)
        throw misc::qvException(0, L"The plug-in has no function " + misc::qvstring(name) + L".");
    return reinterpret_cast<Function>(reinterpret_cast<void*>(address));
}

} // namespace

PlugIn::PlugIn(const misc::qvstring& library, const misc::qvstring& resourceLibrary, HWND hostWindow, int instanceCount)
{
    const HMODULE module = ::LoadLibraryW(library.GetCStr());
    if (!module)
        throw misc::qvException(0, L"The plug-in " + library + L" could not be loaded.");
    if (Find<decltype(&GetVerifierCoreVersion)>(module, "GetVerifierCoreVersion")() != kKnownCoreVersion)
        throw misc::qvException(0, L"The plug-in " + library + L" was made for another version of the host.");

    const auto initialise = Find<decltype(&InitVerifierGUIFacade)>(module, "InitVerifierGUIFacade");
    m_create = Find<decltype(m_create)>(module, "CreateVerifierGUIFacade");
    m_free = Find<decltype(m_free)>(module, "FreeVerifierGUIFacade");
    m_destroy = Find<decltype(m_destroy)>(module, "DestroyVerifierGUIFacade");
    try
    {
        initialise(resourceLibrary, hostWindow, instanceCount);
    }
    catch (...)
    {
        // The destructor does not run after a constructor that throws, so the shutdown is called
        // here.
        m_destroy();
        throw;
    }
}

PlugIn::~PlugIn()
{
    try
    {
        TakeDown();
    }
    catch (...)
    {
    }
}

qvQuorvexVerifierGUI& PlugIn::Attach(qvQuorvexVerifier& verifier, qvQuorvexView& view, const misc::qvstring& name)
{
    // The facade is in the list before it is attached, so its index is the new size minus one, and
    // TakeDown frees it even if attaching fails.
    qvQuorvexVerifierGUI& facade = *m_facades.emplace_back(m_create());
    facade.AttachVerifier(&verifier, &view, m_facades.size() - 1, name);
    return facade;
}

void PlugIn::TakeDown()
{
    if (m_facades.empty())
    {
        // Clearing m_destroy before the call makes a further TakeDown do nothing.
        if (m_destroy)
            std::exchange(m_destroy, nullptr)();
        return;
    }

    qvQuorvexVerifierGUI* const last = m_facades.back();
    m_facades.pop_back();
    // Declared before m_free is called, so that the rest goes even if this one throws. With two
    // facades, 1 is freed, then 0, and then the empty list leads to m_destroy.
    const ScopeExit theRest([this] { TakeDown(); });
    m_free(last);
}

misc::qvstring BesideProgram(const misc::qvstring& name)
{
    std::wstring program(kLongestPath, L'\0');
    program.resize(::GetModuleFileNameW(nullptr, program.data(), kLongestPath));
    return misc::JoinPath(misc::GetParentPath(program), name);
}

} // namespace host
