#pragma once

#include "platform/host_api/qvIKeltDockPane.h"
#include "qvVerifierGui/core/Require.h"
#include "qvVerifierGui/panels/qvVrfPanel.h"

// The base of the three dialogs that fill a dock pane of the host.
class qvVrfBar : public qvVrfPanel
{
public:
    // The controller sets the pane before the window is created, and clears it before the window is destroyed.
    void SetPane(qvIKeltDockPane* pane) { m_pane = pane; }

protected:
    qvIKeltDockPane& GetPane() const { return Require(m_pane); }

    void CreateInPane(UINT templateId) { CreateAsChild(templateId, GetPane().GetWindow()); }
    // For OnInitDialog: the bar becomes the pane's content, and takes the helper that the pane hands out.
    void AttachToPane(bool keepHeight) { SetDialogHelper(GetPane().AttachContent(this, keepHeight)); }

private:
    qvIKeltDockPane* m_pane = nullptr;
};
