/*
 * Checks the stock model itself: the faults found after cutting, the pieces that come loose and
 * how they may move, picking on the surface, and the files it is saved to. Most tests cut the
 * sample job to its end and compare with figures known from the job's geometry, often on several
 * grids, since the results must not depend on the cell size. Saved files are read back byte by
 * byte by code of their own, so a mistake in the writer cannot hide behind a matching one in a
 * reader.
 */
#include "foundation/errors/qvException.h"
#include "sample_host/stock/SampleJob.h"
#include "sample_host/stock/StockFiles.h"
#include "sample_host/stock/Surface.h"
#include "tests/support/TempFolder.h"
#include "win32/Win32.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

namespace host
{
namespace
{

using testing::ElementsAre;

constexpr int kCorner = 2;
constexpr int kSlug = 3;
// The values are the offset, the threshold and whether uncut material counts as excess.
constexpr Comparison kExact{0, 0.1f, false};

// The block less slope, pocket, dish, holes and kerfs, worked out by hand; the two faults come to about +200.
constexpr double kFinishedVolume = 230400 - 9720 - 10274 - 3028 - 4618 - 12487 - 6290 + 200;
// The slug goes through the whole height of 24, which makes 6048.
constexpr double kSlugVolume = 14 * 18 * 24;

Stock FinishedStock(float cellSize = 0.5f)
{
    Stock stock(SampleJob(), cellSize);
    stock.CutUpTo(SampleJob().MoveCount());
    return stock;
}

struct Solid
{
    std::size_t facets = 0;
    // Zero means a closed surface with its facets turned the same way.
    int faultyEdges = 0; // not run through exactly once each way
    double volume = 0;
};

// A binary STL has 80 bytes of header, a 32-bit count and then 50 bytes for each facet: the normal
// (12), three corners (36) and two spare bytes. The count is checked against the size of the file.
Solid ReadStl(const std::filesystem::path& file)
{
    const std::string bytes = test::ReadBytes(file);
    std::uint32_t count = 0;
    bytes.copy(reinterpret_cast<char*>(&count), sizeof count, 80);
    EXPECT_EQ(bytes.size(), 84 + 50 * std::size_t{count});

    Solid solid{count};
    std::vector<std::array<float, 6>> edges;
    std::vector<std::array<float, 6>> reversed;
    // The bound comes from the size of the file and not from the count, so a wrong count cannot
    // lead the loop past the end.
    for (std::size_t at = 84; at + 50 <= bytes.size(); at += 50)
    {
        Vec3 corners[3];
        // Skips the normal and takes the three corners in one copy, which relies on Vec3 being
        // three floats without gaps.
        std::memcpy(corners, &bytes[at + sizeof(Vec3)], sizeof corners);
        // The signed volume of the tetrahedron between the facet and the origin. Over a closed
        // surface turned outwards, the parts outside the solid cancel and the sum is its volume.
        solid.volume += Dot(corners[0], Cross(corners[1] - corners[0], corners[2] - corners[0])) / 6;
        for (int i = 0; i < 3; ++i)
        {
            const Vec3 a = corners[i];
            const Vec3 b = corners[(i + 1) % 3];
            // Each edge is kept as it runs and also reversed. In a closed surface the neighbouring
            // facet runs through the same edge the other way, so both lists hold the same edges
            // once sorted.
            edges.push_back({a.x, a.y, a.z, b.x, b.y, b.z});
            reversed.push_back({b.x, b.y, b.z, a.x, a.y, a.z});
        }
    }
    std::ranges::sort(edges);
    std::ranges::sort(reversed);
    for (std::size_t i = 0; i < edges.size(); ++i)
        solid.faultyEdges += edges[i] != reversed[i] || (i > 0 && edges[i] == edges[i - 1]);
    return solid;
}

TEST(Stock, HasTheOneGougeAndTheOneExcessOnAnyGrid)
{
    // The sizes include 0.83, which does not divide the block evenly. The depth of the gouge must
    // be exact even on the coarsest grid, while the excess may vary by 0.15.
    for (const float cellSize : {2.0f, 0.83f, 0.5f, 0.2f})
    {
        SCOPED_TRACE(cellSize);
        const Stock stock = FinishedStock(cellSize);

        const std::vector<Finding> gouges = FindFaults(stock, Fault::Gouge, kExact);
        ASSERT_EQ(gouges.size(), 1u);
        EXPECT_NEAR(gouges[0].deviation, -kSampleGougeDepth, 1e-4);
        EXPECT_LT(Length(gouges[0].position - Vec3{28, 49, 15.2f}), 2);
        EXPECT_EQ(SampleJob().NumbersOf(gouges[0].move).operation, 1);

        const std::vector<Finding> excesses = FindFaults(stock, Fault::Excess, kExact);
        ASSERT_EQ(excesses.size(), 1u);
        EXPECT_NEAR(excesses[0].deviation, 1.7, 0.15);
        EXPECT_NEAR(excesses[0].position.x, 79, 6);
        EXPECT_EQ(SampleJob().NumbersOf(excesses[0].move).operation, 2);

        EXPECT_THAT(stock.PieceIds(), ElementsAre(kWorkpiece, kCorner, kSlug));
    }
}

TEST(Stock, FaultsFollowThresholdOffsetAndUncutMaterial)
{
    const Stock stock = FinishedStock();
    // The gouge is 0.8 deep, which is within a threshold of 1. An offset of 0.5 asks for that much
    // more material, so the same spot is then 1.3 too deep and is found.
    EXPECT_TRUE(FindFaults(stock, Fault::Gouge, {0, 1, false}).empty());
    EXPECT_NEAR(FindFaults(stock, Fault::Gouge, {0.5f, 1, false}).at(0).deviation, -1.3, 1e-4);

    const Stock block(SampleJob(), 0.5f);
    // An untouched block has no excess unless uncut material is counted; the finding then names
    // kUncut in place of a move.
    EXPECT_TRUE(FindFaults(block, Fault::Excess, kExact).empty());
    EXPECT_EQ(FindFaults(block, Fault::Excess, {0, 0.1f, true}).at(0).move, kUncut);
}

TEST(Stock, APieceIsFreeOnlyWhereNoOtherIsInItsWay)
{
    Stock stock = FinishedStock();
    // A direction in the plane of x and z, leaning from straight up towards +x by the angle.
    const auto tilted = [](float degrees) { return Vec3{std::sin(degrees * kDegree), 0, std::cos(degrees * kDegree)}; };
    const struct
    {
        Vec3 direction;
        bool corner;
        // The slug stands in a kerf about 5.5 wide and has to rise 24. At 10 degrees it drifts 24
        // * tan 10 = 4.2 and clears the wall; at 20 degrees it drifts 8.7 and hits it.
        bool slug;
    } cases[] = {{{1, 0, 0}, true, false},   {{0, 1, 0}, true, false},   {{0, 0, 1}, true, true},
                 {{-1, 0, 0}, false, false}, {{0, -1, 0}, false, false}, {{0, 0, -1}, true, true},
                 {tilted(10), true, true},   {tilted(20), true, false},  {tilted(-20), false, false},
                 {{}, false, false}};
    for (const auto& [direction, corner, slug] : cases)
    {
        SCOPED_TRACE(testing::Message() << direction.x << ' ' << direction.y << ' ' << direction.z);
        // Travel gives a distance when something stops the piece and nothing when the way is free,
        // hence the negation. A zero direction counts as not free.
        EXPECT_EQ(!stock.Travel(kCorner, direction), corner);
        EXPECT_EQ(!stock.Travel(kSlug, direction), slug);
    }

    // Carrying a piece in a blocked direction moves it until it touches.
    stock.CarryAway(kSlug, {1, 0, 0});
    EXPECT_NEAR(stock.ShiftOf(kSlug).x, 5.5, 0.5) << "up to the far side of the kerf";
    stock.RemovePiece(kWorkpiece);
    // With the workpiece gone nothing is left on that side of the slug; the corner piece is not in
    // its way.
    EXPECT_FALSE(stock.Travel(kSlug, {1, 0, 0}));
}

TEST(Stock, ARemovedPieceStaysAwayThroughLaterCutsAndOtherGrids)
{
    Stock stock(SampleJob(), 0.5f);
    // An uncut stock counts as one piece. Cutting move by move stops right after the first piece
    // comes off, which is the slug.
    while (stock.PiecesMade() == 1)
        stock.CutUpTo(stock.MovesDone() + 1);
    stock.RemovePiece(stock.PieceAt({101, 41, 0}, 0));
    // There is no piece 77, and removing it changes nothing.
    stock.RemovePiece(77);

    stock.CutUpTo(SampleJob().MoveCount());
    EXPECT_THAT(stock.PieceIds(), ElementsAre(kWorkpiece, kCorner));
    // The removal must hold on a new grid too, where the pieces are worked out afresh.
    EXPECT_THAT(stock.Resampled(1.3f).PieceIds(), ElementsAre(kWorkpiece, kCorner));
}

TEST(Stock, PicksLieOnTheTrueFaces)
{
    Stock stock = FinishedStock();
    stock.CarryAway(kSlug, {0, 0, 1});
    const Surface surface = BuildSurface(stock);
    // Keeps the side where 2y - 98 is not negative, that is y from 49 on. The normal has length 2,
    // so the plane must work without being normalised first.
    const Plane backHalf{{0, 2, 0}, -2 * 49};
    const struct
    {
        const char* what;
        // The point just fixes the line and may lie inside the stock: the two rays through {0, 40,
        // 5} meet the left side at x = 0 and the right side at x = 120, depending on the
        // direction.
        Ray ray;
        std::optional<Plane> section;
        Vec3 position;
        float deviation;
        int operation;
        int piece;
    } cases[] = {{"left side", {{0, 40, 5}, {1, 0, 0}}, {}, {0, 40, 5}, 0, 0, kWorkpiece},
                 {"right side", {{0, 40, 5}, {-1, 0, 0}}, {}, {120, 40, 5}, 0, 0, kWorkpiece},
                 {"underside", {{30, 30, 5}, {0, 0, 1}}, {}, {30, 30, 0}, 0, 0, kWorkpiece},
                 {"gouge", {{28, 49, 0}, {0, 0, -1}}, {}, {28, 49, 15.2f}, -kSampleGougeDepth, 1, kWorkpiece},
                 {"slope", {{30, 8, 0}, {0, 0, -1}}, {}, {30, 8, 19}, 0, 3, kWorkpiece},
                 {"dish", {{67, 43, 0}, {0, 0, -1}}, {}, {67, 43, 17}, 0, 4, kWorkpiece},
                 {"lifted slug", {{101, 41, 0}, {0, 0, -1}}, {}, {101, 41, 24 + stock.ShiftOf(kSlug).z}, 13, 0, kSlug},
                 {"pocket wall behind the section", {{20, 0, 20}, {0, 1, 0}}, backHalf, {20, 60, 20}, 0, 1, kWorkpiece},
                 {"cut face", {{20, 0, 10}, {0, 1, 0}}, backHalf, {20, 49, 10}, -6, 0, kWorkpiece}};
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.what);
        const std::optional<SurfacePoint> hit = Pick(stock, surface, expected.ray, expected.section);
        ASSERT_TRUE(hit);
        EXPECT_LT(Length(hit->position - expected.position), 0.01);
        EXPECT_NEAR(hit->deviation, expected.deviation, 0.01);
        EXPECT_EQ(SampleJob().NumbersOf(hit->move).operation, expected.operation);
        EXPECT_EQ(hit->piece, expected.piece);
    }
    EXPECT_FALSE(Pick(stock, surface, {{28, 70, 0}, {0, 0, -1}}, {})) << "down a hole";
}

TEST(StockFiles, AnStlIsClosedAndHasTheStocksVolume)
{
    const test::TempFolder folder;
    // A resolution of 0 saves the grid that the stock has; other values make the file finer or
    // coarser. Whatever it is, the surface has to be closed.
    const auto save = [&](const Stock& stock, float resolution) {
        SaveStl(stock, (folder / "stock.stl").wstring(), resolution);
        const Solid solid = ReadStl(folder / "stock.stl");
        EXPECT_EQ(solid.faultyEdges, 0) << "resolution " << resolution;
        return solid;
    };

    Stock stock = FinishedStock(1);
    const Solid own = save(stock, 0);
    const Solid fine = save(stock, 0.02f);
    const Solid coarse = save(stock, 100);
    EXPECT_GT(fine.facets, own.facets);
    EXPECT_LT(coarse.facets, own.facets);
    EXPECT_NEAR(fine.volume, kFinishedVolume, 150);
    EXPECT_NEAR(coarse.volume, kFinishedVolume, 500);

    stock.RemovePiece(kSlug);
    // The slug's share of the volume disappears with it, to within one percent, about 60.
    EXPECT_NEAR(own.volume - save(stock, 0).volume, kSlugVolume, kSlugVolume / 100);
    EXPECT_NEAR(save(Stock(SampleJob(), 4), 0).volume, 120 * 80 * 24, 1);
    // On grids this coarse, walls meet within a square in every way there is.
    for (const float cellSize : {2.3f, 3.7f, 5.9f, 9000.0f})
        save(FinishedStock(cellSize), 0);
}

TEST(StockFiles, AWorkpieceFileHoldsTheHeights)
{
    const test::TempFolder folder;
    Stock stock = FinishedStock(1);
    stock.RemovePiece(kSlug);
    SaveWorkpiece(stock, (folder / "stock.wp").wstring());

    // At a cell size of 1, the length of 120 gives 121 points and the width of 80 gives 81; then
    // come the three sizes of the block.
    const std::string header = "QVWP 1 121 81 120 80 24\n";
    const std::string bytes = test::ReadBytes(folder / "stock.wp");
    ASSERT_THAT(bytes, testing::StartsWith(header));
    // One float for each grid point, row by row in y and along x within a row.
    float heights[81][121];
    ASSERT_EQ(bytes.size(), header.size() + sizeof heights);
    std::memcpy(heights, &bytes[header.size()], sizeof heights);
    // The floor of the pocket, the untouched far corner, and the place of the removed slug, where
    // no material is left.
    EXPECT_EQ(heights[30][20], 16);
    EXPECT_EQ(heights[80][120], 24);
    EXPECT_EQ(heights[41][101], 0);
}

TEST(StockFiles, ANameAsLongAsTheFileSystemTakesReplacesTheFileWhole)
{
    const test::TempFolder folder;
    // In UTF-8 the second name takes 80 * 3 + 4 = 244 bytes, so hardly any room is left for a
    // longer draft name beside it.
    const Stock stock(SampleJob(), 4);
    // 254 characters, and a name that is far shorter but takes nearly all of the bytes that a name may have.
    for (const std::wstring& name : {std::wstring(250, L'n') + L".stl", std::wstring(80, L'\u6f22') + L".stl"})
    {
        const std::filesystem::path file = folder.Write(name, "earlier");
        SaveStl(stock, file.wstring(), 0);
        const Solid solid = ReadStl(file);
        EXPECT_EQ(solid.faultyEdges, 0);
        EXPECT_NEAR(solid.volume, 120 * 80 * 24, 1);
        // With the saved file deleted, whatever is still in the folder was left behind by the
        // save.
        std::filesystem::remove(file);
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "a draft was left";
    }
}

TEST(StockFiles, AFailedSaveThrowsAndLeavesTheFolderAsItWas)
{
    const test::TempFolder folder;
    const Stock stock(SampleJob(), 4);
    const std::filesystem::path file = folder.Write("stock.stl", "earlier");

    // Three ways to fail: a resolution far too fine to save, a folder that does not exist, and a
    // target that cannot be replaced.
    EXPECT_THROW(SaveStl(stock, file.wstring(), 1e-7f), misc::qvException);
    EXPECT_THROW(SaveWorkpiece(stock, (folder / "missing" / "stock.wp").wstring()), misc::qvException);
    // The handle shares reading alone, so Windows lets nobody replace or delete the file until it
    // is closed.
    const HANDLE reader =
        ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_THROW(SaveStl(stock, file.wstring(), 0), misc::qvException);
    ::CloseHandle(reader);

    EXPECT_EQ(test::ReadBytes(file), "earlier");
    // One entry means that the failed saves have left no draft next to the old file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

} // namespace
} // namespace host
