// Paths that the ANSI code page cannot hold, with the real DLL in the sample host.
#include "foundation/files/IniFile.h"
#include "tests/end_to_end/HostTest.h"

#include <functional>

namespace test
{
namespace
{

using namespace host;
using testing::ElementsAre;

// Full-width letters, which the code page would turn into the ASCII "full".
constexpr wchar_t kLookAlike[] = L"\uFF46\uFF55\uFF4C\uFF4C";
// Letters that the code page holds, and some that it does not.
constexpr wchar_t kMixedFolder[] = L"Ordner \u00E9 \u00FC \u00DF \u6F22\u5B57 x";
constexpr wchar_t kSection[] = L"verifier";
constexpr wchar_t kToolChangeFile[] = L"toolChangeFileName";

class WholePaths : public HostTest
{
protected:
    // Opens the dialog of the command, runs the script in it and presses OK.
    void InDialog(UINT command, const ModalAnswers::Script& script)
    {
        user.OnNextDialog([&](HWND dialog) {
            script(dialog);
            ClickButton(dialog, IDOK);
        });
        ASSERT_TRUE(Options().Press(command));
    }

    // Ticks the saving at each tool change in Parameters, where the script enters a path in a folder of full-width
    // letters, and runs the job: the files come there, and none beside the ASCII folder that the code page makes of it.
    void SavesAtEachToolChangeInTheLookAlike(
        const std::function<void(HWND dialog, const std::filesystem::path& steps)>& enterPath)
    {
        folder.Write("full/keep.txt", "");
        const std::filesystem::path steps = folder / kLookAlike;
        std::filesystem::create_directory(steps);
        Open();

        InDialog(ID_PARAMETERS, [&](HWND dialog) {
            ClickButton(dialog, IDC_SAVE_AT_TOOL_CHANGE);
            enterPath(dialog, steps);
        });

        Command(kCmdRunToEnd);
        EXPECT_THAT(FileNames(steps), ElementsAre("tc0.stl", "tc1.stl", "tc2.stl"));
        EXPECT_THAT(FileNames(folder / "full"), ElementsAre("keep.txt"));
    }

    std::wstring JobSettings() const { return (folder / "job.ini").wstring(); }

    static std::vector<std::string> FileNames(const std::filesystem::path& steps)
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(steps))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(WholePaths, TheSaveDialogWritesTheFileTypedAndNotItsLookAlike)
{
    const std::filesystem::path victim = folder.Write("full/victim.stl", "old");
    const std::filesystem::path typed = folder / kLookAlike / "victim.stl";
    std::filesystem::create_directory(typed.parent_path());
    Open();

    InDialog(ID_SAVE_STOCK, [&](HWND dialog) { TypeFileName(dialog, typed.wstring()); });

    EXPECT_TRUE(ReadBytes(victim) == "old") << "The look-alike was replaced.";
    EXPECT_TRUE(ReadBytes(typed).starts_with("Stock of qvSampleHost"));
}

TEST_F(WholePaths, AStoredPathThatParametersLeavesUntouchedIsSavedToAndKept)
{
    const std::filesystem::path steps = folder / kMixedFolder;
    std::filesystem::create_directory(steps);
    const std::wstring stored = (steps / "tc.stl").wstring();
    misc::WriteIniString(kSection, L"saveAtToolChange", L"1", JobSettings());
    misc::WriteIniString(kSection, kToolChangeFile, stored, JobSettings());
    Open();

    InDialog(ID_PARAMETERS, [&](HWND dialog) { EXPECT_EQ(WideTextOf(dialog, IDC_TOOL_CHANGE_PATH), stored); });

    Command(kCmdRunToEnd);
    EXPECT_THAT(FileNames(steps), ElementsAre("tc0.stl", "tc1.stl", "tc2.stl"));
    Close();
    EXPECT_EQ(misc::ReadIniString(kSection, kToolChangeFile, {}, JobSettings(), MAX_PATH).GetWString(), stored);
}

TEST_F(WholePaths, APathChosenInParametersIsTheOneSavedTo)
{
    SavesAtEachToolChangeInTheLookAlike([&](HWND dialog, const std::filesystem::path& steps) {
        user.OnNextDialog([&](HWND fileDialog) {
            TypeFileName(fileDialog, (steps / "tc").wstring());
            ClickButton(fileDialog, IDOK);
        });
        ClickButton(dialog, IDC_TOOL_CHANGE_BROWSE);
        EXPECT_EQ(WideTextOf(dialog, IDC_TOOL_CHANGE_PATH), (steps / "tc.stl").wstring());
    });
}

TEST_F(WholePaths, APathTypedInParametersIsTheOneSavedTo)
{
    SavesAtEachToolChangeInTheLookAlike([](HWND dialog, const std::filesystem::path& steps) {
        TypeKeys(dialog, IDC_TOOL_CHANGE_PATH, (steps / "tc.stl").wstring());
    });
}

// The host's settings, the plug-in's ini file, which it names after the attach name, and the textures beside the
// machine file.
TEST_F(WholePaths, AFolderOutsideTheCodePageHoldsTheSettingsAndTheTextures)
{
    const std::filesystem::path settings = folder / kMixedFolder;
    const std::wstring path = (settings / "tc.stl").wstring();
    const auto openThere = [&] {
        Close();
        window = std::make_unique<host::HostWindow>(settings.wstring(), 1);
        window->Open();
    };
    openThere();
    EXPECT_TRUE(Colors().Choose(ColorEntry::Textured));
    InDialog(ID_PARAMETERS, [&](HWND dialog) {
        ClickButton(dialog, IDC_SAVE_AT_TOOL_CHANGE);
        Type(dialog, IDC_TOOL_CHANGE_PATH, path);
    });

    openThere();
    InDialog(ID_PARAMETERS, [&](HWND dialog) {
        EXPECT_TRUE(IsTicked(dialog, IDC_SAVE_AT_TOOL_CHANGE));
        EXPECT_EQ(WideTextOf(dialog, IDC_TOOL_CHANGE_PATH), path);
    });
}

} // namespace
} // namespace test
