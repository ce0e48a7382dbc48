#include "platform/windowing/Feedback.h"

#include "platform/windowing/CWinApp.h"
#include "platform/windowing/Drawing.h"
#include "platform/windowing/HandlerErrors.h"

#include <algorithm>

namespace
{

// A word of a box's text takes at most this share of its screen's width, which leaves room for the icon and margins.
constexpr int kWordsPerScreenWidth = 3;
constexpr wchar_t kBlanks[] = L" \t\r\n";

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

int WidestWord(HWND owner)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return Width(monitor.rcWork) / kWordsPerScreenWidth;
}

std::size_t FittingLength(HDC dc, std::wstring_view word, int width)
{
    int fitting = 0;
    SIZE extent{};
    ::GetTextExtentExPointW(dc, word.data(), static_cast<int>(word.size()), width, &fitting, nullptr, &extent);
    return static_cast<std::size_t>(fitting);
}

// Where a word that is too wide breaks: after the last path separator that fits, else between two characters.
std::size_t BreakOf(std::wstring_view word, std::size_t fitting)
{
    for (std::size_t at = fitting; at > 0; --at)
    {
        if (word[at - 1] == L'\\' || word[at - 1] == L'/')
            return at;
    }
    const std::size_t at = std::max<std::size_t>(fitting, 1);
    return IS_HIGH_SURROGATE(word[at - 1]) && at > 1 ? at - 1 : at;
}

void AppendWord(HDC dc, std::wstring_view word, int width, std::wstring& wrapped)
{
    for (std::size_t fitting = FittingLength(dc, word, width); fitting < word.size();
         fitting = FittingLength(dc, word, width))
    {
        const std::size_t end = BreakOf(word, fitting);
        wrapped.append(word.substr(0, end)).push_back(L'\n');
        word.remove_prefix(end);
    }
    wrapped.append(word);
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
    const int width = WidestWord(owner);

    // The box itself breaks lines between words.
    std::wstring wrapped;
    for (std::size_t start = 0; start < text.size();)
    {
        const std::size_t end = std::min(text.find_first_of(kBlanks, start), text.size());
        AppendWord(screen, text.substr(start, end - start), width, wrapped);
        if (end < text.size())
            wrapped.push_back(text[end]);
        start = end + 1;
    }
    return wrapped;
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
