#pragma once

#include "platform/windowing/CDialog.h"
#include "platform/windowing/MessageMap.h"
#include "qvVerifierGui/core/qvVrfMenuControl.h"

// What the dock bars and the list dialogs share: a modeless child dialog that Enter and Escape do not close, and whose
// painting, keys and commands go to a helper of the host first.
class qvVrfPanel : public CDialog, public qvVrfMenuControl
{
public:
    bool PreTranslateMessage(MSG& message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}

    // Called after every change of size, also before OnInitDialog.
    virtual void Relayout(UINT /*sizeType*/, int /*width*/, int /*height*/) {}

    // Creates the window, without a border, from a template of the resource library; throws when it cannot.
    void CreateAsChild(UINT templateId, WindowRef parent);
    // The helper is released when the window is destroyed.
    void SetDialogHelper(qvIKeltDialogHelper* helper) { m_helper = helper; }

    // A derived class that handles these messages itself calls them as well.
    void OnSize(UINT sizeType, int width, int height);
    void OnDestroy();

private:
    HBRUSH OnCtlColor(HDC dc, HWND control, ControlType type);
    bool OnEraseBkgnd(HDC dc);

    qvIKeltDialogHelper* m_helper = nullptr;
};
