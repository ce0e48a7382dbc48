/*
 * Answers dialogs from inside the modal calls that block the test: a thread timer ticks in the
 * message loop that the dialog itself runs. A tick first forgets dialogs that are gone, then
 * answers one that is not yet in the list of open ones, and only when there is none cancels the
 * newest that outlived its script. Scripts run within a tick and may open further dialogs, whose
 * loops tick again, so the lists are brought up to date before a script is called. The free
 * functions at the end are what scripts use to act on a dialog.
 */
#include "tests/support/ModalAnswers.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace test
{
namespace
{

// Receives the ticks. Objects may nest, but must be destroyed in reverse order, or this would
// point to a dead one.
ModalAnswers* innermost = nullptr;

BOOL CALLBACK Collect(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

std::vector<HWND> Descendants(HWND parent)
{
    std::vector<HWND> windows;
    ::EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

bool HasClass(HWND window, const char* className)
{
    char name[64] = "";
    ::GetClassNameA(window, name, sizeof name);
    return ::lstrcmpiA(name, className) == 0;
}

std::string TextOf(HWND window)
{
    std::string text(::GetWindowTextLengthA(window), '\0');
    // The length may be an overestimate, so the count actually copied sets the final size. The
    // extra 1 is for the terminator: "Yes" needs 4.
    text.resize(::GetWindowTextA(window, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

// The system's own dialog procedure runs a message box, and no other dialog.
bool IsMessageBox(HWND dialog)
{
    HMODULE module = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<const char*>(::GetWindowLongPtrW(dialog, DWLP_DLGPROC)), &module);
    return module == ::GetModuleHandleA("user32.dll");
}

std::vector<HWND> ThreadWindows()
{
    std::vector<HWND> windows;
    ::EnumThreadWindows(::GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

bool IsModal(HWND box)
{
    return std::ranges::none_of(ThreadWindows(), [box](HWND window) {
        return window != box && ::IsWindowVisible(window) && ::IsWindowEnabled(window);
    });
}

std::vector<HWND> ShowingDialogs()
{
    std::vector<HWND> windows = ThreadWindows();
    // A Yes/No message box has no OK button, so message boxes are let through before that test.
    std::erase_if(windows, [](HWND window) {
        return !::IsWindowVisible(window) || !HasClass(window, "#32770") ||
               !(IsMessageBox(window) || ::GetDlgItem(window, IDOK));
    });
    return windows;
}

std::string BoxText(HWND box)
{
    std::string text;
    for (const HWND child : Descendants(box))
    {
        if (HasClass(child, "Static") && (::GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
            text += TextOf(child);
    }
    return text;
}

// OK or Yes, whichever the box has.
int AgreeingButton(HWND box)
{
    // Without a Yes button GetDlgItem gives null, which is not a visible window, and OK is chosen.
    return ::IsWindowVisible(::GetDlgItem(box, IDYES)) ? IDYES : IDOK;
}

void SendCommand(HWND control, UINT code)
{
    ::SendMessageA(::GetParent(control), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(control), code),
                   reinterpret_cast<LPARAM>(control));
}

} // namespace

ModalAnswers::ModalAnswers()
    : m_outer(std::exchange(innermost, this)), m_timer(::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer))
{
    // Dialogs already showing are entered as known, so Look neither answers nor cancels them.
    for (const HWND dialog : ShowingDialogs())
        m_open.push_back({dialog, false});
}

ModalAnswers::~ModalAnswers()
{
    ::KillTimer(nullptr, m_timer);
    innermost = m_outer;
    EXPECT_TRUE(m_scripts.empty()) << "A dialog that the test waited for never came up.";
}

std::vector<std::string> ModalAnswers::BoxTexts() const
{
    std::vector<std::string> texts;
    for (const SeenBox& box : m_boxes)
        texts.push_back(box.text);
    return texts;
}

std::vector<std::string> ModalAnswers::TakeBoxTexts()
{
    std::vector<std::string> texts = BoxTexts();
    m_boxes.clear();
    return texts;
}

void CALLBACK ModalAnswers::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    // The callback is given no object, hence the global. While objects nest, the outer one's timer
    // also drives the innermost.
    if (innermost)
        innermost->Look();
}

void ModalAnswers::Look()
{
    std::erase_if(m_open, [](const OpenDialog& dialog) { return !::IsWindowVisible(dialog.handle); });
    for (const HWND dialog : ShowingDialogs())
    {
        // One dialog a tick, because answering may open or close others and make this list stale.
        if (std::ranges::find(m_open, dialog, &OpenDialog::handle) == m_open.end())
            return Answer(dialog);
    }

    // A timer comes last in the queue, so all that the script posted has been handled by now.
    if (!m_open.empty() && m_open.back().awaitsCancel && ::IsWindowEnabled(m_open.back().handle))
    {
        // Cleared first, so that a dialog is sent only one cancel even if it takes several ticks
        // to close.
        m_open.back().awaitsCancel = false;
        ::PostMessageA(m_open.back().handle, WM_COMMAND, IDCANCEL, 0);
    }
}

void ModalAnswers::Answer(HWND dialog)
{
    // Entered before any script runs: a tick in a nested message loop would otherwise take this
    // dialog for new and answer it twice.
    m_open.push_back({dialog, false});
    if (IsMessageBox(dialog))
    {
        m_boxes.push_back({BoxText(dialog), TextOf(dialog), IsModal(dialog)});
        if (m_boxLook)
        {
            EXPECT_NO_THROW(m_boxLook(dialog));
        }
        ::PostMessageA(dialog, WM_COMMAND, AgreeingButton(dialog), 0);
        return;
    }

    if (!m_scripts.empty())
    {
        // Taken off the queue before it runs, so a dialog that the script itself opens gets the
        // next script.
        const Script script = std::move(m_scripts.front());
        m_scripts.pop_front();
        EXPECT_NO_THROW(script(dialog));
    }
    // Searched anew, since nested ticks may have erased the entry or moved it in the vector.
    if (const auto open = std::ranges::find(m_open, dialog, &OpenDialog::handle); open != m_open.end())
        open->awaitsCancel = true;
}

void ClickButton(HWND dialog, int id)
{
    const HWND button = FindControl(dialog, id);
    ASSERT_TRUE(::IsWindowEnabled(button)) << "Button " << id << " is missing or disabled.";

    // BM_CLICK would do nothing while the dialog is not the active window.
    const LONG type = ::GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK;
    // BM_SETCHECK does not notify the parent, so the check box goes on to the BN_CLICKED below as
    // well.
    if (type == BS_AUTOCHECKBOX)
        ::SendMessageA(button, BM_SETCHECK, !::SendMessageA(button, BM_GETCHECK, 0, 0), 0);
    // Mouse messages make the button itself clear the others of its group and notify the parent.
    if (type == BS_AUTORADIOBUTTON)
    {
        ::SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        ::SendMessageA(button, WM_LBUTTONUP, 0, 0);
    }
    else
        SendCommand(button, BN_CLICKED);
}

namespace
{

HWND FileNameField(HWND fileDialog)
{
    const HWND comboBox = ::GetDlgItem(fileDialog, cmb13);
    const HWND field = comboBox ? comboBox : ::GetDlgItem(fileDialog, edt1);
    EXPECT_TRUE(field) << "The dialog has no field for a file name.";
    return field;
}

} // namespace

void TypeFileName(HWND fileDialog, const std::string& name)
{
    ::SendMessageA(FileNameField(fileDialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

void TypeFileName(HWND fileDialog, const std::wstring& name)
{
    ::SendMessageW(FileNameField(fileDialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

void PostTyping(HWND control, std::wstring_view text)
{
    for (const wchar_t character : text)
        ::PostMessageW(control, WM_CHAR, character, 0);
}

void ChooseFileType(HWND fileDialog, int index)
{
    const HWND types = ::GetDlgItem(fileDialog, cmb1);
    ASSERT_EQ(::SendMessageA(types, CB_SETCURSEL, index, 0), index);
    // CB_SETCURSEL changes the selection silently; the dialog learns of it only by this
    // notification.
    SendCommand(types, CBN_SELENDOK);
}

HWND FindControl(HWND window, int id)
{
    // GetDlgItem sees direct children only; the search below covers deeper levels, and the first
    // match wins.
    if (const HWND child = ::GetDlgItem(window, id))
        return child;
    const std::vector<HWND> all = Descendants(window);
    const auto found = std::ranges::find(all, id, ::GetDlgCtrlID);
    return found == all.end() ? nullptr : *found;
}

} // namespace test
