/*
 * Shows the progress of work that blocks the message loop. The setters store their value in
 * m_state and call Refresh, which copies the whole state to the controls while the window is
 * visible. Begin starts a delay; as no timer runs, a later call to Refresh notices that it is over
 * and shows the dialog. The windows are built at the first showing.
 */
#include "sample_host/widgets/ProgressDialog.h"

#include "platform/windowing/MessageMap.h"
#include "sample_host/widgets/Look.h"

#include <algorithm>
#include <utility>

namespace host
{

const MessageMap& ProgressDialog::GetMessageMap() const
{
    // The close button hides the dialog, so its windows can be used again.
    static const auto map =
        MessageMap::Of<ProgressDialog>(CWnd::GetMessageMap(), on::Message(WM_CLOSE, &ProgressDialog::Finish));
    return map;
}

void ProgressDialog::Begin()
{
    constexpr ULONGLONG kPatienceInMilliseconds = 400;
    m_state = {};
    m_showAt = ::GetTickCount64() + kPatienceInMilliseconds;
}

void ProgressDialog::Show(bool show)
{
    // Must come first: Refresh calls Show when the delay is over, and Show calls Refresh below.
    // With the time still set the two would call each other without end. Hiding cancels a pending
    // show in this way too.
    m_showAt.reset();
    if (show && !IsWindowVisible())
    {
        if (!Handle())
            Build();
        CenterWindow();
    }
    ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
    Refresh();
}

void ProgressDialog::SetRange(int range)
{
    m_state.range = range;
    Refresh();
}

// An unchanged position still goes to Refresh while a show is pending, because that call checks
// the time.
void ProgressDialog::SetPosition(int position)
{
    // Work may report far more often than the bar moves.
    if (std::exchange(m_state.position, position) != position || m_showAt)
        Refresh();
}

void ProgressDialog::SetMessage(const misc::qvstring& message)
{
    m_state.message = message;
    Refresh();
}

void ProgressDialog::SetProgressMode(bool showPercentage)
{
    m_state.showsPercentage = showPercentage;
    Refresh();
}

void ProgressDialog::SetCaption(const misc::qvstring& caption)
{
    m_state.caption = caption;
    Refresh();
}

void ProgressDialog::Refresh()
{
    if (m_showAt && ::GetTickCount64() >= *m_showAt)
        return Show(true);
    if (!IsWindowVisible())
        return;

    // Position 50 in a range of 200 gives 25. A range of 0 or less counts as 0 percent, and a
    // position beyond the range stops at 100.
    const int percent = m_state.range > 0 ? std::clamp(::MulDiv(m_state.position, 100, m_state.range), 0, 100) : 0;
    SendWide(*this, WM_SETTEXT, 0, m_state.caption.IsEmpty() ? L"Progress" : m_state.caption.GetCStr());
    SendWide(m_messageLine, WM_SETTEXT, 0, m_state.message.GetCStr());
    m_percentage.SetWindowText(m_state.showsPercentage ? FormatCString("%d %%", percent) : "");
    m_bar.SendMessage(PBM_SETPOS, percent);

    // The work keeps the message loop from running. A look into the queue lets the painting reach the screen.
    RedrawWindow(RDW_UPDATENOW | RDW_ALLCHILDREN);
    MSG waiting{};
    ::PeekMessageA(&waiting, Handle(), WM_PAINT, WM_PAINT, PM_NOREMOVE);
}

void ProgressDialog::Build()
{
    constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_NOACTIVATE;
    // The client area that the places below are made for; the call adds the caption and borders.
    // The corner it yields does not matter, as Show centres the window.
    RECT outline{0, 0, 360, 76};
    ::AdjustWindowRectEx(&outline, kStyle, FALSE, kExStyle);
    Create(nullptr, "", kStyle, outline, m_owner, 0, kExStyle);

    m_messageLine = CreateControl(WC_STATICW, WS_VISIBLE | SS_NOPREFIX | SS_ENDELLIPSIS, *this);
    m_percentage = CreateControl(WC_STATICW, WS_VISIBLE | SS_RIGHT, *this);
    m_bar = CreateControl(PROGRESS_CLASSW, WS_VISIBLE | PBS_SMOOTH, *this);
    Place(m_messageLine, {16, 16, 304, 32});
    Place(m_percentage, {304, 16, 344, 32});
    Place(m_bar, {16, 40, 344, 58});
}

} // namespace host
