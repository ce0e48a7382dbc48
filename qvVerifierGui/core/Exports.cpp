// All that the DLL exports.
#include "foundation/errors/qvException.h"
#include "foundation/files/FileSystem.h"
#include "foundation/resources/qvLocaleDefault.h"
#include "platform/host_api/qvIKeltGuiService.h"
#include "qvVerifierGui/core/ControllerList.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/HostModuleState.h"
#include "qvVerifierGui/core/qvDrawLabelsHandler.h"
#include "qvVerifierGui/core/qvVerifierGUIFacade.h"
#include "qvVerifierGui/core/Require.h"

#define QV_PLUGIN_API extern "C" __declspec(dllexport)

namespace
{

constexpr std::uint32_t kCoreVersion = 0x7080001;

// The labels would fail at each report and each click with a format that does not take its values: the plug-in's own
// stands in, and the user is told which.
void ReplaceUnfitLabelFormats(const misc::qvstring& library)
{
    const std::vector<misc::qvstring> unfit = qvDrawLabelsHandler::ReplaceUnfitLibraryFormats();
    if (unfit.empty())
        return;
    misc::qvstring text =
        L"These label formats of " + library +
        L" do not take the values that they are given, and the plug-in uses its own in their place:\n";
    for (const misc::qvstring& line : unfit)
        text += L"\n" + line;
    ShowWarning(text);
}

} // namespace

QV_PLUGIN_API void InitVerifierGUIFacade(const misc::qvstring& resourceLibrary, HWND hostWindow,
                                         std::uint64_t instanceCount)
{
    RequireInstanceCount(instanceCount);
    const ScopedModuleState hostState(Require(GetKeltGuiService(hostWindow)).GetModuleState());
    // Windows would look for a relative name along its search path, beginning with the program's folder, and could
    // load another file than the one found here.
    const misc::qvstring library = misc::GetAbsolutePath(resourceLibrary);
    if (!misc::FileExists(library))
        throw misc::qvException(0, L"Verifier GUI resource .dll file was not found");

    // A library that the texts would not come from has to hold them all the same: the windows come from the latest.
    RequireResourceLibrary(library);
    const bool newTexts = !interact::IsResourceSourceLoaded(interact::ResourceSource::ResourceDll);
    interact::SelectResourceSource(interact::ResourceSource::ResourceDll, library, false);
    InstallLocaleHandler(interact::CreateDefaultLocale());
    if (newTexts)
        ReplaceUnfitLabelFormats(library);
    LoadResourceModule(library);
    qvVerifierGUIFacade::InitVerifierGUI(hostWindow, instanceCount);
}

QV_PLUGIN_API qvQuorvexVerifierGUI* CreateVerifierGUIFacade()
{
    const ScopedHostModuleState hostState;
    return new qvVerifierGUIFacade;
}

QV_PLUGIN_API void FreeVerifierGUIFacade(qvQuorvexVerifierGUI* facade)
{
    const ScopedHostModuleState hostState;
    delete facade;
}

QV_PLUGIN_API void DestroyVerifierGUIFacade()
{
    ShrinkControllerList(0);
}

QV_PLUGIN_API std::uint32_t GetVerifierCoreVersion()
{
    return kCoreVersion;
}
