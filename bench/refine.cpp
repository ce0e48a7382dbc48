// The refine regions of a full-screen view of a milled surface.
#include "bench/Figures.h"
#include "refine/RefineRegions.h"

#include <omp.h>

#include <cmath>

using VerifierUtil::qvDepthImage;

namespace
{

constexpr int kRuns = 40;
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

double TimeSorting(const qvDepthImage& image)
{
    const int tileWidth = (image.width - 1) / kTilesPerSide + 1;
    const int tileHeight = (image.height - 1) / kTilesPerSide + 1;
    std::vector<std::vector<float>> unsorted(kTilesPerSide * kTilesPerSide);
    for (int i = 0; i < image.width * image.height; ++i)
        unsorted[i / image.width / tileHeight * kTilesPerSide + i % image.width / tileWidth].push_back(image.depths[i]);

    std::vector<std::vector<float>> tiles;
    return bench::BestSeconds(
        kRuns, [&] { tiles = unsorted; },
        [&] {
            for (std::vector<float>& tile : tiles)
                std::sort(tile.begin(), tile.end());
        });
}

// Many threads are seldom all left in peace, so they get more tries.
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
    const double oneThread = TimeRegions(image, 1);
    bench::Report("refine-vs-sort", oneThread / TimeSorting(image), 0.75);
    bench::Report("refine-8-threads", TimeRegions(image, 8) / oneThread, 0.2);
}
