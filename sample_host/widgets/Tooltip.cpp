/*
 * Answers a tip window's requests for text from a map keyed by control handle, which AddTool fills
 * and WindowProc reads on demand.
 */
#include "sample_host/widgets/Tooltip.h"

#include "sample_host/widgets/Look.h"

#include <array>

namespace host
{

Tooltip::Tooltip(WindowRef dialog)
{
    Create(nullptr, "", WS_CHILD, {}, dialog);
    m_tipWindow = CreateTipWindow(dialog);
}

void Tooltip::AddTool(HWND control, const misc::qvstring& text)
{
    // A second call for the same control replaces its text but adds no second tip.
    if (m_texts.insert_or_assign(control, text.GetWString()).second)
        AddTip(m_tipWindow, control, *this);
}

std::wstring Tooltip::GetTip(HWND control) const
{
    const auto found = m_texts.find(control);
    if (found == m_texts.end())
        return {};
    std::array<wchar_t, 32> className{};
    ::GetClassNameW(control, className.data(), className.size());
    // A slider shows its current position, such as 40, in place of the stored text.
    if (::lstrcmpiW(className.data(), TRACKBAR_CLASSW) == 0)
        return std::to_wstring(WindowRef(control).SendMessage(TBM_GETPOS));
    return found->second;
}

LRESULT Tooltip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFYFORMAT)
        return NFR_UNICODE;
    const auto request = reinterpret_cast<NMTTDISPINFOW*>(lParam);
    if (message != WM_NOTIFY || request->hdr.code != TTN_GETDISPINFOW)
        return CWnd::WindowProc(message, wParam, lParam);
    // The tip reads the text through a pointer after this returns, so the string must live in a
    // member.
    m_shownText = GetTip(reinterpret_cast<HWND>(request->hdr.idFrom));
    request->lpszText = m_shownText.data();
    return 0;
}

} // namespace host
