#pragma once

#include "platform/host_api/qvKeltAnchor.h"
#include "win32/Win32.h"

// Keeps the controls of a dialog fitted to its size.
class qvIKeltResizer
{
public:
    // The control keeps its present distances to the edges that the anchor names.
    virtual void AddControl(HWND control, qvKeltAnchor anchor) = 0;
    // Places the controls for the dialog's new client size.
    virtual void Resize(int width, int height) = 0;

protected:
    ~qvIKeltResizer() = default;
};
