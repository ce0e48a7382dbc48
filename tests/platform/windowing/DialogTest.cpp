/*
 * Checks how a dialog moves values between its members and its controls, and how its modal loop
 * begins and ends. Form names its fields once in DoDataExchange, and that one list serves both
 * directions: MembersToControls fills the controls, ControlsToMembers reads them back and returns
 * false at a bad field. The Exchange tests use a modeless form, while the Modal tests run DoModal
 * over an owner window and act from a callback given to ModalAnswers beforehand.
 */
#include "tests/platform/windowing/TestWindows.h"

using namespace test;

namespace
{

class Form : public CDialog
{
public:
    explicit Form(WindowRef owner = {}) : CDialog(IDD_FORM, owner) {}

    float width = 2.5f;
    float depth = 1;
    CString name = "stock";
    int ticked = BST_CHECKED;
    int nameChanges = 0;

protected:
    const MessageMap& GetMessageMap() const override
    {
        static const auto map =
            MessageMap::Of<Form>(CDialog::GetMessageMap(), on::Control(EN_CHANGE, IDC_NAME, &Form::OnNameChanged));
        return map;
    }

    void DoDataExchange(DataExchange& exchange) override
    {
        // The order matters: a pass stops at the first bad field, so the fields above it have
        // already been taken and those below it keep their old values.
        exchange.Float(IDC_WIDTH, width);
        // The two limits are themselves allowed, and they appear in the prompt for a number
        // outside them.
        exchange.Float(IDC_DEPTH, depth, 0.0001f, 10000);
        exchange.Text(IDC_NAME, name);
        exchange.Check(IDC_TICK, ticked);
    }

private:
    void OnNameChanged() { ++nameChanges; }
};

class Exchange : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(form.Create(IDD_FORM, {})); }

    ModalAnswers user;
    Form form;
};

class Modal : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(CreateTopLevel(owner)); }

    ModalAnswers user;
    CWnd owner;
};

} // namespace

TEST_F(Exchange, ShowsTheMembersWithoutRaisingCommands)
{
    EXPECT_EQ(form.GetDlgItemText(IDC_NAME), "stock");
    EXPECT_TRUE(form.IsDlgButtonChecked(IDC_TICK));
    // Filling an edit control makes Windows send EN_CHANGE, which must not reach the handler while
    // the form shows its members. A later SetDlgItemText does count, as the next lines check.
    EXPECT_EQ(form.nameChanges, 0);

    form.SetDlgItemText(IDC_NAME, "typed");
    EXPECT_EQ(form.nameChanges, 1);
}

TEST_F(Exchange, AFloatComesBackUnchangedFromItsText)
{
    // The text is the shortest that reads back as the same float: a third needs eight digits,
    // while 0.0001 stays as it is. Negative zero loses its sign in the text, but still compares
    // equal to the 0 that comes back.
    const std::pair<float, const char*> cases[] = {
        {5000, "5000"}, {0.0001f, "0.0001"}, {-0.0f, "0"}, {1 / 3.0f, "0.33333334"}, {-30.5f, "-30.5"}};
    for (const auto& [value, text] : cases)
    {
        form.width = value;
        form.MembersToControls();
        EXPECT_EQ(form.GetDlgItemText(IDC_WIDTH), text);

        // Spoils the member, so that the comparison below can only succeed if the text was really
        // read.
        form.width = 99;
        EXPECT_TRUE(form.ControlsToMembers());
        EXPECT_EQ(form.width, value);
    }
}

TEST_F(Exchange, TakesBlanksASignAnExponentAndTheLimits)
{
    // Both limits of the depth are among the cases, since 1e4 is exactly 10000.
    const std::pair<const char*, float> cases[] = {{" 2 ", 2}, {"+.5", 0.5f}, {"1e4", 10000}, {"0.0001", 0.0001f}};
    for (const auto& [text, value] : cases)
    {
        form.SetDlgItemText(IDC_DEPTH, text);
        EXPECT_TRUE(form.ControlsToMembers()) << text;
        EXPECT_EQ(form.depth, value);
    }
}

TEST_F(Exchange, ABadFieldPromptsAndStopsThePass)
{
    constexpr const char* kNoNumber = "Please enter a number.";
    constexpr const char* kOutOfRange = "Please enter a number from 0.0001 to 10000.";
    // 1e50 is too large for a float, so it counts as no number rather than as one out of range.
    // The same goes for nan, and for 1x because of what follows its digit.
    const std::pair<const char*, const char*> cases[] = {{"", kNoNumber},    {"1x", kNoNumber},
                                                         {"nan", kNoNumber}, {"1e50", kNoNumber},
                                                         {"0", kOutOfRange}, {"10001", kOutOfRange}};
    // Width comes before the bad depth and is taken as 7. Name comes after it, so the pass never
    // gets there and the member stays "stock".
    form.SetDlgItemText(IDC_WIDTH, "7");
    form.SetDlgItemText(IDC_NAME, "typed");
    for (const auto& [text, prompt] : cases)
    {
        // A fresh recorder for each case, so that its list holds the prompt of this case alone.
        const ModalAnswers reader;
        form.SetDlgItemText(IDC_DEPTH, text);
        EXPECT_FALSE(form.ControlsToMembers()) << text;
        EXPECT_THAT(reader.BoxTexts(), ElementsAre(prompt)) << text;
    }
    // Through the code page, a subscript two would be a 2, and a full-width five a 5.
    for (const wchar_t* text : {L"1\u2082", L"\uff15"})
    {
        const ModalAnswers reader;
        form.GetDlgItem(IDC_DEPTH).SetWideText(text);
        EXPECT_FALSE(form.ControlsToMembers());
        EXPECT_THAT(reader.BoxTexts(), ElementsAre(kNoNumber));
    }
    EXPECT_EQ(form.width, 7);
    EXPECT_EQ(form.depth, 1);
    EXPECT_EQ(form.name, "stock");
}

TEST_F(Modal, StaysOpenOnABadFieldAndEndsWithOkOnceItIsMended)
{
    Form form(owner);
    // The callback runs while DoModal is waiting. The first OK meets the text "deep", so the form
    // prompts, puts the focus on the field and stays open. The second attempt is made with the
    // Return key.
    user.OnNextDialog([&](HWND dialog) {
        EXPECT_FALSE(owner.IsWindowEnabled());
        form.SetDlgItemText(IDC_DEPTH, "deep");
        ClickButton(dialog, IDOK);
        EXPECT_TRUE(form.GetDlgItem(IDC_DEPTH).HasFocus());

        form.SetDlgItemText(IDC_DEPTH, "4");
        ClickButton(dialog, IDC_TICK);
        // Posted rather than sent, because the dialog's own loop has to fetch the key to turn it
        // into a press of OK.
        form.GetDlgItem(IDC_DEPTH).PostMessage(WM_KEYDOWN, VK_RETURN);
    });

    EXPECT_EQ(form.DoModal(), IDOK);

    EXPECT_EQ(form.depth, 4);
    EXPECT_EQ(form.ticked, BST_UNCHECKED);
    EXPECT_EQ(user.Boxes().size(), 1u);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(form.Handle(), nullptr);
}

TEST_F(Modal, CancelKeepsTheMembers)
{
    Form form(owner);
    user.OnNextDialog([&](HWND dialog) {
        form.SetDlgItemText(IDC_NAME, "typed");
        ClickButton(dialog, IDCANCEL);
    });

    EXPECT_EQ(form.DoModal(), IDCANCEL);
    EXPECT_EQ(form.name, "stock");
}

TEST_F(Modal, AFieldTakesTypedLettersThatTheCodePageCannotHold)
{
    // Full-width letters, which the code page would turn into their ASCII look-alikes, and letters that it lacks.
    const std::wstring typed = L"\uFF46\uFF55\uFF4C\uFF4C \u6F22\u5B57 \u00DF";
    std::wstring shown;
    user.OnNextDialog([&](HWND dialog) {
        const HWND field = ::GetDlgItem(dialog, IDC_NAME);
        ::SendMessageW(field, EM_SETSEL, 0, -1);
        PostTyping(field, typed);
        // The characters are only posted, so they have to be pumped through before the field is
        // read.
        MessageLoop::PumpPending();
        shown = WindowRef(field).GetWideText();
    });

    Form(owner).DoModal();
    EXPECT_EQ(shown, typed);
}

TEST_F(Modal, EndsWhenItsObjectIsDeleted)
{
    auto form = std::make_unique<Form>(owner);
    // The object goes while its own DoModal is still running, so DoModal may not touch a member
    // once the callback is over. It must still enable the owner again.
    user.OnNextDialog([&](HWND) { form.reset(); });

    EXPECT_EQ(form->DoModal(), IDCANCEL);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST_F(Modal, PassesARequestToQuitOn)
{
    user.OnNextDialog([](HWND) { ::PostQuitMessage(3); });

    EXPECT_EQ(Form(owner).DoModal(), IDCANCEL);

    MessageLoop::PumpPending();
    // The condition never holds, so the loop can end only by the quit message. Getting 3 shows
    // that neither DoModal nor PumpPending swallowed it.
    EXPECT_EQ(MessageLoop::RunUntil([] { return false; }), 3);
}
