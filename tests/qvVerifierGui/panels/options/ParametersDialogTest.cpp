/*
 * Runs the parameters dialog through scripts that act as its user, then checks what the host, the
 * verification service and the log have received. Open queues a script, gives the command and
 * returns once the dialog has closed, so checks inside a script see the open dialog and those
 * after it see the outcome. Values reach the host on OK, apart from the section plane, which the
 * slider previews at once when the plane is enabled. Settings last from one opening to the next
 * within a test, so several tests open the dialog repeatedly and build on the earlier state.
 */
#include "foundation/errors/qvException.h"
#include "foundation/system/qvMeasurable.h"
#include "platform/windowing/MessageLoop.h"
#include "tests/qvVerifierGui/panels/options/OptionsTest.h"
#include "tests/qvVerifierGui/support/ScriptedTexts.h"

namespace
{

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kNoNumber[] = "Please enter a number.";
constexpr char kZeroNormal[] = "Please do not use a zero length vector.";
constexpr char kLongNormal[] = "Please use a shorter normal vector.";

class ParametersDialogTest : public test::OptionsTest
{
protected:
    void SetUp() override { Start(); }

    // The dialog is cancelled unless the script ends it.
    void Open(test::ModalAnswers::Script script)
    {
        user.OnNextDialog(std::move(script));
        ClickCommand(ID_PARAMETERS);
    }

    static void TypeNormal(HWND dialog, const char* x, const char* y, const char* z)
    {
        Type(dialog, IDC_SECTION_NORMAL_X, x);
        Type(dialog, IDC_SECTION_NORMAL_Y, y);
        Type(dialog, IDC_SECTION_NORMAL_Z, z);
    }

    static void AskForSaving(HWND dialog, const char* path, const char* resolution)
    {
        // The order matters, because each step enables the next: the tick enables the path, an
        // .stl path enables the custom box, and that box enables the resolution. The clicks
        // toggle, so both boxes must be unticked beforehand.
        ClickButton(dialog, IDC_SAVE_AT_TOOL_CHANGE);
        Type(dialog, IDC_TOOL_CHANGE_PATH, path);
        ClickButton(dialog, IDC_TOOL_CHANGE_CUSTOM_RESOLUTION);
        Type(dialog, IDC_TOOL_CHANGE_RESOLUTION, resolution);
    }

    // What the host does at a change of units: it converts its own lengths, then tells the plug-in.
    void ChangeUnits(int units)
    {
        // The factor has to be taken before the next line overwrites the units it converts from.
        // The plug-in is told last, when the lengths of the host are already in the new units.
        const auto factor = static_cast<float>(measures::GetUnitsScaleFactor(hostFacade.GetDisplayUnitSystem(), units));
        hostFacade.SetDisplayUnitSystem(units);
        verification.SetOffsetToTarget(verification.GetOffsetToTarget(0) * factor, 0);
        verification.SetRelativeThreshold(verification.GetRelativeThreshold(0) * factor, 0);
        Gui().SetDisplayUnits(units);
    }

    test::CallLog::Calls SavedAtToolChange()
    {
        // Each call is a tool change of its own and raises the file number. The result holds all
        // saves since the log was last cleared, not just this one.
        Gui().OnToolChange();
        return log.Only({"ExportStl", "SaveStock"});
    }

    host::VerificationService& verification = hostFacade.GetVerificationService();
};

TEST_F(ParametersDialogTest, OkHandsEverythingToTheHostAndTheDialogShowsItAgain)
{
    Open([&](HWND dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_TOOL_CHANGE_RESOLUTION), "0.010000");
        // The blanks behind the name are cut off, as the second opening shows. The zero typed as
        // the threshold below is accepted, so that limit includes zero.
        AskForSaving(dialog, "part.stl  ", "0.5");
        Type(dialog, IDC_TARGET_OFFSET, "0.25");
        Type(dialog, IDC_THRESHOLD, "0");
        ClickButton(dialog, IDC_SHOW_FOR_UNCUT);
        ClickButton(dialog, IDC_SECTION_ENABLE);
        TypeNormal(dialog, "1", "2", "3");
        Type(dialog, IDC_SECTION_SHIFT, "-4");
        ClickButton(dialog, IDOK);
    });

    // The plane goes out before the notice about uncut stock, and the redraw comes last, so the
    // view draws with everything in place.
    EXPECT_THAT(log.Only({"SetSectionPlane", "OnShowForUncutChanged"}),
                ElementsAre("SetSectionPlane({1 2 3}, -4, true)", "OnShowForUncutChanged()"));
    EXPECT_EQ(log.All().back(), "Redraw()");
    EXPECT_EQ(verification.GetOffsetToTarget(0), 0.25f);
    EXPECT_EQ(verification.GetRelativeThreshold(0), 0);
    EXPECT_TRUE(verification.GetShowForUncut(0));
    EXPECT_THAT(SavedAtToolChange(), ElementsAre("ExportStl(part0.stl, 0.5)"));

    Restart();
    Open([&](HWND dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_TOOL_CHANGE_PATH), "part.stl");
        EXPECT_EQ(TextOf(dialog, IDC_TOOL_CHANGE_RESOLUTION), "0.500000");
        EXPECT_EQ(TextOf(dialog, IDC_TARGET_OFFSET), "0.250000");
        EXPECT_EQ(TextOf(dialog, IDC_SECTION_NORMAL_Z), "3");
        for (const int id : {IDC_SAVE_AT_TOOL_CHANGE, IDC_SHOW_FOR_UNCUT, IDC_SECTION_ENABLE})
            EXPECT_TRUE(IsTicked(dialog, id)) << id;
        ClickButton(dialog, IDOK);
    });
    // The second OK confirms a tick that was already set. Only a change of it is reported.
    EXPECT_EQ(log.Count("OnShowForUncutChanged"), 0u);
    EXPECT_THAT(user.BoxTexts(), IsEmpty());
}

TEST_F(ParametersDialogTest, OkInInchesWithNothingEditedKeepsEveryLengthWhole)
{
    // In inches, the first three have more decimals than the fields show.
    const struct
    {
        int id;
        const char* millimetres;
    } fields[] = {
        {IDC_TARGET_OFFSET, "0.050000"},
        {IDC_THRESHOLD, "0.250000"},
        {IDC_TOOL_CHANGE_RESOLUTION, "0.050000"},
        {IDC_SECTION_SHIFT, "-12.7"},
    };
    Open([&](HWND dialog) {
        AskForSaving(dialog, "part.stl", "0.05");
        for (const auto& [id, millimetres] : fields)
            Type(dialog, id, millimetres);
        ClickButton(dialog, IDC_SECTION_ENABLE);
        ClickButton(dialog, IDOK);
    });

    ChangeUnits(measures::kUnitsInch);
    Open([&](HWND dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_TARGET_OFFSET), "0.001969");
        // The box starts unticked at each opening; ticking it edits no number.
        ClickButton(dialog, IDC_TOOL_CHANGE_CUSTOM_RESOLUTION);
        ClickButton(dialog, IDOK);
    });
    ChangeUnits(measures::kUnitsMetric);

    Open([&](HWND dialog) {
        for (const auto& [id, millimetres] : fields)
            EXPECT_EQ(TextOf(dialog, id), millimetres) << id;
    });
    EXPECT_THAT(SavedAtToolChange(), ElementsAre("ExportStl(part0.stl, 0.05)"));
}

TEST_F(ParametersDialogTest, TheSliderLeavesAFieldThatNobodyEditedAsItWasShown)
{
    // More decimals than the field shows, and zeros among those that it shows.
    constexpr float kOffset = 0.2000004f;
    // Moving the slider makes the dialog write its fields anew. That must not count as an edit, or
    // OK would replace the offset with the rounded 0.2.
    verification.SetOffsetToTarget(kOffset, 0);
    Open([&](HWND dialog) {
        Slide(dialog, IDC_SECTION_SLIDER, 50);
        EXPECT_EQ(TextOf(dialog, IDC_TARGET_OFFSET), "0.200000");
        ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(verification.GetOffsetToTarget(0), kOffset);
}

TEST_F(ParametersDialogTest, AnEditedFieldTakesItsTextThoughItReadsAsTheShownOne)
{
    // 0.05 mm in inches: more decimals than the field shows, none of them a trailing zero.
    const auto kWhole =
        static_cast<float>(0.05 * measures::GetUnitsScaleFactor(measures::kUnitsMetric, measures::kUnitsInch));
    constexpr char kShown[] = "0.001969";
    constexpr float kTyped = 0.001969f;
    const struct
    {
        const char* edit;
        std::function<void(HWND, int)> make;
    } edits[] = {
        {"typed again", [&](HWND dialog, int id) { TypeKeys(dialog, id, kShown); }},
        // The slider writes the fields anew: this one then shows the text it was given.
        {"typed longer, then the slider",
         [](HWND dialog, int id) {
             Type(dialog, id, "0.0019690");
             Slide(dialog, IDC_SECTION_SLIDER, 50);
         }},
    };
    for (const auto& [edit, make] : edits)
    {
        for (const int id : {IDC_TARGET_OFFSET, IDC_THRESHOLD})
        {
            // Both lengths are reset for each run, since the previous one has left the typed value
            // in one of them.
            verification.SetOffsetToTarget(kWhole, 0);
            verification.SetRelativeThreshold(kWhole, 0);
            Open([&](HWND dialog) {
                EXPECT_EQ(TextOf(dialog, id), kShown);
                make(dialog, id);
                ClickButton(dialog, IDOK);
            });
            // Only the edited field takes the typed number. The other one, showing the same text,
            // keeps its whole value.
            const float offset = id == IDC_TARGET_OFFSET ? kTyped : kWhole;
            const float threshold = id == IDC_THRESHOLD ? kTyped : kWhole;
            EXPECT_EQ(verification.GetOffsetToTarget(0), offset) << edit;
            EXPECT_EQ(verification.GetRelativeThreshold(0), threshold) << edit;
        }
    }
}

TEST_F(ParametersDialogTest, TheSliderPreviewsAnEnabledPlaneAndCancelKeepsOnlyThat)
{
    Open([&](HWND dialog) {
        Type(dialog, IDC_TARGET_OFFSET, "7");
        TypeNormal(dialog, "0", "0", "2");
        // The plane is not enabled yet, so this move changes the shift field and sends nothing.
        // The move after the tick sends the plane, with the shift going from -30 at 25 to -20 at
        // 50.
        Slide(dialog, IDC_SECTION_SLIDER, 25);
        EXPECT_EQ(TextOf(dialog, IDC_SECTION_SHIFT), "-30");
        ClickButton(dialog, IDC_SECTION_ENABLE);
        Slide(dialog, IDC_SECTION_SLIDER, 50);
    });

    // One call means that cancelling does not take the preview back, while the typed offset of 7
    // is dropped.
    EXPECT_THAT(log.Only({"SetSectionPlane", "Redraw"}),
                ElementsAre("SetSectionPlane({0 0 2}, -20, true)", "Redraw()"));
    EXPECT_EQ(verification.GetOffsetToTarget(0), 0);
}

TEST_F(ParametersDialogTest, ARunningSimulationIsPausedAndResumedOnEveryWayOut)
{
    // A simulation that is not running is neither paused nor started by the dialog.
    Open([](HWND) {});
    EXPECT_THAT(log.Only({"Pause", "Run"}), IsEmpty());

    const auto expectPausedAndResumed = [&] {
        EXPECT_THAT(log.Only({"Pause", "Run"}), ElementsAre("Pause()", "Run()"));
        log.Clear();
    };
    simulation.status.code = qvQuorvexSimulationStatus::Code::Running;
    // The second round relies on the first: the simulation runs again only if the dialog has
    // resumed it.
    for (const int button : {IDOK, IDCANCEL})
    {
        Open([&](HWND dialog) {
            EXPECT_EQ(simulation.status.code, qvQuorvexSimulationStatus::Code::Paused);
            ClickButton(dialog, button);
        });
        expectPausedAndResumed();
    }

    // The exception leaves through the command, and the simulation must still be resumed on that
    // way out.
    log.Fail("SetSectionPlane");
    EXPECT_THROW(Open([](HWND dialog) { ClickButton(dialog, IDOK); }), misc::qvException);
    expectPausedAndResumed();

    // This failure comes before a dialog is shown, so the command is given without a script. The
    // pause has already happened by then and has to be undone as well.
    log.Fail("GetStockBox");
    EXPECT_THROW(ClickCommand(ID_PARAMETERS), misc::qvException);
    expectPausedAndResumed();
}

TEST_F(ParametersDialogTest, ARefusedFieldKeepsTheDialogOpenAndLosesNothingBehindIt)
{
    Open([&](HWND dialog) {
        Type(dialog, IDC_SECTION_SHIFT, "abc");
        Type(dialog, IDC_TARGET_OFFSET, "0.5");
        Slide(dialog, IDC_SECTION_SLIDER, 50);
        ClickButton(dialog, IDOK);
    });
    // The slider and OK each run into the same field and prompt once. The dialog stays open after
    // both, and the script ends without closing it, so it is cancelled and no plane is sent.
    EXPECT_THAT(user.BoxTexts(), ElementsAre(kNoNumber, kNoNumber));
    EXPECT_EQ(log.Count("SetSectionPlane"), 0u);

    Open([&](HWND dialog) {
        Type(dialog, IDC_SECTION_SHIFT, "abc");
        Type(dialog, IDC_TARGET_OFFSET, "0.5");
        Slide(dialog, IDC_SECTION_SLIDER, 50);
        // Once the shift is corrected, OK goes through. The offset typed before the refused slider
        // move must still be there, although a successful move writes all fields anew.
        Type(dialog, IDC_SECTION_SHIFT, "1");
        ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(verification.GetOffsetToTarget(0), 0.5f);
}

TEST_F(ParametersDialogTest, APromptEndsTheDragOfTheSlider)
{
    Open([&](HWND dialog) {
        Type(dialog, IDC_THRESHOLD, "abc");
        const WindowRef slider = Control(dialog, IDC_SECTION_SLIDER);
        RECT thumb{};
        // The thumb's place is read once, before it moves, so the offsets below all count from
        // where the drag began.
        slider.SendMessage(TBM_GETTHUMBRECT, 0, &thumb);
        const auto mouseAt = [&](UINT message, int offset) {
            slider.SendMessage(message, MK_LBUTTON,
                               MAKELPARAM((thumb.left + thumb.right) / 2 + offset, (thumb.top + thumb.bottom) / 2));
            MessageLoop::PumpPending();
        };
        mouseAt(WM_LBUTTONDOWN, 0);
        mouseAt(WM_MOUSEMOVE, 40);
        // The prompt came with the first move. If the drag were still on, this second one would
        // bring another.
        mouseAt(WM_MOUSEMOVE, 80);
        EXPECT_THAT(user.BoxTexts(), ElementsAre(kNoNumber));

        // A click beside the thumb, whose button comes up while the prompt is open.
        slider.PostMessage(WM_LBUTTONUP);
        mouseAt(WM_LBUTTONDOWN, 120);
        EXPECT_EQ(::GetCapture(), nullptr);
    });
    EXPECT_THAT(user.BoxTexts(), ElementsAre(kNoNumber, kNoNumber));
}

TEST_F(ParametersDialogTest, AZeroNormalOrANegativeThresholdIsNotAccepted)
{
    Open([&](HWND dialog) {
        ClickButton(dialog, IDC_SECTION_ENABLE);
        TypeNormal(dialog, "0", "0", "0");
        Slide(dialog, IDC_SECTION_SLIDER, 50);
        // A refused normal is replaced by the default (0, 1, 0), so the zeros have to be typed
        // again to see OK refuse them too.
        EXPECT_EQ(TextOf(dialog, IDC_SECTION_NORMAL_Y), "1");
        TypeNormal(dialog, "0", "0", "0");
        ClickButton(dialog, IDOK);
    });
    Open([&](HWND dialog) {
        Type(dialog, IDC_THRESHOLD, "-0.1");
        ClickButton(dialog, IDOK);
    });

    EXPECT_THAT(
        user.BoxTexts(),
        ElementsAre(kZeroNormal, kZeroNormal,
                    "Please use values equal or greater than zero as Relative Threshold for Gouge&Excess Report"));
    EXPECT_EQ(log.Count("SetSectionPlane"), 0u);
}

TEST_F(ParametersDialogTest, AnOffsetOrThresholdThatTheOtherUnitsCannotHoldIsRefused)
{
    ChangeUnits(measures::kUnitsInch);
    for (const int id : {IDC_TARGET_OFFSET, IDC_THRESHOLD})
    {
        Open([&](HWND dialog) {
            // 1e38 inches would be 2.54e39 millimetres, beyond a float, while 1e37 gives 2.54e38
            // and fits. The limit thus depends on the other units and not on those shown.
            Type(dialog, id, "1e38");
            ClickButton(dialog, IDOK);
        });
        EXPECT_THAT(user.TakeBoxTexts(), ElementsAre(testing::StartsWith("Please enter a number from "))) << id;
        Open([&](HWND dialog) {
            Type(dialog, id, "1e37");
            ClickButton(dialog, IDOK);
        });
    }
    EXPECT_EQ(verification.GetOffsetToTarget(0), 1e37f);

    // In millimetres they are lengths still, and the dialog takes its own values.
    ChangeUnits(measures::kUnitsMetric);
    // The dialog must accept the large values that it shows itself, or OK without an edit would be
    // refused.
    Open([&](HWND dialog) { ClickButton(dialog, IDOK); });
    EXPECT_THAT(user.TakeBoxTexts(), IsEmpty());
    EXPECT_FLOAT_EQ(verification.GetRelativeThreshold(0), 2.54e38f);
}

TEST_F(ParametersDialogTest, ANormalThatGivesNoFiniteShiftIsRefusedAsAZeroOneIs)
{
    const struct
    {
        const char* x;
        const char* y;
        const char* z;
        const char* told; // none: taken
    } normals[] = {
        {"3e38", "3e38", "3e38", kLongNormal},
        // Its length is a float, the shift at the stock's far side is not.
        {"1e38", "0", "0", kLongNormal},
        {"0", "-0", "0", kZeroNormal},
        {"1e30", "0", "0", nullptr},
        {"1e-45", "0", "0", nullptr},
    };
    for (const auto& [x, y, z, told] : normals)
    {
        log.Clear();
        Open([&](HWND dialog) {
            // The plane stays enabled from the previous row, and a blind click would turn it off.
            if (!IsTicked(dialog, IDC_SECTION_ENABLE))
                ClickButton(dialog, IDC_SECTION_ENABLE);
            TypeNormal(dialog, x, y, z);
            Slide(dialog, IDC_SECTION_SLIDER, 50);
            // After a refusal the fields hold the default normal, so the row is typed again for OK
            // to judge it.
            TypeNormal(dialog, x, y, z);
            ClickButton(dialog, IDOK);
            // A normal that is taken has closed the dialog with the first OK, and its fields must
            // not be touched any more.
            if (!told)
                return;
            EXPECT_EQ(TextOf(dialog, IDC_SECTION_NORMAL_Y), "1");
            ClickButton(dialog, IDOK);
        });
        using Texts = std::vector<std::string>;
        EXPECT_EQ(user.TakeBoxTexts(), (told ? Texts{told, told} : Texts{})) << x;
        const CallLog::Calls planes = log.Only({"SetSectionPlane"});
        // A refused normal sends one plane, the default one at the last OK. An accepted one sends
        // two, the preview and the one from OK.
        EXPECT_EQ(planes.size(), told ? 1u : 2u) << x;
        for (const std::string& plane : planes)
        {
            EXPECT_THAT(plane, testing::Not(testing::AnyOf(testing::HasSubstr("inf"), testing::HasSubstr("nan"))));
            EXPECT_THAT(plane, testing::StartsWith(told ? "SetSectionPlane({0 1 0}" : "SetSectionPlane({")) << x;
        }
    }
}

TEST_F(ParametersDialogTest, AResolutionThatIsNotWhollyAPositiveNumberGivesWayToTheDefault)
{
    for (const char* text : kUnusableResolutions)
    {
        log.Clear();
        Open([&](HWND dialog) {
            // The saving stays on from the last time.
            if (IsTicked(dialog, IDC_SAVE_AT_TOOL_CHANGE))
                ClickButton(dialog, IDC_SAVE_AT_TOOL_CHANGE);
            AskForSaving(dialog, "part.stl", text);
            ClickButton(dialog, IDOK);
        });
        EXPECT_THAT(user.TakeBoxTexts(), ElementsAre("Please use only numbers: ")) << text;
        // Unlike the other fields, a bad resolution does not hold the dialog open: the message
        // comes, OK goes through and 0.01 is used. The ending alone is compared, because the file
        // number rises from one text to the next.
        EXPECT_THAT(SavedAtToolChange(), ElementsAre(testing::EndsWith(".stl, 0.01)"))) << text;
    }

    // Through the code page, a 2 and a subscript five would be a 25.
    Open([&](HWND dialog) {
        // The saving stays on from the last time, the box does not.
        ClickButton(dialog, IDC_TOOL_CHANGE_CUSTOM_RESOLUTION);
        Type(dialog, IDC_TOOL_CHANGE_RESOLUTION, std::wstring(L"2\u2085"));
        ClickButton(dialog, IDOK);
    });
    EXPECT_THAT(user.TakeBoxTexts(), ElementsAre("Please use only numbers: "));
}

TEST_F(ParametersDialogTest, TheResolutionCanBeSetOnlyForAnStlFileThatIsSaved)
{
    Open([&](HWND dialog) {
        const auto enabled = [&] {
            // The order is path, browse button, custom box, resolution field.
            return std::vector{IsEnabled(dialog, IDC_TOOL_CHANGE_PATH), IsEnabled(dialog, IDC_TOOL_CHANGE_BROWSE),
                               IsEnabled(dialog, IDC_TOOL_CHANGE_CUSTOM_RESOLUTION),
                               IsEnabled(dialog, IDC_TOOL_CHANGE_RESOLUTION)};
        };
        EXPECT_THAT(enabled(), ElementsAre(false, false, false, false));
        ClickButton(dialog, IDC_SAVE_AT_TOOL_CHANGE);
        EXPECT_THAT(enabled(), ElementsAre(true, true, false, false));
        // The ending counts in capitals too.
        Type(dialog, IDC_TOOL_CHANGE_PATH, "A.STL");
        EXPECT_THAT(enabled(), ElementsAre(true, true, true, false));
        ClickButton(dialog, IDC_TOOL_CHANGE_CUSTOM_RESOLUTION);
        EXPECT_THAT(enabled(), ElementsAre(true, true, true, true));
        ClickButton(dialog, IDC_SAVE_AT_TOOL_CHANGE);
        EXPECT_THAT(enabled(), ElementsAre(false, false, false, false));
        // Turning the saving off disables the custom box but keeps its tick, so all four come back
        // together. With the .wp name below, the tick no longer helps, because the resolution
        // belongs to .stl files.
        ClickButton(dialog, IDC_SAVE_AT_TOOL_CHANGE);
        EXPECT_THAT(enabled(), ElementsAre(true, true, true, true));
        Type(dialog, IDC_TOOL_CHANGE_PATH, "a.wp");
        EXPECT_THAT(enabled(), ElementsAre(true, true, false, false));
    });
}

TEST_F(ParametersDialogTest, BrowsingFillsInThePathWithTheChosenTypesExtension)
{
    // The field keeps only the path, so a name that gives no extension takes that of the chosen type.
    const struct
    {
        const char* typed;
        int type;
        const char* path;
    } cases[] = {{"part", 0, "part.stl"}, {"dot.", 0, "dot.stl"}, {"dot. .", 1, "dot.wp"}, {"a.b.stl", 1, "a.b.stl"}};
    for (const auto& [typed, type, path] : cases)
    {
        Open([&](HWND dialog) {
            ClickButton(dialog, IDC_SAVE_AT_TOOL_CHANGE);
            // The file dialog opens from inside the parameters dialog, so its script is queued
            // here, just before the click that opens it.
            user.OnNextDialog([&](HWND fileDialog) {
                test::ChooseFileType(fileDialog, type);
                test::TypeFileName(fileDialog, PathOf(typed));
                ClickButton(fileDialog, IDOK);
            });
            ClickButton(dialog, IDC_TOOL_CHANGE_BROWSE);

            EXPECT_EQ(TextOf(dialog, IDC_TOOL_CHANGE_PATH), PathOf(path)) << typed;
            EXPECT_EQ(IsEnabled(dialog, IDC_TOOL_CHANGE_CUSTOM_RESOLUTION), std::string_view(path).ends_with(".stl"))
                << typed;
        });
    }
}

TEST_F(ParametersDialogTest, DefaultTakesTheJobsValuesAndLeavesTheFileAlone)
{
    host::JobData job;
    job.targetTolerance = 0.05;
    job.targetOffset = 0.5;
    job.collisionTolerance = 0.25;
    hostFacade.SetJob(job);
    verifier.SetSectionPlane({1, 2, 3}, 4, true);
    // Setting the plane above was logged as well and is cleared, so the one call expected later is
    // that of OK.
    log.Clear();

    Open([&](HWND dialog) {
        AskForSaving(dialog, "part.stl", "9");
        ClickButton(dialog, IDC_DEFAULT);
        ClickButton(dialog, IDOK);
    });

    // The button brings back the plain plane, switched off, which reaches the verifier with OK.
    EXPECT_THAT(log.Only({"SetSectionPlane"}), ElementsAre("SetSectionPlane({0 1 0}, 0, false)"));
    EXPECT_EQ(verification.GetOffsetToTarget(0), 0.5f);
    EXPECT_EQ(verification.GetRelativeThreshold(0), 0.25f);
    EXPECT_TRUE(verification.GetShowForUncut(0));
    // The path and the saving stay as typed, but the 9 gives way to a tenth of the target
    // tolerance: 0.05 / 10 = 0.005.
    EXPECT_THAT(SavedAtToolChange(), ElementsAre("ExportStl(part0.stl, 0.005)"));
}

TEST_F(ParametersDialogTest, AMissingTextIsNamedAndTheDialogStillOpens)
{
    test::ScriptedTexts texts;
    texts.Set(kTextSectionEnable, L"On");
    texts.Remove(kTextSectionNormal);
    texts.Set(kTextSectionShift, L"Not reached");

    Open([&](HWND dialog) {
        // The texts are applied in order up to the missing one. The text before it is in place,
        // and the label after it keeps the word of the template.
        EXPECT_EQ(TextOf(dialog, IDC_SECTION_ENABLE), "On");
        EXPECT_EQ(TextOf(dialog, IDC_SECTION_SHIFT_LABEL), "Shift");
    });

    EXPECT_THAT(user.BoxTexts(),
                ElementsAre("Can't load resource file entries for section  VerifierDlgs  at position  33"));
}

} // namespace
