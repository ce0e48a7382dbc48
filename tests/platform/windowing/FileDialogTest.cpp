#include "platform/windowing/CFileDialog.h"
#include "tests/platform/windowing/TestWindows.h"
#include "tests/support/TempFolder.h"

using namespace test;

namespace
{

constexpr const char* kFilter = "Mesh (*.stl)|*.stl| Stock (*.wp)|*.wp||";

class ExtendedDialog : public CFileDialog
{
public:
    ExtendedDialog() : CFileDialog(false, "*.stl", "stock", OFN_ENABLETEMPLATE, kFilter)
    {
        m_vistaStyle = false;
        SetTemplate(IDD_EXTENSION);
    }

    Log log;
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
        log.push_back("ok " + GetDlgItemText(IDC_NAME));
        return accept();
    }

    void OnTypeChange() override { log.push_back("type " + GetFileExt()); }

private:
    void OnTick() { log.push_back("tick"); }
};

class FileDialog : public testing::Test
{
protected:
    std::string PathOf(const char* name) const { return (folder / name).string(); }

    void Save(HWND dialog, const char* name) const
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
        for (const int type : {1, 0, 1})
            ChooseFileType(dialog, type);
        Save(dialog, "part");
    });

    EXPECT_EQ(extended.DoModal(), IDOK);

    EXPECT_THAT(extended.log, ElementsAre("tick", "type wp", "type stl", "type wp", "ok 0.01"));
    EXPECT_EQ(extended.GetPathName(), PathOf("part.wp"));
    EXPECT_EQ(extended.GetFileExt(), "wp");
}

TEST_F(FileDialog, ARefusedNameKeepsItOpen)
{
    ExtendedDialog extended;
    extended.accept = [] { return false; };
    user.OnNextDialog([&](HWND dialog) { Save(dialog, "part"); });

    EXPECT_EQ(extended.DoModal(), IDCANCEL);
    EXPECT_THAT(extended.log, ElementsAre("ok 0.01"));
}

TEST_F(FileDialog, AHandlersErrorComesOutOfDoModal)
{
    ExtendedDialog extended;
    extended.accept = []() -> bool { throw Fault(); };
    user.OnNextDialog([&](HWND dialog) { Save(dialog, "part"); });

    EXPECT_THROW(extended.DoModal(), Fault);
    EXPECT_THAT(user.Boxes(), IsEmpty());
}

TEST_F(FileDialog, ThePlainOneAsksBeforeOverwritingAndKeepsTheCurrentFolder)
{
    folder.Write("part.stl", "");
    const auto current = std::filesystem::current_path();
    CFileDialog plain(false, "*.stl", "stock", OFN_OVERWRITEPROMPT, kFilter);
    user.OnNextDialog([&](HWND dialog) { Save(dialog, "part"); });

    EXPECT_EQ(plain.DoModal(), IDOK);

    EXPECT_EQ(plain.GetPathName(), PathOf("part.stl"));
    EXPECT_EQ(user.Boxes().size(), 1u);
    EXPECT_EQ(std::filesystem::current_path(), current);
}
