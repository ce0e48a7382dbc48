/*
 * Turns depth images into lists of boxes to refine and checks the bounds, levels, indices and
 * order of those boxes. Some images are read back from a rendered scene. Others are built by hand
 * with a projection that makes pixel and world coordinates equal, so the expected corners can be
 * written down directly. The later tests cover the passes made from a list of requests, and errors
 * raised on the threads of a parallel loop.
 */
#include "refine/RefineRegions.h"

#include "foundation/errors/qvException.h"
#include "refine/RefineMath.h"
#include "refine/VisibleBoxes.h"
#include "tests/opengl/support/ScopedImport.h"
#include "tests/refine/Scene.h"

#include <gmock/gmock.h>
#include <omp.h>

#include <cstdlib>
#include <set>

// These are the slots of the import table through which calls into other modules go. Replacing the
// pointer for a while makes a chosen call fail.
extern "C" void* __imp_SetThreadPriority;
// operator new
extern "C" void* __imp__Znwy;

using namespace VerifierUtil;
using namespace VerifierUtil::qvRefineHelpers;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;
using testing::Pointwise;

namespace
{

using Matrix = qvvMatrix4<float>;
using Point = std::array<double, 3>;
using Corners = std::array<float, 6>;

constexpr float kMost = std::numeric_limits<float>::max();
// The minimum lies above the maximum on each axis, so no point is inside, and extending the box by
// a first point would give just that point.
constexpr Corners kNothing{kMost, kMost, kMost, -kMost, -kMost, -kMost};

Corners CornersOf(const qvRefineBounds& bounds)
{
    // The cast compiles only while the bounds are as large as six floats, and it relies on min
    // being stored before max.
    return std::bit_cast<Corners>(bounds);
}

bool Holds(const qvRefineBounds& bounds, const Point& point)
{
    // The margin absorbs the difference between the boxes' floats and the points' doubles.
    const auto holds = [&](int n) { return point[n] > bounds.min[n] - 2e-3 && point[n] < bounds.max[n] + 2e-3; };
    return holds(0) && holds(1) && holds(2);
}

std::vector<std::pair<int, int>> LevelsAndIndices(const RefineRegionList& list)
{
    std::vector<std::pair<int, int>> result;
    for (const qvRefineBox& box : list)
        result.emplace_back(box.level, box.index);
    return result;
}

int HighestLevel(const RefineRegionList& list)
{
    // The list must not be empty, since std::ranges::max has no result for an empty range.
    return std::ranges::max(list, {}, &qvRefineBox::level).level;
}

RefineRegionList TileBoxes(const qvDepthImage& image, float scale, int maxLevels = 1024)
{
    RefineRegionList tiles;
    ComputeTileBoxes(tiles, image, scale, maxLevels, 0);
    return tiles;
}

// Nothing is drawn yet. A pixel is 1 by 1, the image starts at the origin, and depth d lies at z = -1000 d.
qvDepthImage BlankImage(int width, int height)
{
    // For example, at width 40 pixel edge 10 maps to 10 * 2 / 40 - 1 = -0.5, which the viewport
    // turns back into 10. The depths start at 1, the value of the background.
    const Matrix projection{{2.0f / width, 0, 0, -1}, {0, 2.0f / height, 0, -1}, {0, 0, -0.002f, -1}, {0, 0, 0, 1}};
    return {std::vector<float>(width * height, 1), width, height, 24, projection};
}

qvDepthImage OnePixel()
{
    qvDepthImage image = BlankImage(1, 1);
    image.depths[0] = 0.5f;
    return image;
}

// Tiles of 7 x 5 pixels drop their farthest one; those at the edges are smaller.
TEST(RefineRegions, HoldEveryKeptPixelOfARealScene)
{
    test::Scene scene;
    const qvDepthImage image = scene.ReadImage();
    const RefineRegionList list = BuildRefineRequests(image, 10);
    const qvRefineBounds visible = ComputeVisibleBox(image);
    GLdouble modelView[16], projection[16];
    const GLint viewport[] = {0, 0, image.width, image.height};
    ::glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    ::glGetDoublev(GL_PROJECTION_MATRIX, projection);

    // Within a tile the pixels are sorted by depth, so the last one is the farthest. A multimap is
    // needed because pixels may share a depth.
    std::map<std::pair<int, int>, std::multimap<float, Point>> tiles;
    for (int i = 0; i < image.width * image.height; ++i)
    {
        const auto [y, x] = std::div(i, image.width);
        Point p;
        qvGLFunctions::gluUnProject(x + 0.5, y + 0.5, image.depths[i], modelView, projection, viewport, &p[0], &p[1],
                                    &p[2]);
        if (image.depths[i] < 1)
            tiles[{x / 7, y / 5}].emplace(image.depths[i], p);
    }
    ASSERT_GT(tiles.size(), 200u);

    for (auto& [tile, pixels] : tiles)
    {
        ASSERT_TRUE(Holds(visible, pixels.rbegin()->second));
        // The visible box had to hold the farthest pixel too, but the tile's slices may leave it
        // out. A lone pixel is kept.
        if (pixels.size() > 1)
            pixels.erase(std::prev(pixels.end()));
        for (const auto& [depth, point] : pixels)
        {
            // Level 2 picks the slices of the first pass. Later passes repeat tiles at higher
            // levels, and the visible and unbounded boxes have negative ones.
            const auto isInSlice = [&](const qvRefineBox& box) { return box.level == 2 && Holds(box.bounds, point); };
            ASSERT_TRUE(std::ranges::any_of(list, isInSlice)) << tile.first << ", " << tile.second;
        }
    }

    // And not much more than those.
    const Corners sceneBox{-20, -15, 0, 20, 15, 12};
    EXPECT_THAT(CornersOf(visible), Pointwise(FloatNear(0.5f), sceneBox));
    // The last box is the unbounded one, and the one before it is the visible box.
    EXPECT_THAT(CornersOf(list.end()[-2].bounds), Pointwise(FloatNear(0.5f), sceneBox));
}

TEST(RefineRegions, RiseInLevelAsTheCameraComesNearer)
{
    test::Scene scene;
    int before = 1;
    for (const double distance : {300, 110, 45})
    {
        scene.MoveCamera(distance);
        const int level = HighestLevel(BuildRefineRequests(scene.ReadImage(), 10));
        EXPECT_GT(level, before) << distance;
        before = level;
    }
}

TEST(RefineRegions, AreTheSameOnOneThreadAndOnEight)
{
    const qvDepthImage image = test::Scene().ReadImage();
    const auto build = [&](int threads) {
        omp_set_num_threads(threads);
        // A multiset makes the comparison independent of the order in which threads deliver their
        // boxes, yet still notices a box that is missing or doubled.
        std::multiset<std::tuple<Corners, int, int>> boxes{{CornersOf(ComputeVisibleBox(image)), 0, 0}};
        for (const qvRefineBox& box : BuildRefineRequests(image, 10))
            boxes.emplace(CornersOf(box.bounds), box.level, box.index);
        return boxes;
    };
    const auto alone = build(1);
    EXPECT_GT(alone.size(), 1000u);
    EXPECT_TRUE(build(8) == alone);
    // The calling thread takes part in the parallel work, so a changed priority would stay with
    // the caller if it were not put back.
    EXPECT_EQ(::GetThreadPriority(::GetCurrentThread()), THREAD_PRIORITY_NORMAL);
}

TEST(TileBoxes, DropTheFarthestHundredthAndSliceTheRest)
{
    // The second tile, of 20 x 10 pixels: its rows lie at two depths, and its last three pixels behind them.
    qvDepthImage image = BlankImage(640, 320);
    // Pixel i goes to row i / 20 and column 20 + i % 20. Rows 0 to 3 get depth 0.1 and the others
    // 0.2, except for the last three pixels at 0.3, 0.4 and 0.5.
    for (int i = 0; i < 200; ++i)
        image.depths[i / 20 * 640 + 20 + i % 20] = i < 80 ? 0.1f : i < 197 ? 0.2f : 0.3f + (i - 197) * 0.1f;

    RefineRegionList tiles;
    ComputeTileBoxes(tiles, image, 0.3f, 32, 7);
    ASSERT_THAT(LevelsAndIndices(tiles), ElementsAre(Pair(4, 7), Pair(4, 7), Pair(4, 7), Pair(1, 7)));
    // A hundredth of 200 pixels is two, so 0.4 and 0.5 are dropped. Pixel 197, in column 37 of row
    // 9, remains as a slice of its own. The last box spans the whole tile at level 1, and the
    // slices have level 4 because 1 / 0.3 = 3.3 is rounded up to a power of two.
    const Corners expected[] = {{20, 0, -100.001f, 40, 4, -99.999f},
                                {20, 4, -200.001f, 40, 10, -199.999f},
                                {37, 9, -300.001f, 38, 10, -299.999f},
                                {20, 0, -300.001f, 40, 10, -99.999f}};
    for (int i = 0; i < 4; ++i)
        EXPECT_THAT(CornersOf(tiles[i].bounds), Pointwise(FloatNear(2e-4f), expected[i])) << i;
}

TEST(TileBoxes, AreSlicedNoThinnerThanTheTileIsWide)
{
    // The tile's diagonal over the root of two is 15.8, so only the last of these opens a second slice.
    for (const auto& [behind, slices] : {std::pair{15, 1u}, {17, 2u}})
    {
        qvDepthImage image = BlankImage(640, 320);
        image.depths[0] = 0.1f;
        // Two pixels lie behind because the farthest one is dropped, and one has to remain to open
        // a second slice.
        image.depths[1] = image.depths[2] = 0.1f + behind / 1000.0f;
        EXPECT_EQ(TileBoxes(image, 0.3f).size(), slices + 1) << behind;
    }
}

TEST(TileBoxes, GetAPowerOfTwoUpToTheCapWhateverTheScale)
{
    // The level is the pixel size, here 1, over the scale, rounded up to a power of two: 0.26
    // gives 3.8 and so 4, while 0.24 gives 4.2 and so 8. The cap of 100 applies afterwards and
    // need not be a power of two itself. Scales from 6e-10 down lead to quotients beyond the
    // highest power an int can hold.
    const std::pair<float, int> cases[] = {{1.1f, 1},     {0.9f, 2},     {0.26f, 4},    {0.24f, 8},
                                           {0.001f, 100}, {6e-10f, 100}, {1e-20f, 100}, {0, 100},
                                           {INFINITY, 1}, {NAN, 1},      {-0.01f, 1}};
    for (const auto& [scale, level] : cases)
        EXPECT_EQ(HighestLevel(TileBoxes(OnePixel(), scale, 100)), level) << scale;
    // With a cap of 1 there is nothing to refine, so even the box of the whole tile is left out.
    EXPECT_TRUE(TileBoxes(OnePixel(), 0.1f, 1).empty());
}

TEST(TileBoxes, AreOnlyAnEmptyWholeBoxForAFlatOrSingularView)
{
    qvDepthImage flat = OnePixel();
    // The scaling shrinks a pixel to a width of 1e-7 in the world, while the zero matrix below
    // cannot be inverted at all.
    flat.modelView = Matrix::MakeScale({1e7f, 1, 1});
    qvDepthImage singular = OnePixel();
    singular.projection = Matrix::Zero;

    for (const qvDepthImage& image : {flat, singular})
    {
        const RefineRegionList tiles = TileBoxes(image, 0.1f);
        ASSERT_THAT(LevelsAndIndices(tiles), ElementsAre(Pair(1, 0)));
        EXPECT_EQ(CornersOf(tiles[0].bounds), kNothing);
        EXPECT_EQ(CornersOf(ComputeVisibleBox(image)), CornersOf(kEmptyBounds));
    }
}

TEST(RefineRegions, OfNothingAreTheEmptyAndTheUnboundedBox)
{
    for (const qvDepthImage& image : {BlankImage(40, 30), BlankImage(0, 30), BlankImage(40, 0), qvDepthImage()})
    {
        const RefineRegionList list = BuildRefineRequests(image, 1);
        // The visible and the unbounded box are listed even when no pixel was drawn, so a caller
        // can count on two entries at the end.
        ASSERT_THAT(LevelsAndIndices(list), ElementsAre(Pair(-32, 0), Pair(-32, 1)));
        EXPECT_EQ(CornersOf(list[0].bounds), kNothing);
        EXPECT_EQ(CornersOf(list[1].bounds), (Corners{-1e30f, -1e30f, -1e30f, 1e30f, 1e30f, 1e30f}));
        EXPECT_EQ(CornersOf(ComputeVisibleBox(image)), CornersOf(kEmptyBounds));
    }
}

// The image has one slice, of level 4.
TEST(RefineRegions, ComeInThePassesThatWereAskedFor)
{
    // A request of level 1 or less adds nothing, and levels above 1024 are cut to 1024. A
    // progressive request doubles the level from pass to pass, starting at 2: a limit of 9 gives
    // 2, 4 and 8. Tiles drop out once their own level, 4, is reached. Boxes of one pass share an
    // index, and those not tied to a tile carry a negative level.
    const struct
    {
        std::vector<qvRefineRequest> requests;
        std::vector<std::pair<int, int>> expected;
    } cases[] = {
        {{}, {}},
        {{{RefineTiles | RefineUnbounded, 1}, {RefineVisibleRegion, 0}}, {}},
        {{{RefineUnbounded, 5000}}, {{-1024, 0}}},
        {{{RefineTiles, 8}, {RefineTiles, 2}}, {{4, 0}, {1, 0}, {2, 1}, {1, 1}}},
        {{{RefineTiles | RefineProgressive, 32}, {RefineUnbounded, 3}}, {{2, 0}, {4, 1}, {-3, 2}}},
        {{{RefineTiles | RefineVisibleRegion | RefineProgressive, 9}}, {{2, 0}, {-2, 0}, {4, 1}, {-4, 1}, {-8, 2}}}};
    for (const auto& [requests, expected] : cases)
    {
        RefineRegionList list;
        ComputeRefineBoxes(list, OnePixel(), 0.3f, requests.data(), static_cast<int>(requests.size()));
        EXPECT_EQ(LevelsAndIndices(list), expected);
    }
    EXPECT_THAT(LevelsAndIndices(BuildRefineRequests(OnePixel(), 19)),
                ElementsAre(Pair(2, 0), Pair(4, 1), Pair(-32, 2), Pair(-32, 3)));
}

TEST(RefineRegions, GoOnFromAListThatHasSome)
{
    EXPECT_TRUE(GetRefineBox(kEmptyBounds, 1).empty());
    // The level is taken as it is, without rounding to a power of two, and the box uses up index
    // 0. The next pass therefore starts at 1.
    RefineRegionList list = GetRefineBox(kEmptyBounds, 6);
    const qvRefineRequest visibleOnly{RefineVisibleRegion, 4};
    ComputeRefineBoxes(list, OnePixel(), 1, &visibleOnly, 1);

    ASSERT_THAT(LevelsAndIndices(list), ElementsAre(Pair(6, 0), Pair(-4, 1)));
    EXPECT_THAT(CornersOf(list[1].bounds), Pointwise(FloatNear(2e-4f), Corners{0, 0, -500.001f, 1, 1, -499.999f}));
}

TEST(RefineRegions, PassTheErrorOfAnyThreadToTheCaller)
{
    // With four threads there is a thread number 2, the one that is refused below.
    omp_set_num_threads(4);
    qvDepthImage image = BlankImage(64, 64);
    std::ranges::fill(image.depths, 0.5f);
    {
        // An exception must not leave an OpenMP region on its own, or the program ends. The
        // failure on thread 2 therefore has to be carried to the calling thread and thrown there.
        const test::ScopedImport refusedOnOne(
            __imp_SetThreadPriority, +[]() -> BOOL { return omp_get_thread_num() != 2; });
        EXPECT_THROW(BuildRefineRequests(image, 20), misc::qvException);
        EXPECT_THROW(ComputeVisibleBox(image), misc::qvException);
    }
    {
        // Enough for a tile's depths, but not for the boxes of many.
        const test::ScopedImport littleMemory(
            __imp__Znwy, +[](std::size_t size) {
                // Outside the parallel region, and for small blocks, memory is still handed out,
                // so the failure arises within the threads.
                return omp_in_parallel() && size > 1000 ? throw std::bad_alloc() : std::malloc(size);
            });
        EXPECT_THROW(BuildRefineRequests(image, 20), std::bad_alloc);
    }
    // The imports are back in place and the earlier failures leave no trace: 32 x 32 tiles give
    // one slice and one whole box each.
    EXPECT_EQ(TileBoxes(image, 0.3f).size(), 2048u);
}

} // namespace
