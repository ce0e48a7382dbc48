/*
 * Runs real file dialogs against a temporary folder and checks the path that comes back, the
 * handlers that run and the questions asked. ExtendedDialog adds a template with controls of its
 * own and logs its handlers in the order of their calls, while the other tests use CFileDialog as
 * it is. A test first leaves a callback with ModalAnswers, then calls DoModal; the callback types
 * a name and presses OK from inside the dialog.
 */
#include "platform/windowing/CFileDialog.h"
#include "tests/platform/windowing/TestWindows.h"
#include "tests/support/TempFolder.h"

using namespace test;

namespace
{

// Pairs of a label and a pattern, parted by bars and closed by a double bar. Counted from 0, type
// 0 is *.stl and type 1 is *.wp.
constexpr const char* kFilter = "Mesh (*.stl)|*.stl| Stock (*.wp)|*.wp||";

class ExtendedDialog : public CFileDialog
{
public:
    ExtendedDialog() : CFileDialog(false, "*.stl", "stock", OFN_ENABLETEMPLATE, kFilter)
    {
        // A custom template works only with the older style of dialog, so the newer style has to
        // be off before DoModal.
        m_vistaStyle = false;
        SetTemplate(IDD_EXTENSION);
    }

    std::vector<std::wstring> log;
    std::function<bool()> accept = [] { return true; };

protected:
    const MessageMap& GetMessageMap() const override
    {
        static const auto map = MessageMap::Of<ExtendedDialog>(CFileDialog::GetMessageMap(),
                                                               on::Command(IDC_TICK, &ExtendedDialog::OnTick));
        return map;
    }

    bool OnInitDialog() override
    {
        SetDlgItemText(IDC_NAME, "0.01");
        return CFileDialog::OnInitDialog();
    }

    bool OnFileNameOK() override
    {
        // Reads the extension's own field, which shows that its controls still exist when the name
        // is being accepted.
        log.push_back(L"ok " + GetDlgItem(IDC_NAME).GetWideText());
        return accept();
    }

    void OnTypeChange() override { log.push_back(L"type " + GetFileExt()); }

private:
    void OnTick() { log.push_back(L"tick"); }
};

class FileDialog : public testing::Test
{
protected:
    // Wide throughout, so that a name outside the code page reaches the dialog unchanged.
    std::wstring PathOf(const std::wstring& name) const { return (folder / name).wstring(); }

    void Save(HWND dialog, const std::wstring& name) const
    {
        TypeFileName(dialog, PathOf(name));
        ClickButton(dialog, IDOK);
    }

    TempFolder folder;
    ModalAnswers user;
};

} // namespace

TEST_F(FileDialog, TheExtensionsHandlersRunAndTheTypeCompletesTheName)
{
    ExtendedDialog extended;
    user.OnNextDialog([&](HWND dialog) {
        EXPECT_FALSE(::IsChild(extended.Handle(), ::GetFocus())) << "typing must go to the file name";
        ClickButton(dialog, IDC_TICK);
        // Type 1 is chosen last, so "part" becomes part.wp although the dialog was set up with
        // *.stl. The step back to 0 shows that each change is reported.
        for (const int type : {1, 0, 1})
            ChooseFileType(dialog, type);
        Save(dialog, L"part");
    });

    EXPECT_EQ(extended.DoModal(), IDOK);

    EXPECT_THAT(extended.log, ElementsAre(L"tick", L"type wp", L"type stl", L"type wp", L"ok 0.01"));
    EXPECT_EQ(extended.GetPathName(), PathOf(L"part.wp"));
    EXPECT_EQ(extended.GetFileExt(), L"wp");
}

TEST_F(FileDialog, ARefusedNameKeepsItOpen)
{
    ExtendedDialog extended;
    extended.accept = [] { return false; };
    user.OnNextDialog([&](HWND dialog) { Save(dialog, L"part"); });

    // The name was refused, so OK did not end the dialog; otherwise this would be IDOK.
    EXPECT_EQ(extended.DoModal(), IDCANCEL);
    EXPECT_THAT(extended.log, ElementsAre(L"ok 0.01"));
}

TEST_F(FileDialog, AHandlersErrorComesOutOfDoModal)
{
    ExtendedDialog extended;
    // Thrown while Windows is calling the handler. The error has to wait until the dialog is
    // closed and then leave DoModal, without being shown in a box.
    extended.accept = []() -> bool { throw Fault(); };
    user.OnNextDialog([&](HWND dialog) { Save(dialog, L"part"); });

    EXPECT_THROW(extended.DoModal(), Fault);
    EXPECT_THAT(user.Boxes(), IsEmpty());
}

TEST_F(FileDialog, ThePlainOneAsksBeforeOverwritingAndKeepsTheCurrentFolder)
{
    // The name is typed without an extension, so the question about overwriting comes only if
    // "part" is completed to part.stl before the check. It accounts for the single box below.
    folder.Write("part.stl", "");
    const auto current = std::filesystem::current_path();
    CFileDialog plain(false, "*.stl", "stock", OFN_OVERWRITEPROMPT, kFilter);
    user.OnNextDialog([&](HWND dialog) { Save(dialog, L"part"); });

    EXPECT_EQ(plain.DoModal(), IDOK);

    EXPECT_EQ(plain.GetPathName(), PathOf(L"part.stl"));
    EXPECT_EQ(user.Boxes().size(), 1u);
    // Browsing to a file can change the current folder of the whole process, which would break
    // relative paths elsewhere.
    EXPECT_EQ(std::filesystem::current_path(), current);
}

// Beside an ASCII look-alike that the code page would make of it, and where the code page has nothing near.
TEST_F(FileDialog, APathThatTheCodePageCannotHoldComesBackAsTyped)
{
    // The first name below is "full" in full-width letters. A path forced through the code page
    // would land on this file and bring up the question about overwriting.
    folder.Write("full/part.stl", "");
    for (const wchar_t* name : {L"\uFF46\uFF55\uFF4C\uFF4C", L"\u6F22\u5B57 \u00DF"})
    {
        std::filesystem::create_directory(folder / name);
        CFileDialog plain(false, "*.stl", "stock", OFN_OVERWRITEPROMPT, kFilter);
        user.OnNextDialog([&](HWND dialog) { Save(dialog, std::wstring(name) + L"\\part"); });

        EXPECT_EQ(plain.DoModal(), IDOK);

        EXPECT_EQ(plain.GetPathName(), PathOf(std::wstring(name) + L"\\part.stl"));
        EXPECT_EQ(plain.GetFileExt(), L"stl");
    }
    // Nobody was asked about overwriting the look-alike.
    EXPECT_THAT(user.Boxes(), IsEmpty());
}
