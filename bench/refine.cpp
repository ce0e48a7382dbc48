// The refine regions of a full-screen view of a milled surface.
#include "bench/Figures.h"
#include "refine/RefineRegions.h"

#include <omp.h>

#include <cmath>

using VerifierUtil::qvDepthImage;

namespace
{

constexpr int kRounds = 20;
// Each round times each side this often (one-thread runs) and keeps the shortest time.
constexpr int kRuns = 3;
constexpr int kManyThreads = 8;
constexpr int kTilesPerSide = 32;
constexpr float kNear = 50;
constexpr float kFar = 1000;
constexpr float kPrecision = 4;

// A slope with waves, pockets and the scallops of a ball mill, in perspective.
qvDepthImage MakeImage()
{
    qvDepthImage image{{}, 1920, 1080, 24};
    image.projection = {{1.35f, 0, 0, 0},
                        {0, 2.4f, 0, 0},
                        {0, 0, (kFar + kNear) / (kNear - kFar), 2 * kFar * kNear / (kNear - kFar)},
                        {0, 0, -1, 0}};
    image.modelView =
        qvvMatrix4<float>::MakeTranslation({0, 0, -200}) * qvvMatrix4<float>::MakeRotation({0.6f, 0, 0.8f}, 0.9f);
    for (int y = 0; y < image.height; ++y)
    {
        for (int x = 0; x < image.width; ++x)
        {
            const float waves = 12 * std::sin(x / 130.0f) * std::cos(y / 90.0f);
            const float pocket = (x / 250 + y / 190) % 3 == 0 ? 20 : 0;
            const float scallops = 0.3f * std::fabs(std::sin((x + 2 * y) / 9.0f));
            const float distance = 150 + 0.08f * y + waves + pocket + scallops;
            image.depths.push_back(kFar * (distance - kNear) / ((kFar - kNear) * distance));
        }
    }
    return image;
}

using Tiles = std::vector<std::vector<float>>;

Tiles CutIntoTiles(const qvDepthImage& image)
{
    const int tileWidth = (image.width - 1) / kTilesPerSide + 1;
    const int tileHeight = (image.height - 1) / kTilesPerSide + 1;
    Tiles tiles(kTilesPerSide * kTilesPerSide);
    for (int i = 0; i < image.width * image.height; ++i)
        tiles[i / image.width / tileHeight * kTilesPerSide + i % image.width / tileWidth].push_back(image.depths[i]);
    return tiles;
}

double TimeSorting(const Tiles& tiles)
{
    Tiles sorted;
    return bench::BestSeconds(
        kRuns, [&] { sorted = tiles; },
        [&] {
            for (std::vector<float>& tile : sorted)
                std::sort(tile.begin(), tile.end());
        });
}

// Runs for each thread: any number of threads is watched for about the same time.
double TimeRegions(const qvDepthImage& image, int threads)
{
    omp_set_num_threads(threads);
    return bench::BestSeconds(kRuns * threads,
                              [&] { VerifierUtil::qvRefineHelpers::BuildRefineRequests(image, kPrecision); });
}

} // namespace

int main()
{
    const qvDepthImage image = MakeImage();
    const Tiles tiles = CutIntoTiles(image);

    // They take turns, so that a busy spell of the machine cannot fall on one side of a ratio alone.
    bench::Ratios overSorting;
    bench::Ratios overOneThread;
    for (int round = 0; round < kRounds; ++round)
    {
        const double sorting = TimeSorting(tiles);
        const double oneThread = TimeRegions(image, 1);
        const double manyThreads = TimeRegions(image, kManyThreads);
        overSorting.Add(oneThread, sorting);
        overOneThread.Add(manyThreads, oneThread);
    }
    bench::Report("refine-vs-sort", overSorting.Median(), 0.75);
    bench::Report("refine-8-threads", overOneThread.Median(), 0.2);
}
