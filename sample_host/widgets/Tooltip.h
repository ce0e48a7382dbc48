#pragma once

#include "platform/host_api/qvIKeltTooltip.h"
#include "platform/windowing/CWnd.h"

#include <map>

namespace host
{

// Its own window is a hidden child of the dialog, which the tip window asks for the texts.
class Tooltip final : public qvIKeltTooltip, public CWnd
{
public:
    explicit Tooltip(WindowRef dialog);
    ~Tooltip() override { ::DestroyWindow(m_tipWindow.Handle()); }

    void AddTool(HWND control, const misc::qvstring& text) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Empty for a control that was not added.
    std::wstring GetTip(HWND control) const;

    WindowRef m_tipWindow;
    std::map<HWND, std::wstring> m_texts;
    std::wstring m_shownText;
};

} // namespace host
