#pragma once

#include "win32/Win32.h"

// Gives a modeless dialog the host's look and keyboard handling. The dialog asks it first.
class qvIKeltDialogHelper
{
public:
    // Paints the dialog's background; non-zero when it did.
    virtual BOOL EraseBackground(HDC dc) = 0;
    // Sets the colours for a control of the type (CTLCOLOR_...) and returns the brush of its background.
    virtual HBRUSH CtlColor(HDC dc, HWND control, UINT controlType) = 0;
    // Non-zero when it has handled the message, such as Tab between the controls.
    virtual BOOL PreTranslateMessage(MSG* message) = 0;
    // Non-zero when it has handled the command.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) = 0;
    // Ends the helper.
    virtual void Release() = 0;

protected:
    ~qvIKeltDialogHelper() = default;
};
