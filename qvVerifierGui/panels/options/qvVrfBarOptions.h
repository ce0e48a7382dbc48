// TODO(panel): the declarations are final, the bodies are not.
#pragma once

#include "qvVerifierGui/panels/qvVrfBar.h"
#include "qvVerifierGui/resources/ResourceIds.h"

class qvQuorvexVerificationParams;

// The options pane: accuracy, data model and tool parts, and the commands that save the stock and edit the parameters.
class qvVrfBarOptions : public qvVrfBar
{
public:
    void Create(int /*instanceIndex*/) { CreateInPane(IDD_OPTIONS_BAR); }
    void EnableUI(bool /*enable*/, bool /*updateToolbar*/) {}
    void RefreshToolbarTexts() {}

    void SyncFromView() {}
    void RefreshFromHost() {}
    void OnVerifierReady() {}
    void OnToolChange() {}

    void LoadFromParams(const qvQuorvexVerificationParams&) {}
    void SaveToParams(qvQuorvexVerificationParams&) {}

protected:
    bool OnInitDialog() override
    {
        AttachToPane(true);
        return true;
    }
};
