/*
 * Looks up the GUI's texts through one shared locale handler, shows message boxes through the same
 * handler, and holds the resource module that windows are loaded from. Lookups come in two kinds:
 * GetGUIText lets an error through, while the fallback functions catch it and build a text from
 * the number. The handler is made on first use unless one was installed before, whereas the module
 * has to be loaded explicitly.
 */
#include "qvVerifierGui/core/GuiTexts.h"

#include "foundation/resources/qvLocaleDefault.h"
#include "foundation/resources/qvResourceDll.h"
#include "foundation/resources/qvResourceModule.h"
#include "foundation/text/Conversions.h"
#include "platform/windowing/Feedback.h"
#include "platform/windowing/WindowRef.h"

namespace
{

misc::qvAutoPointer<interact::qvLocaleIntf> localeHandler;
misc::qvAutoPointer<misc::qvResourceModule> resourceModule;

// Catches whatever the lookup throws, so a caller that is already reporting an error still gets
// something to show.
misc::qvstring GetTextOr(const misc::qvstring& section, unsigned number, const misc::qvstring& beforeNumber)
{
    try
    {
        return GetGUIText(section, number);
    }
    catch (...)
    {
        return beforeNumber + misc::ToString(number);
    }
}

} // namespace

misc::qvstring GetGUIText(const misc::qvstring& section, unsigned number)
{
    return GetLocaleHandler()->GetMessage(section, number);
}

misc::qvstring GetGUIText(TextId text)
{
    return GetGUIText(text.section, text.number);
}

misc::qvstring ResourceTextOrFallback(unsigned number, misc::qvstring section)
{
    return GetTextOr(section, number, section + L" # ");
}

misc::qvstring ResourceTextOrFallback(TextId text)
{
    return ResourceTextOrFallback(text.number, text.section);
}

int ShowGUIMessageBox(const misc::qvstring& text, const misc::qvstring& caption, UINT flags)
{
    // The handler's box grows as wide as the widest word, such as a long path, past the screen's edge.
    const misc::qvstring wrapped = WrapForMessageBox(text.GetWString(), ::GetActiveWindow());
    return GetLocaleHandler()->MessageBox(wrapped, caption, flags);
}

void ShowWarning(const misc::qvstring& text)
{
    ShowGUIMessageBox(text, {}, MB_OK | MB_ICONEXCLAMATION);
}

void ShowErrorMessage(HWND, unsigned number, HWND focus)
{
    // A missing text 7 reads "Error #7". The box is closed before the focus moves, so the user
    // returns to the field in question.
    ShowWarning(GetTextOr(kErrorsSection, number, L"Error #"));
    if (focus)
        WindowRef(focus).SetFocus();
}

misc::qvAutoPointer<interact::qvLocaleIntf> EnsureLocaleHandler()
{
    // Only an empty holder is filled, so an installed handler is never replaced here.
    if (!localeHandler)
        localeHandler = interact::CreateDefaultLocale();
    return localeHandler;
}

misc::qvAutoPointer<interact::qvLocaleIntf> GetLocaleHandler()
{
    return EnsureLocaleHandler();
}

void InstallLocaleHandler(const misc::qvAutoPointer<interact::qvLocaleIntf>& handler)
{
    localeHandler = handler;
}

void RequireResourceLibrary(const misc::qvstring& path)
{
    // Loaded and read apart from the library that the texts come from, which stays as it is.
    const misc::qvResourceDll library(path);
}

void LoadResourceModule(const misc::qvstring& path)
{
    // The new module is built in full before the assignment, so an exception from loading leaves
    // the holder as it was.
    resourceModule = misc::MakeAutoPointer<misc::qvResourceModule>(path);
}

misc::qvAutoPointer<misc::qvResourceModule>& GetResourceModuleHolder()
{
    return resourceModule;
}

// The handle is read once, here: a module loaded later does not change a guard that already
// exists.
qvResourceHandleGuard::qvResourceHandleGuard() : ScopedResourceHandle(GetResourceModuleHolder()->GetHandle()) {}
