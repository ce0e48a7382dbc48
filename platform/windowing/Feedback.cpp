#include "platform/windowing/Feedback.h"

#include "platform/windowing/CWinApp.h"
#include "platform/windowing/Drawing.h"
#include "platform/windowing/HandlerErrors.h"

#include <algorithm>

namespace
{

// A line of a box's text takes at most this share of its screen's width, which leaves room for the icon and margins.
constexpr int kLinesPerScreenWidth = 2;

std::wstring Widened(const CString& text)
{
    std::wstring wide(text.size(), L'\0');
    wide.resize(::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                      static_cast<int>(wide.size())));
    return wide;
}

// The font in which the system's message box shows its text.
GdiObject<HFONT> MessageFont()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return GdiObject<HFONT>(::CreateFontIndirectW(&metrics.lfMessageFont));
}

int WidestLine(HWND owner)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return Width(monitor.rcWork) / kLinesPerScreenWidth;
}

std::size_t FittingLength(HDC dc, std::wstring_view line, int width)
{
    int fitting = 0;
    SIZE extent{};
    ::GetTextExtentExPointW(dc, line.data(), static_cast<int>(line.size()), width, &fitting, nullptr, &extent);
    return static_cast<std::size_t>(fitting);
}

// Where a line that is too wide breaks: at the last blank or after the last path separator that fits, else inside the
// word, between two characters.
std::size_t BreakOf(std::wstring_view line, std::size_t fitting)
{
    for (std::size_t at = fitting; at > 0; --at)
    {
        if (line[at] == L' ' || line[at - 1] == L'\\' || line[at - 1] == L'/')
            return at;
    }
    const std::size_t at = std::max<std::size_t>(fitting, 1);
    return IS_HIGH_SURROGATE(line[at - 1]) && at > 1 ? at - 1 : at;
}

void AppendWrapped(HDC dc, std::wstring_view line, int width, std::wstring& wrapped)
{
    for (std::size_t fitting = FittingLength(dc, line, width); fitting < line.size();
         fitting = FittingLength(dc, line, width))
    {
        const std::size_t end = BreakOf(line, fitting);
        wrapped.append(line.substr(0, end)).push_back(L'\n');
        line.remove_prefix(end);
        // The blank where the line broke goes with the break.
        if (line.starts_with(L' '))
            line.remove_prefix(1);
    }
    wrapped.append(line);
}

} // namespace

HWND DefaultOwner()
{
    if (const HWND active = ::GetActiveWindow())
        return active;
    const CWinApp* app = CWinApp::Running();
    return app && app->GetMainWindow().IsWindow() ? ::GetLastActivePopup(app->GetMainWindow().Handle()) : nullptr;
}

std::wstring WrapForMessageBox(std::wstring_view text, HWND owner)
{
    const ClientDC screen(nullptr);
    const GdiObject<HFONT> font = MessageFont();
    const ScopedSelection selected(screen, font.get());
    const int width = WidestLine(owner);

    std::wstring wrapped;
    for (std::size_t start = 0;;)
    {
        const std::size_t end = text.find(L'\n', start);
        AppendWrapped(screen, text.substr(start, end - start), width, wrapped);
        if (end == text.npos)
            return wrapped;
        wrapped.push_back(L'\n');
        start = end + 1;
    }
}

int ShowMessageBox(const CString& text, UINT flags)
{
    const CWinApp* app = CWinApp::Running();
    const HWND owner = DefaultOwner();
    const std::wstring shown = WrapForMessageBox(Widened(text), owner);
    const std::wstring caption = Widened(app ? app->GetAppName() : CString());
    const ForeignLoopScope loop;
    return ::MessageBoxW(owner, shown.c_str(), caption.c_str(), flags);
}
