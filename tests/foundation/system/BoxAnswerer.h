#pragma once

#include "win32/Win32.h"

#include <string>
#include <vector>

namespace test
{

// Answers this thread's message boxes before they appear, so that they take nobody's focus.
class BoxAnswerer
{
public:
    explicit BoxAnswerer(int answer)
        : m_hook(::SetWindowsHookExA(WH_CALLWNDPROCRET, Hook, nullptr, ::GetCurrentThreadId()))
    {
        s_answer = answer;
        s_boxes.clear();
    }
    ~BoxAnswerer() { ::UnhookWindowsHookEx(m_hook); }

    // Each as "caption|text".
    const std::vector<std::string>& Boxes() const { return s_boxes; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        constexpr int kTextControl = 0xFFFF;
        const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (sent.message == WM_INITDIALOG)
        {
            char caption[100] = "";
            char text[5000] = "";
            ::GetWindowTextA(sent.hwnd, caption, sizeof caption);
            ::GetDlgItemTextA(sent.hwnd, kTextControl, text, sizeof text);
            s_boxes.push_back(std::string(caption) + '|' + text);
            ::EndDialog(sent.hwnd, s_answer);
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline int s_answer;
    static inline std::vector<std::string> s_boxes;
    HHOOK m_hook;
};

} // namespace test
