/*
 * Checks how verification settings go to an ini file and come back. A test fills or changes a
 * settings object, writes it, and then opens a new one on the same file, so that what it compares
 * has passed through the text of the file. Other tests start from a file written by hand, to see
 * what happens to nonsense, to keys of others, to lengths kept from the file when the units
 * change, and to the file's encoding.
 */
#include "foundation/errors/qvException.h"
#include "foundation/files/IniFile.h"
#include "platform/host_api/qvQuorvexVerificationParams.h"
#include "tests/support/PrintText.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace
{

using Params = qvQuorvexVerificationParams;
using testing::ElementsAre;
using testing::HasSubstr;

MATCHER_P3(IsPoint, x, y, z, "")
{
    return testing::Value(arg.x, testing::FloatEq(x)) && testing::Value(arg.y, testing::FloatEq(y)) &&
           testing::Value(arg.z, testing::FloatEq(z));
}

struct VerificationParams : testing::Test
{
    // Reads the file anew at each call, and so sees what was last written and not what another
    // object holds.
    Params Open(const wchar_t* section = L"verifier") const { return {ini.wstring(), section, true, false}; }

    test::TempFolder folder;
    std::filesystem::path ini = folder / "job.ini";
};

TEST_F(VerificationParams, EveryKindOfSettingComesBackExactlyInItsOwnSection)
{
    // The comparison below is exact, so the text must carry enough digits for 0.1f and must cope
    // with an exponent such as that of -2.5e-7f.
    const std::vector<Params::Point> points{{0.1f, -2.5e-7f, 3}, {4, 5, 6}};
    misc::qvstring longScheme;
    // One piece has 36 characters, so the whole value has 72000, more than a 16-bit length can
    // count.
    for (int key = 0; key < 2000; ++key)
        longScheme += L"1.000000,0.666667,0.847059,0.901961;";

    Params written = Open();
    written.SetAutoModel(false);
    written.SetAccuracy(77);
    // A third has no finite binary or decimal form. It is stored once as a float and once as a
    // double, and the double must not be cut down to the digits of a float.
    written.SetPrecision(1 / 3.0f);
    written.SetSTLResolutionForManualSave(1 / 3.0);
    written.SetWorkpieceDrawModes(ColorizationMode::Default);
    written.SetSTLFileNameForManualSave(L"C:\\Fr\u00e4sen \u65cb\\stock.stl");
    written.SetPartPoints(points);
    written.SetOperationNumberColorScheme(longScheme);
    written.WriteToIni();

    const Params read = Open();
    EXPECT_FALSE(read.IsAutoModel());
    EXPECT_EQ(read.GetAccuracy(), 77);
    EXPECT_EQ(read.GetPrecision(), 1 / 3.0f);
    EXPECT_EQ(read.GetSTLResolutionForManualSave(), 1 / 3.0);
    // This setting was not touched, and its unset state has to survive the trip as well.
    EXPECT_EQ(read.GetFluteTolerance(), kUnsetTolerance);
    EXPECT_EQ(read.GetWorkpieceDrawModes(), ColorizationMode::Default);
    EXPECT_EQ(read.GetSTLFileNameForManualSave(), written.GetSTLFileNameForManualSave());
    EXPECT_EQ(read.GetPartPoints(), points);
    EXPECT_TRUE(read.GetOperationNumberColorScheme() == longScheme);
    // The section "verifier1" is not in the file, so the default true comes back although
    // "verifier" holds false. A section name that merely begins alike must not match.
    EXPECT_TRUE(Open(L"verifier1").IsAutoModel());
}

TEST_F(VerificationParams, NonsenseKeepsTheDefaultAndOtherKeysStay)
{
    // A number with a tail ("12x"), a value that is not a number, a choice out of range and a word
    // that is no boolean are each refused. The second point lacks a coordinate, and that drops the
    // whole list, with the sound first point in it.
    folder.Write("job.ini", "[verifier]\r\naccuracy=12x\r\nprecision=nan\r\nrepresentation=9\r\ndisplayUnits=mm\r\n"
                            "partPoints=1,2,3;4,5\r\nautoModel=maybe\r\nmine=kept\r\n[other]\r\naccuracy=5\r\n");
    const Params defaults({}, {}, false, false);

    Params read = Open();
    EXPECT_EQ(read.GetAccuracy(), defaults.GetAccuracy());
    EXPECT_EQ(read.GetPrecision(), defaults.GetPrecision());
    EXPECT_EQ(read.GetWorkpieceRepresentations(), defaults.GetWorkpieceRepresentations());
    EXPECT_EQ(read.GetDisplayUnitSystem(), measures::kUnitsMetric);
    EXPECT_TRUE(read.GetPartPoints().empty());
    EXPECT_TRUE(read.IsAutoModel());

    read.WriteToIni();
    // Writing replaces the keys of the settings in their own section and leaves unknown keys and
    // other sections in place.
    EXPECT_THAT(test::ReadBytes(ini), HasSubstr("mine=kept"));
    EXPECT_EQ(Open(L"other").GetAccuracy(), 5);
}

TEST_F(VerificationParams, RestoringKeepsTheFilesProgramSettings)
{
    folder.Write("job.ini", "[verifier]\r\noffsetToTarget=0.5\r\n");
    Params written = Open();
    // With this set, WriteToIni keeps the offset that stands in the file, so 0.5 wins over the 2
    // set here. Accuracy is not among the settings kept, and its 9 is written.
    written.SetRestoreProgramSpecificParams(true);
    written.SetGEOffsetToTarget(2);
    written.SetAccuracy(9);
    written.WriteToIni();

    EXPECT_EQ(Open().GetGEOffsetToTarget(), 0.5f);
    EXPECT_EQ(Open().GetAccuracy(), 9);
}

TEST_F(VerificationParams, TheLengthsThatAreKeptStandInTheUnitsWrittenBesideThem)
{
    folder.Write("job.ini", "[verifier]\r\ndisplayUnits=1\r\noffsetToTarget=0.05\r\npartPoints=25.4,-50.8,0;1,2,3\r\n"
                            "sectionPlaneShift=2.5\r\n");
    // The values of 9 and the empty list differ from what the file holds, so they would show up if
    // the save wrote them in place of the kept ones.
    const auto saveIn = [&](int units) {
        Params written = Open();
        written.SetRestoreProgramSpecificParams(true);
        written.SetDisplayUnitSystem(units);
        written.SetGEOffsetToTarget(9);
        written.SetPartPoints({});
        written.SetSectionPlaneShift(9);
        written.WriteToIni();
        return Open();
    };
    // The expected points are those of the file times the scale: in inches 25.4 becomes 1 and
    // -50.8 becomes -2.
    const auto pointsAre = [](float scale) {
        return ElementsAre(IsPoint(25.4f * scale, -50.8f * scale, 0), IsPoint(scale, 2 * scale, 3 * scale));
    };
    constexpr float kInch = 1 / 25.4f;

    const Params inInches = saveIn(measures::kUnitsInch);
    EXPECT_EQ(inInches.GetDisplayUnitSystem(), measures::kUnitsInch);
    // 0.05 mm is about 0.00197 inches. The offset is kept from the file, but the units beside it
    // are now inches, so the number must change for the length to stay the same.
    EXPECT_FLOAT_EQ(inInches.GetGEOffsetToTarget(), 0.05f * kInch);
    EXPECT_THAT(inInches.GetPartPoints(), pointsAre(kInch));
    EXPECT_EQ(inInches.GetSectionPlaneShift(), 2.5f) << "in the model's units";

    // The file already stands in inches now, so a second save in inches must not divide by 25.4
    // again. The metric save after it has to bring back 0.05.
    EXPECT_FLOAT_EQ(saveIn(measures::kUnitsInch).GetGEOffsetToTarget(), 0.05f * kInch) << "converted once";
    const Params inMillimetres = saveIn(measures::kUnitsMetric);
    EXPECT_FLOAT_EQ(inMillimetres.GetGEOffsetToTarget(), 0.05f);
    EXPECT_THAT(inMillimetres.GetPartPoints(), pointsAre(1));
}

// The plug-in takes such units for those shown, and so do these lengths: a save writes the units shown beside them.
TEST_F(VerificationParams, UnitsThatAreNeitherComeAsTheyStandAndTheLengthsKeptWithThemStayAsTheyAre)
{
    // In each pair at least one side is neither inch nor metric, so there is no factor between the
    // two and the kept numbers stay as they are.
    const struct
    {
        int held;
        int written;
    } cases[] = {
        {0, measures::kUnitsInch}, {7, measures::kUnitsInch}, {0, measures::kUnitsMetric}, {measures::kUnitsInch, 7}};
    for (const auto [held, written] : cases)
    {
        folder.Write("job.ini", "[verifier]\r\ndisplayUnits=" + std::to_string(held) +
                                    "\r\noffsetToTarget=0.05\r\npartPoints=25.4,-50.8,0\r\n");
        Params params = Open();
        // A unit number that is not known is handed out as read and not replaced by a default.
        EXPECT_EQ(params.GetDisplayUnitSystem(), held);
        params.SetRestoreProgramSpecificParams(true);
        params.SetDisplayUnitSystem(written);
        params.SetGEOffsetToTarget(9);
        params.SetPartPoints({});
        ASSERT_NO_THROW(params.WriteToIni()) << held << " to " << written;

        const Params read = Open();
        EXPECT_EQ(read.GetDisplayUnitSystem(), written);
        EXPECT_EQ(read.GetGEOffsetToTarget(), 0.05f) << held << " to " << written;
        EXPECT_THAT(read.GetPartPoints(), ElementsAre(IsPoint(25.4f, -50.8f, 0))) << held << " to " << written;
    }
}

TEST_F(VerificationParams, AFileThatCannotBeWrittenIsAnError)
{
    // The folder "missing" does not exist, so the file cannot be created in it.
    ini = folder / "missing" / "job.ini";
    EXPECT_THROW(Open().WriteToIni(), misc::qvException);
}

} // namespace

// An 8-bit file stays one until it is given a text that its code page cannot hold; then it becomes UTF-16 and keeps
// what it held.
TEST_F(VerificationParams, AFileInTheCodePageBecomesUtf16OnlyForATextThatItCannotHold)
{
    // Room for the five letters of the note, with some to spare.
    constexpr unsigned int kNoteRoom = 16;
    // The bytes FC and DF are the u umlaut and the sharp s in the Western code page. The literal
    // is split because the e after \xDF would otherwise be read as one more hexadecimal digit.
    const std::string narrow = "[notes]\r\nnote=Gr\xFC\xDF"
                               "e\r\n";
    // The first path fits the Western code page. The second has full-width letters, which a
    // best-fit conversion would quietly turn into a plain "full", so the loss has to be noticed
    // before the file is written.
    const std::pair<const wchar_t*, bool> cases[] = {{L"C:\\Gr\u00FC\u00DFe\\a.stl", false},
                                                     {L"C:\\\uFF46\uFF55\uFF4C\uFF4C\\a.stl", true}};
    for (const auto& [path, becomesWide] : cases)
    {
        folder.Write("job.ini", narrow);
        Params params = Open();
        params.SetSTLFileNameForManualSave(path);
        params.WriteToIni();

        EXPECT_EQ(Open().GetSTLFileNameForManualSave(), misc::qvstring(path));
        EXPECT_EQ(misc::ReadIniString(L"notes", L"note", {}, ini.wstring(), kNoteRoom), L"Gr\u00FC\u00DFe");
        // FF FE is the byte order mark of little-endian UTF-16.
        EXPECT_EQ(test::ReadBytes(ini).starts_with("\xFF\xFE"), becomesWide);
    }
}
