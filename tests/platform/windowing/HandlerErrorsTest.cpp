/*
 * Follows an exception thrown in a message handler to the place where it comes out. If the
 * program's own call caused the message, the error leaves that call; if the loop fetched the
 * message, there is no such caller and the error is shown in a box. Scripted runs a test's
 * function ahead of a message, which is how a fault is placed at a chosen point. The later tests
 * mix both cases with message boxes and modal dialogs.
 */
#include "platform/windowing/Feedback.h"
#include "tests/platform/windowing/TestWindows.h"

using namespace test;

namespace
{

void Fail()
{
    throw Fault();
}

class HandlerErrors : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(CreateTopLevel(window)); }

    ModalAnswers user;
    Scripted<CWnd> window;
};

} // namespace

TEST_F(HandlerErrors, ComeOutOfTheCallThatCausedTheMessage)
{
    window.before[WM_SIZE] = Fail;
    // Resizing sends WM_SIZE at once, so the fault arises two handlers deep and passes through
    // Resize and then SendMessage.
    window.before[WM_APP] = [&] { window.Resize(200, 150); };

    EXPECT_THROW(window.SendMessage(WM_APP), Fault);

    // The error was handed over once, so the next call finds nothing left to throw.
    EXPECT_NO_THROW(window.SendMessage(WM_NULL));
    EXPECT_THAT(user.Boxes(), IsEmpty());
}

TEST_F(HandlerErrors, DoNotUnwindThroughWindowsAndTheFirstOneWins)
{
    bool wentOn = false;
    window.before[WM_APP + 1] = Fail;
    // Calls Windows directly, so nothing on this side rethrows when the inner message fails. The
    // handler runs on to its own error, but the outer SendMessage reports the earlier Fault.
    window.before[WM_APP] = [&] {
        ::SendMessageA(window.Handle(), WM_APP + 1, 0, 0);
        wentOn = true;
        throw std::runtime_error("second");
    };

    EXPECT_THROW(window.SendMessage(WM_APP), Fault);
    EXPECT_TRUE(wentOn);
}

TEST_F(HandlerErrors, LeaveNoHalfCreatedWindow)
{
    // These messages arrive before the creating call returns, so the failed window has to be
    // destroyed and its object released before the error goes on.
    for (const UINT message : {WM_NCCREATE, WM_CREATE, WM_SIZE})
    {
        Scripted<CWnd> child;
        child.before[message] = Fail;
        EXPECT_THROW(CreateChild(child, window), Fault) << message;
        EXPECT_EQ(child.Handle(), nullptr) << message;
    }

    Scripted<CDialog> dialog(IDD_FORM, window);
    dialog.before[WM_INITDIALOG] = Fail;
    EXPECT_THROW(dialog.Create(IDD_FORM, window), Fault);
    // Uses the same object again, which works only if the failed Create left no window attached to
    // it.
    EXPECT_THROW(dialog.DoModal(), Fault);
    EXPECT_EQ(dialog.Handle(), nullptr);
}

TEST_F(HandlerErrors, OfTheLoopAreShownAndTheLoopGoesOn)
{
    window.before[WM_APP] = [] { throw std::runtime_error("Broken tool"); };
    window.PostMessage(WM_APP);
    MessageLoop::PumpPending();

    // A window that cannot paint must not be asked for ever.
    window.before[WM_PAINT] = Fail;
    window.Invalidate();
    MessageLoop::PumpPending();
    window.before.clear();

    // A standard exception is shown with its own text, a Fault as "Unknown error". Further boxes
    // are allowed for, as painting may fail more than once.
    EXPECT_THAT(user.BoxTexts(), testing::IsSupersetOf({"Broken tool", "Unknown error"}));
}

TEST_F(HandlerErrors, DuringAMessageBoxAreNotItsCallersAndDoNotPileUp)
{
    // Both posted messages fail while the box is up, but only one further box appears. The handler
    // that opened the box sees none of this, so SendMessage does not throw.
    window.before[WM_APP + 1] = Fail;
    window.before[WM_APP] = [&] {
        window.PostMessage(WM_APP + 1);
        window.PostMessage(WM_APP + 1);
        ShowMessageBox("Note");
    };

    EXPECT_NO_THROW(window.SendMessage(WM_APP));
    EXPECT_THAT(user.BoxTexts(), testing::UnorderedElementsAre("Note", "Unknown error"));
}

TEST_F(HandlerErrors, OfAModalDialogCloseItAndComeOutOfDoModal)
{
    Scripted<CDialog> dialog(IDD_FORM, window);
    dialog.before[WM_APP] = Fail;
    user.OnNextDialog([](WindowRef shown) { shown.PostMessage(WM_APP); });

    EXPECT_THROW(dialog.DoModal(), Fault);

    EXPECT_EQ(dialog.Handle(), nullptr);
    EXPECT_TRUE(window.IsWindowEnabled());
    EXPECT_THAT(user.Boxes(), IsEmpty());
}

TEST_F(HandlerErrors, OfOtherWindowsLeaveAModalDialogOpen)
{
    window.before[WM_APP] = Fail;
    // The owner is disabled while the dialog is up, but posted messages still reach it. Its error
    // belongs to the loop and not to the dialog, so DoModal ends in the ordinary way.
    user.OnNextDialog([&](HWND) { window.PostMessage(WM_APP); });

    EXPECT_EQ(CDialog(IDD_FORM, window).DoModal(), IDCANCEL);
    EXPECT_THAT(user.BoxTexts(), ElementsAre("Unknown error"));
}
