/*
 * Runs the sample job to its end for each test and then judges the stock's picture by the pixels
 * at known points. A test changes the verifier, a colour scheme, the units or the mode, lets the
 * view draw, projects a stock point into the picture and reads the colour there. The hues are
 * reduced to letters, so a row of points becomes a short string to compare. The last two tests
 * look at numbers and exported files instead, which have to follow the display units.
 */
#include "platform/host_api/qvTextureDescriptor.h"
#include "sample_host/stock/JobRun.h"
#include "sample_host/stock/SampleJob.h"
#include "sample_host/stock/Wood.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace host
{
namespace
{

constexpr Vec3 kInTheGouge{28, 49, 15.2f};
constexpr Vec3 kPocketFloor{20, 40, 16};
constexpr Vec3 kOnTheExcess{79, 4.5f, 18.5f};
constexpr Vec3 kDishBottom{67, 44, 17};
constexpr Vec3 kUncutTop{50, 22, 24};
constexpr Vec3 kOnTheSlug{101, 41, 24};

class ViewTest : public testing::Test
{
protected:
    // The view size is fixed because the label test counts pixels, and its limit of 500 depends on
    // the size of the picture.
    ViewTest()
    {
        run.RunToEnd();
        view.MoveCamera([](Camera& camera) { camera.SetViewSize(700, 700); });
    }

    // Colours the three keys red, green and blue.
    void Colour(ColorizationMode mode, std::array<float, 3> keys)
    {
        // The scheme is emptied first, since the loops call this repeatedly and entries left from
        // the previous round would mix with the new keys.
        qvQuorvexColorScheme& scheme = *verifier.GetColorScheme(mode);
        scheme.Clear();
        // Entry i has channel i alone at full strength, so key 0 is red, key 1 green and key 2
        // blue.
        for (int i = 0; i < 3; ++i)
            scheme.AddEntry(keys[i], i == 0, i == 1, i == 2);
        // Repeated calls with the same mode differ in the keys alone, so the redraw does not rely
        // on a change of mode.
        view.SetColorizationMode(mode);
        view.Redraw();
    }

    COLORREF PixelAt(Vec3 point) { return view.GetPicture().At(view.Project(point)); }

    // 'r', 'g' or 'b' where the view shows a pure colour, else '-'.
    std::string HuesAt(std::initializer_list<Vec3> points)
    {
        std::string hues;
        for (const Vec3 point : points)
        {
            const COLORREF pixel = PixelAt(point);
            const int channels[] = {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
            const int* strongest = std::ranges::max_element(channels);
            // The strongest channel must hold more than two thirds of the sum, which makes the
            // test independent of shading. A dim red of (120, 20, 10) gives 360 > 300 and counts
            // as 'r'; grey (90, 90, 90) gives 270 against 540 and black 0 against 0, so both are
            // '-'.
            hues += 3 * *strongest > 2 * (channels[0] + channels[1] + channels[2]) ? "rgb"[strongest - channels] : '-';
        }
        return hues;
    }

    // The references below are taken from the run, so it has to be declared before them.
    JobRun run{SampleJob(), L"mill", 1};
    View& view = run.GetView(0);
    Verifier& verifier = view.GetVerifier();
    VerificationService& service = run.GetFacade().GetVerificationService();
};

TEST_F(ViewTest, EachModeColoursTheStockFromItsScheme)
{
    constexpr Vec3 kDownhillPass{31, 8, 19};
    using enum ColorizationMode;
    // Letter n of the hues belongs to point n of the HuesAt call below. In Comparison the first
    // two keys act as upper limits: the gouge at -0.8 is under -0.1 and red, the floor at 0 is
    // green, the excess above 0.1 is blue. The uncut top and the slug take no scheme colour except
    // with MarkParts, which tells the slug from the rest.
    const struct
    {
        ColorizationMode mode;
        std::array<float, 3> keys;
        const char* hues;
    } cases[] = {{Comparison, {-0.1f, 0.1f, kOpenTop}, "rgbgg--"},
                 {GougeExcess, {7, 8, 9}, "rgbgg--"},
                 {ToolNumber, {1, 2, 5}, "rrrgg--"},
                 {OperationNumber, {1, 2, 4}, "rrg-b--"},
                 {Length, {5, 100, kOpenTop}, "ggbgr--"},
                 {HeightChange, {-5, 5, kOpenTop}, "gggrg--"},
                 {OrientationChange, {0, 0.5f, kOpenTop}, "rrrgg--"},
                 {MarkParts, {1, 2, 3}, "ggggggr"},
                 {RemovedMaterial, {1, 2, 3}, "rrrrr--"}};
    for (const auto& [mode, keys, hues] : cases)
    {
        Colour(mode, keys);
        EXPECT_EQ(HuesAt({kInTheGouge, kPocketFloor, kOnTheExcess, kDownhillPass, kDishBottom, kUncutTop, kOnTheSlug}),
                  hues)
            << "mode " << static_cast<int>(mode);
    }

    // The mode is still RemovedMaterial from the last case, where the floor was red. Without
    // entries the hue has to go, which shows that it came from the scheme.
    verifier.GetColorScheme(RemovedMaterial)->Clear();
    view.Redraw();
    EXPECT_EQ(HuesAt({kPocketFloor}), "-");
}

TEST_F(ViewTest, TheComparisonFollowsOffsetUncutMaterialAndUnits)
{
    // With this switch the uncut top and the slug take comparison colours; in the test above they
    // gave '-' for the same keys.
    service.SetShowForUncut(true, 0);
    Colour(ColorizationMode::Comparison, {-0.1f, 0.1f, kOpenTop});
    EXPECT_EQ(HuesAt({kInTheGouge, kUncutTop, kOnTheSlug}), "rgb");

    // Measured while the offset is still 0, as the base for the range with an offset further down.
    float lowest = 0;
    float highest = 0;
    verifier.GetDeviationRange(ColorizationMode::Comparison, &lowest, &highest);
    EXPECT_NEAR(lowest, -kSampleGougeDepth, 1e-3);
    EXPECT_NEAR(highest, 1.8, 0.05) << "the loose pieces do not count";

    // The limits of a user-defined or automatic range lie around the offset; a gouge-and-excess range, laid out as the
    // offset less and plus its step, holds it. Here the gouge is 0.4 below the offset and the floor 0.4 above.
    constexpr float kOffset = -0.4f;
    constexpr float kStep = 0.1f;
    qvQuorvexColorScheme& scheme = *verifier.GetColorScheme(ColorizationMode::Comparison);
    verifier.SetDeviationOffset(kOffset);
    scheme.SetOffset(kOffset);
    // Deviations are -0.8 in the gouge and 0 on the floor, or -0.4 and 0.4 once the offset is
    // taken off. Limits of -0.1 and 0.1 then give "rb", and -0.5 and -0.3 give "gb". The last row
    // has the same limits, but they equal the offset less and plus the step, so the plain
    // deviations count: -0.8 is below -0.5 and 0 is above -0.3, hence "rb".
    const struct
    {
        float middle;
        float step;
        const char* hues;
    } ranges[] = {{0, 0, "rb"}, {kOffset, 0, "gb"}, {kOffset, 2 * kStep, "gb"}, {kOffset, kStep, "rb"}};
    for (const auto& [middle, step, hues] : ranges)
    {
        // The step goes in before Colour, which redraws.
        scheme.SetStep(step);
        Colour(ColorizationMode::Comparison, {middle - kStep, middle + kStep, kOpenTop});
        EXPECT_EQ(HuesAt({kInTheGouge, kPocketFloor}), hues) << "limits around " << middle << ", step " << step;
    }
    // The scheme alone drops the offset. The verifier keeps its -0.4, which shifts the range read
    // next.
    scheme.SetOffset(0);

    // Auto-adjust makes the range that the verifier finds the limits of a user-defined range, and those leave out the
    // offset: the deepest gouge takes the lowest class, and the floor, cut to the target, lies within.
    float lowestLessOffset = 0;
    float highestLessOffset = 0;
    verifier.GetDeviationRange(ColorizationMode::Comparison, &lowestLessOffset, &highestLessOffset);
    // Taking off -0.4 raises both ends by 0.4, so the lowest goes from -0.8 to -0.4 and the
    // highest from about 1.8 to 2.2.
    EXPECT_NEAR(lowestLessOffset, lowest - kOffset, 1e-3);
    EXPECT_NEAR(highestLessOffset, highest - kOffset, 1e-3);
    scheme.SetStep(kStep);
    // The deepest gouge equals the first key and is still red, so a limit belongs to the class
    // below it.
    Colour(ColorizationMode::Comparison, {lowestLessOffset, highestLessOffset, kOpenTop});
    EXPECT_EQ(HuesAt({kInTheGouge, kPocketFloor}), "rg");

    verifier.SetDeviationOffset(0);
    run.SetDisplayUnits(measures::kUnitsInch);
    // The keys now count as inches. The gouge of -0.8 mm is about -0.031 inch, between the limits
    // and green; read as millimetres it would be under -0.05 and red.
    Colour(ColorizationMode::Comparison, {-0.05f, -0.01f, kOpenTop});
    EXPECT_EQ(HuesAt({kInTheGouge, kPocketFloor}), "gb");
}

TEST_F(ViewTest, TexturesTellCutFromUncutFaces)
{
    const test::TempFolder folder;
    // The descriptor below names two pictures in this same folder, so they are provided first.
    ProvideWoodTextures(folder.Path().wstring());
    const qvTextureDescriptor wood((folder / "wood_cut.bmp").wstring(), 60, 60, (folder / "wood_uncut.bmp").wstring(),
                                   60, 60);
    service.SetTexturedMode(true, nullptr, 0);
    verifier.SetTextureDescriptor(&wood);
    view.SetColorizationMode(ColorizationMode::Textured);

    const COLORREF cut = PixelAt(kInTheGouge);
    const COLORREF uncut = PixelAt(kUncutTop);
    // Margins between channels stand in for exact colours, which would depend on the grain and the
    // light at that pixel.
    EXPECT_GT(GetRValue(uncut), GetBValue(uncut) + 50);
    EXPECT_GT(GetGValue(cut), GetGValue(uncut) + 30);

    view.SetColorizationMode(ColorizationMode::TexturedWithCollisions);
    // The gouge turns red while the floor keeps a mixed texture colour, which counts as '-'.
    EXPECT_EQ(HuesAt({kInTheGouge, kPocketFloor}), "r-");

    // The mode stays a textured one here. With textures switched off it has to give the same pixel
    // as no colorization.
    service.SetTexturedMode(false, nullptr, 0);
    view.Redraw();
    const COLORREF withoutTextures = PixelAt(kUncutTop);
    view.SetColorizationMode(ColorizationMode::None);
    EXPECT_EQ(withoutTextures, PixelAt(kUncutTop));
}

TEST_F(ViewTest, ShowsTheSectionTheFluteColourAndTheVisibleLabels)
{
    constexpr Vec3 kOnTheCutFace{20, 49, 8};
    // The plane is y = 49 and contains the point read. At z = 8 that point is under the pocket
    // floor, inside the material, so it shows only when the stock is cut open.
    verifier.SetSectionPlane({0, 1, 0}, -49, true);
    EXPECT_NEAR(GetGValue(PixelAt(kOnTheCutFace)), kSectionColour.GetGreen() * 255, 1);
    EXPECT_NEAR(GetBValue(PixelAt(kOnTheCutFace)), kSectionColour.GetBlue() * 255, 1);

    run.GetFacade().GetMDef().AddTool(L"End mill 6", RGB(0, 0, 255));
    run.Tick();
    // The point is taken relative to the end of the last move, 10 above it and a little to the
    // side, where the tool shows in the blue just given to it.
    EXPECT_EQ(HuesAt({SampleJob().moves.back().to + Vec3{2, 1, 10}}), "b");

    qvIQuorvexViewService& labels = run.GetFacade().GetViewService();
    mmedia::qvLabelAppearance look{{1, 0, 1}, 1, {0, 0, 0}, 1, true, true, L"Arial", 8, 30, 5, 8, 8};
    labels.AddLabelAppearance(L"point_", look);
    // Counts the pixels in the magenta of the label look. Magenta has equal red and blue, so the
    // order of the channels in a pixel does not matter.
    const auto labelArea = [&] { return std::ranges::count(view.GetPicture().Pixels(), 0xFF00FFu); };
    labels.AddLabel(L"point_1", {{ToPoint3d(kInTheGouge)}, L"One line;", L""}, true, L"another view");
    // The same label is visible in another view and hidden in this one, so this picture must hold
    // none of its colour.
    labels.AddLabel(L"point_1", {{ToPoint3d(kInTheGouge)}, L"One line;", L""}, false, view.GetName());
    EXPECT_EQ(labelArea(), 0);

    labels.EnableLabels(L"point_", true, view.GetName());
    const auto one = labelArea();
    EXPECT_GT(one, 500);
    // Both labels have the same anchor. Two separate one-line labels would cover about twice the
    // area of one, so more than 2.2 times needs a second line and no large overlap.
    labels.AddLabel(L"point_2", {{ToPoint3d(kInTheGouge)}, L"One line;And two;", L""}, true, view.GetName());
    EXPECT_GT(labelArea(), 2.2 * one) << "a taller label, clear of the first";
}

TEST_F(ViewTest, TheGradientStepKeepsItsPlaceAmongTheValuesOfEachModeInEitherUnits)
{
    using enum ColorizationMode;
    // The quotient of range and step has no unit, so it must come out the same in millimetres and
    // inches. The check for a range above zero matters: an empty one would give 0 in both units
    // and pass unnoticed.
    const auto stepsInRange = [&](ColorizationMode mode) {
        view.SetColorizationMode(mode);
        float lowest = 0;
        float highest = 0;
        verifier.GetDeviationRange(mode, &lowest, &highest);
        EXPECT_LT(lowest, highest);
        return (highest - lowest) / view.GetGradientStep();
    };
    for (const ColorizationMode mode : {Length, HeightChange, OrientationChange})
    {
        SCOPED_TRACE(static_cast<int>(mode));
        // Set anew in each round, because the round before ends in inches.
        run.SetDisplayUnits(measures::kUnitsMetric);
        const float metric = stepsInRange(mode);
        run.SetDisplayUnits(measures::kUnitsInch);
        EXPECT_NEAR(stepsInRange(mode), metric, metric * 1e-4);
    }
}

TEST_F(ViewTest, TheStlResolutionAndItsDefaultAreInTheUnitsShown)
{
    const test::TempFolder folder;
    // Returns the bytes of the written file, so two exports are equal only if the whole files are.
    const auto exported = [&](const char* name, float resolution) {
        misc::qvAutoPointer<qvQuorvexVerifierData> mesh;
        verifier.ExportStl(mesh, (folder / name).wstring(), resolution);
        return test::ReadBytes(folder / name);
    };
    const std::string metric = exported("metric.stl", 0.05f);
    const double metricDefault = run.GetFacade().GetTargetTolerance();

    run.SetDisplayUnits(measures::kUnitsInch);
    // 0.05 / 25.4 inch is the same length as 0.05 mm, so the files match. The plain 0.05 below
    // then means 1.27 mm and gives another mesh.
    EXPECT_TRUE(exported("inch.stl", 0.05f / 25.4f) == metric);
    EXPECT_FALSE(exported("coarser.stl", 0.05f) == metric);
    EXPECT_NEAR(run.GetFacade().GetTargetTolerance(), metricDefault / 25.4, 1e-9);
}

} // namespace
} // namespace host
