#pragma once

#include "platform/host_api/qvIKeltDialogHelper.h"
#include "platform/windowing/Controls.h"

#include <functional>

namespace host
{

// The mouse moves the selection of an open drop-down list without a notification. So that such a list of the dialog
// never shows an entry that the dialog has not heard of, the helper reports it on Enter and takes it back on a cancel.
class DialogHelper final : public qvIKeltDialogHelper
{
public:
    // Release hands the helper to `dispose`, which deletes it.
    DialogHelper(WindowRef dialog, std::function<void(DialogHelper*)> dispose);

    BOOL EraseBackground(HDC dc) override;
    HBRUSH CtlColor(HDC dc, HWND control, UINT controlType) override;
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Release() override;

private:
    WindowRef m_dialog;
    std::function<void(DialogHelper*)> m_dispose;
    ComboBoxRef m_openList{nullptr};
    int m_reportedIndex = -1;
};

} // namespace host
