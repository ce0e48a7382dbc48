/*
 * Drives the save dialog as a user would and checks which write the verifier is then asked for. A
 * test hands SaveAs a script that inspects or changes the open dialog; SaveAs then types the name,
 * presses OK and returns the logged writes. Tests compare these with the text built by Export,
 * where a resolution of 0 stands for the default. Settings carry over from one save to the next
 * within a test, so the order of the saves matters.
 */
#include "foundation/errors/qvException.h"
#include "tests/qvVerifierGui/panels/options/OptionsTest.h"

namespace
{

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

class SaveStockTest : public test::OptionsTest
{
protected:
    void SetUp() override { Start(); }

    // Returns what the verifier was asked to write.
    test::CallLog::Calls SaveAs(
        const char* name, const test::ModalAnswers::Script& script = [](HWND) {})
    {
        log.Clear();
        user.OnNextDialog([&](HWND dialog) {
            script(dialog);
            test::TypeFileName(dialog, PathOf(name));
            ClickButton(dialog, IDOK);
        });
        ClickCommand(ID_SAVE_STOCK);
        return log.Only({"ExportStl", "SaveStock"});
    }

    std::string Export(const char* name, const char* resolution) const
    {
        return "ExportStl(" + PathOf(name) + ", " + resolution + ")";
    }

    // The field can be edited exactly when the box is ticked, so one flag covers both checks.
    static void ExpectResolution(HWND dialog, const char* text, bool custom)
    {
        EXPECT_EQ(TextOf(dialog, IDC_SAVE_RESOLUTION), text);
        EXPECT_EQ(IsTicked(dialog, IDC_SAVE_CUSTOM_RESOLUTION), custom);
        EXPECT_EQ(IsEnabled(dialog, IDC_SAVE_RESOLUTION), custom);
    }

    // The click toggles the tick, so the box has to be clear on entry; otherwise this would switch
    // the custom resolution off.
    static void EnterResolution(HWND dialog, const char* text)
    {
        ClickButton(dialog, IDC_SAVE_CUSTOM_RESOLUTION);
        Type(dialog, IDC_SAVE_RESOLUTION, text);
    }
};

// A bare "a" gains ".stl", while "A.STL" keeps its spelling. The value 0.05 comes back after the
// restart as "0.050000" with the box ticked, and is exported as 0.05 though nobody types it again.
TEST_F(SaveStockTest, ACustomResolutionIsUsedWhenTickedAndIsProposedAgain)
{
    EXPECT_THAT(SaveAs("a", [](HWND dialog) { ExpectResolution(dialog, "0.010000", false); }),
                ElementsAre(Export("a.stl", "0")));

    const auto enterCustom = [](HWND dialog) {
        ExpectResolution(dialog, "0.010000", false);
        EnterResolution(dialog, "0.05");
    };
    EXPECT_THAT(SaveAs("A.STL", enterCustom), ElementsAre(Export("A.STL", "0.05")));

    Restart();
    EXPECT_THAT(SaveAs("a.stl", [](HWND dialog) { ExpectResolution(dialog, "0.050000", true); }),
                ElementsAre(Export("a.stl", "0.05")));
    EXPECT_THAT(user.BoxTexts(), IsEmpty());
}

// The default of 0.01 mm is 0.01 / 25.4 = 0.00039370 inches, which the field rounds to 0.000394.
// The export must still say 0, and the second round shows that the first save did not store the
// rounded text as a custom value.
TEST_F(SaveStockTest, TheDefaultStaysTheDefaultWhenItHasMoreDecimalsThanTheFieldShows)
{
    hostFacade.SetDisplayUnitSystem(measures::kUnitsInch);
    Gui().SetDisplayUnits(measures::kUnitsInch);
    // A tenth of 0.1 mm, in inches.
    for (const char* name : {"a.stl", "b.stl"})
    {
        EXPECT_THAT(SaveAs(name, [](HWND dialog) { ExpectResolution(dialog, "0.000394", false); }),
                    ElementsAre(Export(name, "0")));
    }

    // Nor does a custom resolution that nobody typed drift to what the field shows.
    const auto custom = [](HWND dialog) { EnterResolution(dialog, "0.0003937"); };
    EXPECT_THAT(SaveAs("c.stl", custom), ElementsAre(Export("c.stl", "0.0003937")));
    EXPECT_THAT(SaveAs("d.stl", [](HWND dialog) { ExpectResolution(dialog, "0.000394", true); }),
                ElementsAre(Export("d.stl", "0.0003937")));
}

// Typing counts even when the text stays the same: the field already reads 0.000394, yet the
// export gets that number and not the 0 of an untouched default.
TEST_F(SaveStockTest, AResolutionTypedAgainIsTakenThoughItReadsAsTheShownOne)
{
    hostFacade.SetDisplayUnitSystem(measures::kUnitsInch);
    Gui().SetDisplayUnits(measures::kUnitsInch);
    const auto retype = [](HWND dialog) {
        ClickButton(dialog, IDC_SAVE_CUSTOM_RESOLUTION);
        TypeKeys(dialog, IDC_SAVE_RESOLUTION, TextOf(dialog, IDC_SAVE_RESOLUTION));
    };
    EXPECT_THAT(SaveAs("a.stl", retype), ElementsAre(Export("a.stl", "0.000394")));
}

// The box is ticked here, so the fallback reaches the verifier as the number 0.01 and not as 0.
TEST_F(SaveStockTest, AResolutionThatIsNotWhollyAPositiveNumberGivesWayToTheDefault)
{
    for (const char* text : kUnusableResolutions)
    {
        EXPECT_THAT(SaveAs("a.stl", [&](HWND dialog) { EnterResolution(dialog, text); }),
                    ElementsAre(Export("a.stl", "0.01")))
            << text;
    }
    EXPECT_THAT(user.BoxTexts(), testing::Each(testing::Eq("Please use only numbers: ")));
    // Each also holds for an empty list, so the count is what proves that there was one message
    // per unusable text.
    EXPECT_EQ(user.BoxTexts().size(), std::size(kUnusableResolutions));

    EXPECT_THAT(SaveAs("b.stl", [&](HWND dialog) { EnterResolution(dialog, " +2.5e-2 "); }),
                ElementsAre(Export("b.stl", "0.025")));
    // An unchanged count shows that blanks, a plus sign and an exponent are accepted without a
    // message.
    EXPECT_EQ(user.BoxTexts().size(), std::size(kUnusableResolutions));
}

// Type 0 is STL and type 1 the host's own format. The box is ticked first, so that going back to
// type 0 has to enable the field again; ending on type 1 gives "a" the extension ".wp".
TEST_F(SaveStockTest, TheHostsOwnFormatHasNoResolution)
{
    const auto changeTypes = [](HWND dialog) {
        ClickButton(dialog, IDC_SAVE_CUSTOM_RESOLUTION);
        for (const int type : {1, 0, 1})
        {
            test::ChooseFileType(dialog, type);
            EXPECT_EQ(IsEnabled(dialog, IDC_SAVE_CUSTOM_RESOLUTION), type == 0);
            EXPECT_EQ(IsEnabled(dialog, IDC_SAVE_RESOLUTION), type == 0);
        }
    };
    EXPECT_THAT(SaveAs("a", changeTypes), ElementsAre("SaveStock(" + PathOf("a.wp") + ")"));
}

// An extension found under the trailing dots and blanks beats the chosen type: "a.stl. ." is
// exported as STL under type 1. With "dot." nothing is left to go by, so the type decides. The
// path is passed on as typed.
TEST_F(SaveStockTest, ANameThatGivesNoExtensionIsSavedInTheChosenFormat)
{
    // The file system drops the trailing dots and blanks, and the dialog adds no extension to a name with a dot.
    const struct
    {
        const char* name;
        int type;
        bool stl;
    } cases[] = {{"dot.", 0, true}, {"dot.", 1, false}, {"a.stl. .", 1, true}, {"a.wp.", 0, false}};
    for (const auto& [name, type, stl] : cases)
    {
        const auto choose = [type](HWND dialog) { test::ChooseFileType(dialog, type); };
        EXPECT_THAT(SaveAs(name, choose), ElementsAre(stl ? Export(name, "0") : "SaveStock(" + PathOf(name) + ")"))
            << name << " as type " << type;
    }
    EXPECT_THAT(user.BoxTexts(), IsEmpty());
}

TEST_F(SaveStockTest, CancelChangesNothing)
{
    user.OnNextDialog([](HWND dialog) { EnterResolution(dialog, "0.05"); });
    ClickCommand(ID_SAVE_STOCK);

    EXPECT_THAT(log.Only({"ResetPartEvaluation", "ExportStl", "SaveStock"}), IsEmpty());
    // The plug-in is taken down before the ini file is read, so a value written only at shutdown
    // would be noticed too. The stored 0 means that no custom resolution was kept.
    Destroy();
    EXPECT_EQ(StoredParams().GetSTLResolutionForManualSave(), 0);
}

TEST_F(SaveStockTest, PartsArePutBackFirstAndAFailedWriteReachesTheCaller)
{
    // The failing call is still logged. SaveAs throws before it can return anything, so the log is
    // read directly, and the order of its two entries is part of the check.
    log.Fail("ExportStl");
    EXPECT_THROW(SaveAs("a.stl"), misc::qvException);
    EXPECT_THAT(log.Only({"ResetPartEvaluation", "ExportStl"}),
                ElementsAre("ResetPartEvaluation(0)", Export("a.stl", "0")));
}

} // namespace
