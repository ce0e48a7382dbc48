// TODO(panel): the declarations are final, the bodies are not.
#pragma once

#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationEditView.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationList.h"
#include "qvVerifierGui/panels/qvVrfBar.h"
#include "qvVerifierGui/resources/ResourceIds.h"

class qvQuorvexVerificationParams;

// The colorization pane: the list above the edit view.
class qvVrfBarColorization : public qvVrfBar
{
public:
    void Create(int /*instanceIndex*/) { CreateInPane(IDD_COLORIZATION_BAR); }
    void EnableUI(bool /*enable*/, bool /*updateToolbar*/) {}
    void RefreshToolbarTexts() {}

    // Both are null while the bar has no window.
    qvVrfBarColorizationList* GetList() { return &m_list; }
    qvVrfBarColorizationEditView* GetEditView() { return &m_editView; }

    void SyncFromView() {}
    void OnVerifierReady() {}
    void OnTargetOffsetChanged() {}
    void SyncOffsetsFromVerifier() {}
    void OnUnitsChanged(double /*factor*/) {}

    void LoadFromParams(const qvQuorvexVerificationParams&) {}
    void SaveToParams(qvQuorvexVerificationParams&) {}

protected:
    bool OnInitDialog() override
    {
        AttachToPane(false);
        return true;
    }

private:
    qvVrfBarColorizationList m_list;
    qvVrfBarColorizationEditView m_editView;
};
