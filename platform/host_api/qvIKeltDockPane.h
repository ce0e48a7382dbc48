#pragma once

#include "platform/host_api/qvKeltAnchor.h"
#include "win32/Win32.h"

class CWnd;
class qvIKeltDialogHelper;

// A titled pane at a side of the host's window, filled by one dialog.
class qvIKeltDockPane
{
public:
    // A child of the attached content follows the content's size from now on. It keeps the distances to the edges
    // that it has now, measured against the size that the content had when it was attached (its dialog template's),
    // not the size that the pane has fitted it to since. The plug-in calls this after AttachContent.
    virtual void AddToLayout(HWND child, qvKeltAnchor anchor) = 0;
    // The parent window for the content. Its text is the pane's title.
    virtual HWND GetWindow() = 0;
    // Shows or hides the pane; the other panes make room or take it.
    virtual void Show(bool show) = 0;
    // Whether the pane is switched on, whether or not the host's window is shown.
    virtual bool IsVisible() = 0;
    // Hides a shown pane and shows a hidden one.
    virtual void ToggleVisible() = 0;
    // The content fills the pane from now on, and gets a helper that it must release; null detaches and gives null.
    // With keepHeight the pane scrolls rather than make the content lower than it is now.
    virtual qvIKeltDialogHelper* AttachContent(CWnd* content, bool keepHeight) = 0;
    // Whether the pane belongs to an instance that is in use. Called with true at the instance's first activation
    // (instance 0 during InitVerifierGUIFacade, any other at its first attach), and never with false.
    virtual void SetActive(bool active) = 0;

protected:
    ~qvIKeltDockPane() = default;
};
