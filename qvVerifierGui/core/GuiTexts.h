// The plug-in's texts and message boxes, which all pass through one handler, and the module that its windows are
// loaded from.
#pragma once

#include "foundation/resources/qvLocaleIntf.h"
#include "foundation/system/qvAutoPointer.h"
#include "foundation/text/qvstring.h"
#include "platform/windowing/ModuleState.h"
#include "qvVerifierGui/resources/TextIds.h"
#include "win32/Win32.h"

namespace misc
{
class qvResourceModule;
}

// A missing text is an error.
misc::qvstring GetGUIText(const misc::qvstring& section, unsigned number);
misc::qvstring GetGUIText(TextId text);

// Never fails: a missing text reads "ToolTips # 23".
misc::qvstring ResourceTextOrFallback(unsigned number, misc::qvstring section);
misc::qvstring ResourceTextOrFallback(TextId text);

// Returns the id of the button that was pressed. A word too wide for the screen is broken, as ShowMessageBox does.
int ShowGUIMessageBox(const misc::qvstring& text, const misc::qvstring& caption, UINT flags);

// A box without a caption, with the exclamation icon and an OK button.
void ShowWarning(const misc::qvstring& text);

// Warns with that text of kErrorsSection, or with its number when it is missing, then focuses the window if one is
// given.
void ShowErrorMessage(HWND owner, unsigned number, HWND focus);

// Both make a default handler when none is installed.
misc::qvAutoPointer<interact::qvLocaleIntf> EnsureLocaleHandler();
misc::qvAutoPointer<interact::qvLocaleIntf> GetLocaleHandler();
void InstallLocaleHandler(const misc::qvAutoPointer<interact::qvLocaleIntf>& handler);

// Throws, and changes nothing, unless the file is a library with a message map of texts: misc::qvException 3601 for a
// file that cannot be loaded, 3605 for one without a map, the map's own error for one that cannot be read.
void RequireResourceLibrary(const misc::qvstring& path);

// When the library cannot be loaded, the module held so far stays.
void LoadResourceModule(const misc::qvstring& path);
misc::qvAutoPointer<misc::qvResourceModule>& GetResourceModuleHolder();

// While it lives, templates, menus and images come from the resource library. Throws when none is loaded.
class qvResourceHandleGuard : ScopedResourceHandle
{
public:
    qvResourceHandleGuard();
};
