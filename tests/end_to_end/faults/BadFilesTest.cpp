/*
 * Runs the verifier's host on settings, stock and text files that are damaged, senseless, locked
 * or missing, and checks that it falls back to defaults or tells an error. The settings tests
 * write job.ini, let a session open and close on it, and compare the file that remains with the
 * one left by a first session. The last test works on a Rig instead: it renames keys inside a copy
 * of the text library and looks for the expected message among the errors, boxes and captions.
 */
#include "tests/end_to_end/faults/Rig.h"

#include "tests/end_to_end/HostTest.h"

#include <random>

namespace test
{
namespace
{

using testing::HasSubstr;
using testing::IsEmpty;

class BadSettings : public HostTest
{
protected:
    // Opens the host on the settings that there are, and returns those that it leaves.
    Settings SettingsAfter(const std::function<void()>& work = [] {})
    {
        // Closing is what writes the settings, so the file is read only afterwards. The work runs
        // in between, while the window is open.
        Open();
        work();
        Close();
        return ReadSettings(folder / "job.ini");
    }
};

TEST_F(BadSettings, AFileOfGarbageGivesTheDefaultsAndThenKeepsTheSettings)
{
    const Settings defaults = SettingsAfter();
    // Any map is a superset of an empty one, so without this the checks below would pass even if
    // no defaults had been read.
    ASSERT_THAT(defaults, testing::Contains(testing::Key("accuracy")));
    for (const char* start : {"", "\xFF\xFE", "[verifier]\r\n"})
    {
        std::string garbage = start;
        // The generator keeps its default seed, so the bytes are the same in each run and a
        // failure can be repeated.
        std::mt19937 random;
        while (garbage.size() < 5001)
            garbage += static_cast<char>(random());
        folder.Write("job.ini", garbage);
        folder.Write("host.ini", garbage);
        EXPECT_THAT(SettingsAfter(), testing::IsSupersetOf(defaults)) << start;
    }
}

TEST_F(BadSettings, ValuesWithoutSenseDoNoHarm)
{
    const auto lookAtTheJob = [&] {
        window->GetRun().RunToEnd();
        window->GetView().GetPicture();
        // They would stand in the way of the comparison.
        window->GetView().GetGui()->RemoveAllParts();
        for (const ColorEntry entry : {ColorEntry::Tool, ColorEntry::Deviation, ColorEntry::Length, ColorEntry::Parts,
                                       ColorEntry::GougeExcess, ColorEntry::Textured})
        {
            EXPECT_TRUE(Colors().Choose(entry));
            EXPECT_TRUE(Colors().Press(ID_REFRESH_SCENE));
            window->GetView().GetPicture();
        }
    };
    const Settings defaults = SettingsAfter();
    // 2147483647 is the largest signed 32-bit integer. 3e38 still fits a float, whose limit is
    // about 3.4e38, but twice that does not; 1e39 does not fit at all, and 1e-45 rounds to the
    // smallest float above zero.
    for (const char* value : {"-1", "0", "2147483647", "3e38", "-3e38,3e38,1e-45", "nan,;;max,,,;1e39,-5,7,x;\""})
    {
        SCOPED_TRACE(value);
        Settings spoilt;
        for (const auto& setting : defaults)
            spoilt[setting.first] = value;
        spoilt.erase("saveAtToolChange");
        folder.Write("job.ini", FormatSettings(spoilt));

        const Settings left = SettingsAfter(lookAtTheJob);
        // The other settings may keep what they were given or be corrected; only these three must
        // be back at their defaults. at() throws if a key is gone, which fails the test too.
        for (const char* key : {"accuracy", "displayUnits", "representation"})
            EXPECT_EQ(left.at(key), defaults.at(key)) << key;
    }
}

TEST_F(BadSettings, ANormalOrShiftThatGivesNoFiniteNumbersGivesWayToItsDefault)
{
    const Settings defaults = SettingsAfter();
    // The first three normals cannot be scaled to unit length: 3e38 squared overflows a float,
    // 0,0,0 has length zero and inf is not finite. They give way to 0,1,0 while the shift of -4
    // stays. In the last two rows the normal stays and the shift becomes 0, so each setting falls
    // back on its own.
    const struct
    {
        const char* normal;
        const char* shift;
        cadcam::qvTPoint3d<float> normalSent;
        float shiftSent;
    } planes[] = {
        {"3e+38,3e+38,3e+38", "-4", {0, 1, 0}, -4},
        {"0,0,0", "-4", {0, 1, 0}, -4},
        {"inf,0,0", "-4", {0, 1, 0}, -4},
        {"1,2,3", "-inf", {1, 2, 3}, 0},
        {"1,2,3", "nan", {1, 2, 3}, 0},
    };
    for (const auto& [normal, shift, normalSent, shiftSent] : planes)
    {
        SCOPED_TRACE(normal + std::string(" ") + shift);
        Settings stored = defaults;
        stored["sectionPlaneEnable"] = "1";
        stored["sectionPlaneNormal"] = normal;
        stored["sectionPlaneShift"] = shift;
        folder.Write("job.ini", FormatSettings(stored));

        const Settings left = SettingsAfter([&] {
            cadcam::qvTPoint3d<float> shownNormal;
            float shownShift = 1;
            bool enabled = false;
            window->GetView().GetVerifier().GetSectionPlane(shownNormal, shownShift, enabled);
            EXPECT_EQ(shownNormal, normalSent);
            EXPECT_EQ(shownShift, shiftSent);
            EXPECT_TRUE(enabled);
        });
        // x is 0 in the default normal 0,1,0 and 1 in the kept 1,2,3, so it tells which of the two
        // settings was replaced. The file must hold the replacement as well, not the text that was
        // refused.
        const bool normalKept = normalSent.x != 0;
        EXPECT_EQ(left.at("sectionPlaneNormal"), normalKept ? "1,2,3" : "0,1,0");
        EXPECT_EQ(left.at("sectionPlaneShift"), normalKept ? "0" : "-4");
    }
}

// Permissions do not bind an administrator, so others hold the files open instead.
TEST_F(BadSettings, FilesThatCannotBeWrittenAreReadAndStayAsTheyAre)
{
    std::map<std::filesystem::path, HANDLE> held;
    const std::string content = FormatSettings({{"drawMode", "4"}});
    for (const char* name : {"job.ini", "host.ini", "stock.stl"})
    {
        // Sharing for reading alone lets the host open the files to read, while opening them to
        // write or delete fails as long as the handle is open.
        held[folder / name] = ::CreateFileW(folder.Write(name, content).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                            OPEN_EXISTING, 0, nullptr);
    }

    Open();
    EXPECT_EQ(window->GetView().GetColorizationMode(), ColorizationMode::Length);
    EXPECT_THAT(ErrorOf([&] { window->GetView().GetVerifier().SaveStock((folder / "stock.stl").wstring()); }),
                HasSubstr("stock.stl could not be written"));
    EXPECT_THAT(ErrorOf([&] { window->Close(); }), HasSubstr("The settings could not be written"));
    for (const auto& [file, handle] : held)
    {
        ::CloseHandle(handle);
        EXPECT_EQ(ReadBytes(file), content) << file;
    }
}

TEST_F(BadSettings, AFolderThatTakesNoFilesGivesTheDefaultsAndAnErrorForEachSave)
{
    // Not even root can make a file there.
    const std::filesystem::path readOnly = "Z:\\proc\\sys";
    if (!std::filesystem::is_directory(readOnly))
        GTEST_SKIP() << "No such folder is known on this system.";
    window = std::make_unique<host::HostWindow>(readOnly.wstring(), 1);
    window->Open();
    EXPECT_EQ(window->GetView().GetColorizationMode(), ColorizationMode::OperationNumber);
    EXPECT_FALSE(Colors().Choose(ColorEntry::Textured));

    user.OnNextDialog([&](HWND dialog) {
        ClickButton(dialog, IDC_SAVE_AT_TOOL_CHANGE);
        Type(dialog, IDC_TOOL_CHANGE_PATH, (readOnly / "cut.stl").string());
        ClickButton(dialog, IDOK);
    });
    ASSERT_TRUE(Options().Press(ID_PARAMETERS));
    // The typed name is cut.stl but the file is cut0.stl: a number goes between the stem and the
    // extension. The error must also end the run.
    EXPECT_THAT(ErrorOf([&] { Command(host::kCmdRunToEnd); }), HasSubstr("cut0.stl could not be written"));
    EXPECT_FALSE(window->GetRun().IsRunning());
    EXPECT_THAT(ErrorOf([&] { window->Close(); }), HasSubstr("The settings could not be written"));
}

// A copy of the resource library without the texts whose "section#number#" begins so.
std::filesystem::path WithoutTexts(const TempFolder& folder, const std::string& keyStart)
{
    std::string library = ReadBytes(BesideProgram("qvVerifierTexts.dll"));
    // One letter is overwritten and none removed, so the library keeps its size and the offsets
    // inside it stay right. For VrfLabels#, "#VrfLabels#" becomes "#_rfLabels#", and the search
    // goes on behind the first '#'.
    for (std::size_t at = 0; (at = library.find('#' + keyStart, at)) != std::string::npos;)
        library[++at] = '_';
    return folder.Write("texts.dll", library);
}

// Asks for the texts of every panel, menu and dialog. Returns the errors and the boxes on the way.
std::string VisitAllWindows(Rig& rig)
{
    std::string told;
    // Each action is caught by itself, so one missing text does not keep the later windows from
    // being visited.
    const auto attempt = [&](const std::function<void()>& action) { told += ErrorOf(action); };
    attempt([&] { rig.Attach(); });
    attempt([&] { rig.MakeReady(); });
    for (int entry = 0; entry <= static_cast<int>(ColorEntry::Textured); ++entry)
        attempt([&] { EXPECT_TRUE(rig.Colors().Choose(static_cast<ColorEntry>(entry))); });
    for (int entry = 0; entry <= static_cast<int>(MeasureEntry::None); ++entry)
    {
        attempt([&] { EXPECT_TRUE(rig.Measure().Choose(static_cast<MeasureEntry>(entry))); });
        attempt([&] { rig.Gui().OnPickPoint(40, 30, {1, 2, 3}, 0.25f, 2, 20, 2); });
    }
    attempt([&] { rig.Measure().UseMenu(IDC_POINT_LIST, ID_REMOVE_ALL_POINTS); });
    for (const UINT command : {ID_PARAMETERS, ID_SAVE_STOCK})
        attempt([&] { EXPECT_TRUE(rig.Options().Press(command)); });
    rig.view.comparisonAvailable = false;
    attempt([&] { EXPECT_TRUE(rig.Colors().Choose(ColorEntry::Deviation)); });

    for (const std::string& box : rig.user.TakeBoxTexts())
        told += box;
    return told + rig.guiService.GetCommandTexts(ID_SAVE_STOCK).caption;
}

TEST(MissingTexts, GiveAnErrorOrAStandInAndLeaveNothingBehind)
{
    const struct
    {
        const char* missing;
        bool starts;
        const char* told;
    } cases[] = {{"VerifierDlgs#", false, "from section VerifierDlgs was not found"},
                 {"VerifierDlgs#103#", false, "103 from section VerifierDlgs was not found"},
                 {"VrfLabels#", false, "from section VrfLabels was not found"},
                 {"ToolTips#", false, "21 from section ToolTips was not found"},
                 {"VerifierDlgs#114#", true, "114 from section VerifierDlgs was not found"},
                 {"ColorSchemeAdjustDlg#", true, "Can't load resource file entries for section  ColorSchemeAdjustDlg"},
                 {"VrfProcess#", true, "from section VrfProcess was not found"},
                 {"VrfFileDialog#", true, "from section VrfFileDialog was not found"},
                 {"VrfCommands#", true, "VrfCommands # 3"},
                 {"ErrorMessages#", true, "Error #6"}};
    for (const auto& [missing, starts, told] : cases)
    {
        SCOPED_TRACE(missing);
        // The DLL takes its texts from the first library that it is given, so each case loads it anew.
        Rig rig;
        const std::string refusal = ErrorOf([&] { rig.Initialise(1, WithoutTexts(rig.folder, missing)); });
        // Where starts is true, the plug-in comes up without the texts and the gap shows only in
        // use. Where it is false, Initialise itself must refuse, and the windows are not visited.
        EXPECT_EQ(refusal.empty(), starts) << refusal;
        EXPECT_THAT(refusal.empty() ? VisitAllWindows(rig) : refusal, HasSubstr(told));

        // Destroy runs after a refused start too, so whatever Initialise had made before the error
        // must be released as well.
        rig.Destroy();
        EXPECT_THAT(rig.ListLeftovers(), IsEmpty());
        EXPECT_EQ(rig.guiService.CountLiveObjects(), 0u);
    }
}

} // namespace
} // namespace test
