#pragma once

#include "platform/host_api/qvIKeltDialogHelper.h"
#include "platform/windowing/WindowRef.h"

#include <functional>

namespace host
{

class DialogHelper final : public qvIKeltDialogHelper
{
public:
    // Release hands the helper to `dispose`, which deletes it.
    DialogHelper(WindowRef dialog, std::function<void(DialogHelper*)> dispose);

    BOOL EraseBackground(HDC dc) override;
    HBRUSH CtlColor(HDC dc, HWND control, UINT controlType) override;
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnCommand(WPARAM, LPARAM) override { return FALSE; }
    void Release() override;

private:
    WindowRef m_dialog;
    std::function<void(DialogHelper*)> m_dispose;
};

} // namespace host
