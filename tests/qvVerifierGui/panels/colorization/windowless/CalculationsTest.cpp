/*
 * Checks the calculations behind the colorization bar by calling its functions directly, without a
 * fixture: how the bar's height is split, which keys and default colors a job gets, how a
 * deviation range reacts to new limits and counts, and where texture images are found. The range
 * tests share one symmetric nine-class range. The texture tests work on real but empty files,
 * since only their names and folders matter.
 */
#include "qvVerifierGui/panels/colorization/ColorRange.h"
#include "qvVerifierGui/panels/colorization/JobSchemes.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorization.h"
#include "qvVerifierGui/panels/colorization/WorkpieceTextures.h"
#include "tests/support/PrintText.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numeric>

namespace
{

using Numbers = std::vector<std::uint32_t>;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// The first three defaults by position. The palette repeats after twelve, so positions 13 and 14
// get the first two again.
constexpr COLORREF kFirstDefault = RGB(255, 243, 217);
constexpr COLORREF kSecondDefault = RGB(170, 216, 230);
constexpr COLORREF kThirdDefault = RGB(255, 251, 217);

// Empty files that a test puts outside its own folder, removed with this object.
class ScopedFiles
{
public:
    // Opening a stream creates the file and would empty one that already exists, so the paths must
    // be names that nothing else uses.
    explicit ScopedFiles(std::vector<std::filesystem::path> paths) : m_paths(std::move(paths))
    {
        for (const std::filesystem::path& path : m_paths)
            std::ofstream{path};
    }
    ~ScopedFiles()
    {
        // A destructor must not throw, so a file that cannot be removed is passed over and the
        // remaining ones are still tried.
        std::error_code ignored;
        for (const std::filesystem::path& path : m_paths)
            std::filesystem::remove(path, ignored);
    }
    // A copy would remove the files while the first object still relies on them.
    ScopedFiles(const ScopedFiles&) = delete;
    ScopedFiles& operator=(const ScopedFiles&) = delete;

private:
    std::vector<std::filesystem::path> m_paths;
};

// Builds a range from -limit to limit whose central class starts at its largest permitted width.
ColorRange Comparison(double limit, double width)
{
    return {
        .minimum = -limit, .maximum = limit, .colorCount = 9, .deviationWidth = width, .largestDeviationWidth = width};
}

TEST(BarLayout, GivesTheEditViewItsHeightOnlyWhileTheListKeepsMore)
{
    // In these cases 5 of the height belong to neither view. 300 leaves 295, of which the edit
    // view takes its 126 and the list 169. At 250 the list would keep less than 126, so both get
    // 245 / 2 = 122. Neither falls below 1.
    const std::pair<int, qvVrfBarColorization::RowHeights> cases[] = {
        {300, {169, 126}}, {258, {127, 126}}, {257, {126, 126}}, {250, {122, 122}}, {4, {1, 1}}};
    for (const auto& [height, rows] : cases)
        EXPECT_EQ(qvVrfBarColorization::SplitHeight(height, 126), rows) << height;
}

TEST(JobSchemes, PreviousColorsGoByKeyOrderAndTheRestTakeTheDefaultOfTheirPosition)
{
    // Sorted by key this gives red for 4 and green for 9; the second entry for 4 is dropped. Keys
    // 3 and 7 take those two in order, and 12, in third position, falls back to the third default.
    const std::vector<SchemeEntry> previous = {{9, 0, 1, 0}, {4, 1, 0, 0}, {4, 0, 0, 1}};
    EXPECT_EQ(ToColorMap(AssignColors({3, 7, 12}, previous)), (ColorMap{{3, kRed}, {7, kGreen}, {12, kThirdDefault}}));
    EXPECT_EQ(ToColorMap(AssignColors({1}, previous)), (ColorMap{{1, kRed}}));

    Numbers fourteen(14);
    std::iota(fourteen.begin(), fourteen.end(), 1);
    const ColorMap colors = ToColorMap(AssignColors(fourteen, {}));
    EXPECT_EQ(colors.at(12), RGB(255, 230, 221));
    EXPECT_EQ(colors.at(13), kFirstDefault);
    EXPECT_EQ(colors.at(14), kSecondDefault);
}

TEST(JobSchemes, LegacyNumberingGoesByTheDistinctNumbers)
{
    const auto tool = [](std::uint32_t number) { return qvQuorvexTool(number, L"", 1, 1); };
    // Operation number 10 occurs twice and the numbers do not ascend, so sorting and merging both
    // show in the results.
    const opCollection::qvQuorvexOperationList job(
        {{20, L"", {tool(7), tool(3)}}, {10, L"", {tool(12)}}, {10, L"", {tool(3)}}});
    // With false the keys are positions counted from 1, one for each operation. With true they are
    // the distinct operation numbers in ascending order.
    EXPECT_EQ(ListOperationKeys(job, false), (Numbers{1, 2, 3}));
    EXPECT_EQ(ListOperationKeys(job, true), (Numbers{10, 20}));
    EXPECT_EQ(ListToolNumbers(job), (Numbers{3, 7, 12}));
    // The results fit the index of the first operation that bears the same number: the third
    // operation repeats number 10, so it gets 1 like the second. With true, key 10 is first found
    // at index 1 and key 20 at index 0.
    EXPECT_EQ(ListLabelIndices(job, false), (std::vector{0, 1, 1}));
    EXPECT_EQ(ListLabelIndices(job, true), (std::vector{1, 0}));
}

TEST(ColorRange, ALimitNarrowsTheCentralClassButNeverWidensItPastTheLargest)
{
    ColorRange range = Comparison(0.08, 0.01);
    // Nine classes give 0.04 / 8 = 0.005. The next limit counts by its size, 0.2 / 8 = 0.025, and
    // is cut to the largest width, 0.01. The width can therefore grow back after it was narrowed.
    FitDeviationWidth(range, 0.04);
    EXPECT_DOUBLE_EQ(range.deviationWidth, 0.005);
    FitDeviationWidth(range, -0.2);
    EXPECT_DOUBLE_EQ(range.deviationWidth, 0.01);
}

TEST(ColorRange, OnlyLimitsThatMoveInwardSetTheWidth)
{
    ColorRange inward = Comparison(0.5, 0.1);
    EXPECT_TRUE(ChangeDeviationLimits(inward, -0.3, 0.2));
    // Both limits moved inward and the tighter one decides: 0.2 / 8 = 0.025, not 0.3 / 8.
    EXPECT_DOUBLE_EQ(inward.deviationWidth, 0.025);

    ColorRange outward = Comparison(0.5, 0.1);
    // Unchanged limits report false, so a caller can tell that nothing was altered.
    EXPECT_FALSE(ChangeDeviationLimits(outward, -0.5, 0.5));
    EXPECT_TRUE(ChangeDeviationLimits(outward, -0.6, 0.7));
    EXPECT_DOUBLE_EQ(outward.deviationWidth, 0.1);
    // Compared with a float literal because the limit comes back at float precision.
    EXPECT_EQ(outward.maximum, 0.7f);
}

TEST(ColorRange, ACountIsRefusedWhenTheCentralClassWouldVanish)
{
    struct Case
    {
        double limit, width;
        int count;
        bool taken;
    };
    // The width alone does not decide: 1e-6 is refused with limit 1 and eleven classes but taken
    // with limit 1e-6 and seven.
    for (const auto& [limit, width, count, taken] : {Case{0.08, 0.01, 11, true}, Case{1e-4, 1e-4, 101, false},
                                                     Case{1, 1e-6, 11, false}, Case{1e-6, 1e-6, 7, true}})
    {
        ColorRange range = Comparison(limit, width);
        EXPECT_EQ(ChangeDeviationColorCount(range, count), taken) << limit << " " << count;
        // A refusal must leave the range's own nine classes in place.
        EXPECT_EQ(range.colorCount, taken ? count : 9);
    }
}

TEST(ColorRange, AZeroThresholdCostsNoGougeOrExcessColor)
{
    const ColorMap placed = PlaceGougeExcessColors({{1, kRed}, {2, kGreen}, {3, kBlue}}, {.offset = 0.5});
    ColorMap reloaded;
    qvVrfBarColorization::TextToColorMap(qvVrfBarColorization::ColorMapToText(&placed), &reloaded,
                                         ColorizationMode::GougeExcess);
    // A map keeps one color for each key, so two colors placed at the same key, or at keys that
    // the text rounds together, would leave fewer than three.
    ASSERT_EQ(reloaded.size(), 3u);
    EXPECT_EQ(reloaded.lower_bound(0.5f)->second, kGreen);
}

TEST(TextureFiles, NeedBothImagesAndTakeTheFirstFormatOfEach)
{
    const test::TempFolder folder;
    const misc::qvstring machine = (folder / "mach.xml").wstring();
    folder.Write("wood_cut.png", "");
    // Written after the PNG but expected as the result, so the order of formats decides and not
    // the order of creation.
    const auto cut = folder.Write("wood_cut.bmp", "");
    EXPECT_FALSE(FindTextureFiles(machine));

    const auto uncut = folder.Write("wood_uncut.jpg", "");
    const TextureFiles files = FindTextureFiles(machine).value();
    EXPECT_EQ(files.cut, misc::qvstring(cut.wstring()));
    EXPECT_EQ(files.uncut, misc::qvstring(uncut.wstring()));
}

TEST(TextureFiles, AreLookedForInTheMachineFilesFolderWhicheverTheSeparators)
{
    struct Images
    {
        std::wstring cut;
        std::wstring uncut;
    };
    // A job's images beside its machine file, another's in the current directory and a third's in the drive's root.
    const Images job{L"wood_cut.bmp", L"wood_uncut.png"};
    // Each folder has its own pair of formats, so the names found reveal which folder was
    // searched.
    const Images current{L"wood_cut.jpg", L"wood_uncut.jpg"};
    const Images root{L"wood_cut.png", L"wood_uncut.bmp"};
    const test::TempFolder folder;
    for (const std::wstring& name : {job.cut, job.uncut})
        folder.Write(std::filesystem::path("jobs/mill") / name, "");
    for (const std::wstring& name : {current.cut, current.uncut})
        folder.Write(std::filesystem::path("here") / name, "");
    const std::filesystem::path rootFolder = folder.Path().root_path();
    const ScopedFiles inRoot({rootFolder / root.cut, rootFolder / root.uncut});
    // Declared after the temporary folder and therefore destroyed before it.
    const test::ScopedCurrentDirectory here(folder / "here");

    std::wstring back = folder.Path().wstring();
    std::ranges::replace(back, L'/', L'\\');
    std::wstring forward = back;
    std::ranges::replace(forward, L'\\', L'/');
    const std::wstring drive = folder.Path().root_name().wstring();
    // The machine file, the folder that the images are to come from, and which they are. No machine file begins with
    // "/": Wine takes such a path for one of the Unix file system, whose root is not the test's to write to.
    const struct
    {
        std::wstring machine;
        // Compared as exact text: the result keeps the separators of the machine path as given,
        // mixed ones included. A path that ends in a separator is itself the folder.
        std::wstring folder;
        const Images& images;
    } cases[] = {{back + L"\\jobs\\mill\\machine.xml", back + L"\\jobs\\mill\\", job},
                 {forward + L"/jobs/mill/machine.xml", forward + L"/jobs/mill/", job},
                 {back + L"\\jobs\\mill/machine.xml", back + L"\\jobs\\mill/", job},
                 {forward + L"/jobs\\mill/machine.xml", forward + L"/jobs\\mill/", job},
                 {back + L"/jobs/mill\\machine.xml", back + L"/jobs/mill\\", job},
                 {forward + L"/jobs/mill/", forward + L"/jobs/mill/", job},
                 {back + L"\\jobs\\mill\\", back + L"\\jobs\\mill\\", job},
                 {L"machine.xml", L"", current},
                 {drive + L"machine.xml", drive, current},
                 {L"\\machine.xml", L"\\", root},
                 {drive + L"\\machine.xml", drive + L"\\", root},
                 {drive + L"/machine.xml", drive + L"/", root}};
    for (const auto& [machine, expected, images] : cases)
    {
        SCOPED_TRACE(misc::qvstring(machine).ToUtf8());
        const std::optional<TextureFiles> files = FindTextureFiles(machine);
        EXPECT_TRUE(files);
        // Skips the reads of a missing value but lets the remaining paths be tested.
        if (!files)
            continue;
        EXPECT_EQ(files->cut, misc::qvstring(expected + images.cut));
        EXPECT_EQ(files->uncut, misc::qvstring(expected + images.uncut));
    }
}

} // namespace
