#pragma once

#include "win32/Win32.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace test
{

struct SeenBox
{
    std::string text;
    std::string caption;
    // No other window of the thread could be used while it was open.
    bool modal;
};

// Stands in for the user while it lives, so that nothing modal on this thread waits for one.
//
//     ModalAnswers user;
//     user.OnNextDialog([](HWND dialog) { ClickButton(dialog, IDOK); });
//     panel.OnParameters();
//     EXPECT_THAT(user.BoxTexts(), ElementsAre("Please enter a number."));
//
// Message boxes are recorded and dismissed, also those that a script causes. A dialog is cancelled if it has no script
// or is still open after it. Windows that were open before, and those without an OK button, are left alone.
class ModalAnswers
{
public:
    using Script = std::function<void(HWND dialog)>;

    ModalAnswers();
    // Fails the test when a script has not run.
    ~ModalAnswers();
    ModalAnswers(const ModalAnswers&) = delete;
    ModalAnswers& operator=(const ModalAnswers&) = delete;

    // Scripts run in the order given, each for one dialog that is no message box, once that is showing.
    void OnNextDialog(Script script) { m_scripts.push_back(std::move(script)); }
    // For a dialog that may rightly fail to come up.
    void ForgetScripts() { m_scripts.clear(); }
    // Runs for each message box from now on, while it shows and before it is answered.
    void WhileBoxShows(Script look) { m_boxLook = std::move(look); }

    const std::vector<SeenBox>& Boxes() const { return m_boxes; }
    std::vector<std::string> BoxTexts() const;
    // The texts of the boxes so far, which are then forgotten.
    std::vector<std::string> TakeBoxTexts();

private:
    struct OpenDialog
    {
        HWND handle;
        bool awaitsCancel;
    };

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Look();
    void Answer(HWND dialog);

    ModalAnswers* m_outer;
    UINT_PTR m_timer;
    std::deque<Script> m_scripts;
    Script m_boxLook;
    std::vector<SeenBox> m_boxes;
    // In the order of their opening.
    std::vector<OpenDialog> m_open;
};

// Clicks a push button, check box or radio button of a dialog, and returns when its handlers have. Fails the test when
// the button is missing or disabled.
void ClickButton(HWND dialog, int id);

// Types a name into an open file dialog.
void TypeFileName(HWND fileDialog, const std::string& name);
// Also what the code page cannot hold.
void TypeFileName(HWND fileDialog, const std::wstring& name);

// Puts a WM_CHAR for each character in the thread's queue, as the keyboard does, for the message loop to deliver.
void PostTyping(HWND control, std::wstring_view text);

// Chooses a file type, counted from 0, in an open file dialog of the classic look.
void ChooseFileType(HWND fileDialog, int index);

// The control with the id at any depth below the window, such as one of a file dialog's extension; null when none.
HWND FindControl(HWND window, int id);

} // namespace test
