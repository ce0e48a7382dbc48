#pragma once

#include "platform/host_api/qvIKeltGuiService.h"
#include "platform/host_api/qvKeltGuiMenuControl.h"
#include "qvVerifierGui/core/qvControllableVerifierGUI.h"

// Opens context menus through the host, and counts those that are open.
class qvVrfMenuControl : public qvControllableVerifierGUI, public qvKeltGuiMenuControl
{
public:
    // The menu is loaded from the current resource module, and the target gets the command that is chosen.
    virtual bool OpenContextMenu(UINT menuId, CWnd* target, qvKeltMenuTextProvider itemText);
    void OnContextMenuClosed() override { --m_openMenus; }
    bool IsContextMenuOpen() const { return m_openMenus > 0; }

private:
    int m_openMenus = 0;
};
