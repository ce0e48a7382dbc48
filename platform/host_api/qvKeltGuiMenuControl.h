#pragma once

// The side of a context menu's opener that the host calls.
class qvKeltGuiMenuControl
{
public:
    // Called once for each qvIKeltGuiService::ShowContextMenu, whether or not an item was chosen.
    virtual void OnContextMenuClosed() = 0;

protected:
    ~qvKeltGuiMenuControl() = default;
};
