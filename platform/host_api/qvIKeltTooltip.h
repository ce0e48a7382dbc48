#pragma once

#include "foundation/text/qvstring.h"
#include "win32/Win32.h"

// Shows a tip while the mouse rests on a control.
class qvIKeltTooltip
{
public:
    // Gives the control a tip. A trackbar's tip is its position, whatever the text.
    virtual void AddTool(HWND control, const misc::qvstring& text) = 0;

protected:
    ~qvIKeltTooltip() = default;
};
