#pragma once

#include "foundation/text/qvstring.h"
#include "win32/Win32.h"

#include <vector>

// The notification code of the WM_COMMAND that a toolbar sends when the user chose an entry of a drop-down.
inline constexpr UINT kToolbarDropDownChosen = 9;

using qvKeltCaptionProvider = misc::qvstring (*)(UINT commandId);

// A row of buttons, named by their commands. A command that the toolbar does not have is ignored. A button becomes a
// drop-down by being given entries, and a check button when its update handler sets a check state.
//
// A click reaches the parent as WM_COMMAND with the button's command and code 0, a choice with the code
// kToolbarDropDownChosen. The update handlers are the parent's: CWnd::FromHandle of the parent, and QueryCommand.
class qvIKeltToolbar
{
public:
    // The toolbar's own window.
    virtual HWND GetWindow() = 0;
    // Shows or hides the button. Enabling is up to its update handler.
    virtual void ShowButton(UINT commandId, bool show) = 0;
    // A check button's state. Inside its command handler it is the state that the click asks for.
    virtual bool IsButtonChecked(UINT commandId) = 0;
    // Gives the button the look of a set from qvIKeltGuiService::RegisterImageSet; an unknown set changes nothing.
    virtual void SetButtonImage(UINT commandId, int imageSet) = 0;
    // Replaces the drop-down's entries. The selected index stays if it still exists, else it becomes 0.
    virtual void SetDropDownItems(UINT commandId, const std::vector<misc::qvstring>& items) = 0;
    // Selects the entry without sending the command; an index that does not exist changes nothing.
    virtual void SelectDropDownIndex(UINT commandId, int index) = 0;
    // The selected entry, or -1 when there are no entries.
    virtual int GetDropDownIndex(UINT commandId) = 0;
    // Takes the buttons' captions from the provider. first is false when the texts are only being refreshed. The
    // provider is code of the plug-in, and the main toolbar's is never taken back: read the captions here, or drop the
    // provider before the plug-in's DLL is unloaded.
    virtual void SetCaptionProvider(qvKeltCaptionProvider provider, bool first) = 0;
    // Runs the buttons' update handlers now, as the host does at idle time.
    virtual void UpdateButtons() = 0;
    // Lays the buttons out after some were shown or hidden.
    virtual void Relayout() = 0;

protected:
    ~qvIKeltToolbar() = default;
};
