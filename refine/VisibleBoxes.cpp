/*
 * Turns a depth image into boxes in space: up to 32 depth slices for each of 32 by 32 screen
 * tiles, or one box around all that was drawn. RunOnAllThreads lets a team share the pixel loop of
 * a worker, each thread with a result of its own, and the entry points join the results. Within a
 * tile, TileCutter picks the range of depths to keep, sorts the pixels into slices by eye
 * distance, and gives each slice a level. Threads fetch tiles as they become free, so the order of
 * the boxes can vary between runs.
 */
#include "refine/VisibleBoxes.h"

#include "foundation/system/Threads.h"
#include "refine/RefineMath.h"
#include "refine/Unprojector.h"

#include <omp.h>

#include <array>
#include <atomic>
#include <exception>
#include <optional>

namespace VerifierUtil::qvRefineHelpers
{
namespace
{

using Real = qvvReal<float>;

constexpr int kTilesPerSide = 32;
constexpr int kSlicesPerTile = 32;
constexpr int kTilesPerChunk = 2;
constexpr int kRowsPerChunk = 32;
constexpr std::size_t kKeptPercent = 99;
constexpr std::size_t kExpectedBoxes = 8192;
constexpr float kSmallestExtent = 1e-6f;
constexpr qvRefineBounds kNothing = MakeBounds(qvvAlignedBox3<float>::EmptyBox);

// An exception must not leave a parallel region or a shared loop. This keeps the first one, and skips all work from
// then on.
class FirstError
{
public:
    void Try(const auto& work) noexcept
    {
        try
        {
            if (!m_failed)
                work();
        }
        catch (...)
        {
            // The exchange lets one thread alone store its error. Rethrow reads it after the
            // parallel region, when all threads have finished.
            if (!m_failed.exchange(true))
                m_error = std::current_exception();
        }
    }

    void Rethrow() const
    {
        if (m_error)
            std::rethrow_exception(m_error);
    }

private:
    std::atomic<bool> m_failed = false;
    std::exception_ptr m_error;
};

// What each thread's worker returned. The threads finish at the same moment, so they would queue for a shared result,
// and waking one of them takes longer than joining all results afterwards.
template <class Result>
std::vector<Result> RunOnAllThreads(const auto& worker)
{
    // The team may be smaller than asked for. Results left over stay as constructed, and must add
    // nothing when joined.
    std::vector<Result> results(omp_get_max_threads());
    FirstError error;
#pragma omp parallel num_threads(results.size())
    {
        std::optional<misc::qvThreadPriorityGuard> priority;
        error.Try([&] { priority.emplace(true); });
        // Not inside Try, because each thread of the team must reach the worker's shared loop,
        // even after an error. So the worker itself must not throw.
        results[omp_get_thread_num()] = worker(error);
    }
    error.Rethrow();
    return results;
}

bool HasPixels(const qvDepthImage& image)
{
    return image.width > 0 && image.height > 0;
}

bool IsForeground(float depth)
{
    // False for NaN, which thus counts as background.
    return depth < 1;
}

// The right and the top edge lie just outside.
struct PixelRect
{
    int left, bottom, right, top;
};

void ForEachPixel(const qvDepthImage& image, const PixelRect& rect, const auto& visit)
{
    for (int y = rect.bottom; y < rect.top; ++y)
    {
        const float* row = image.depths.data() + static_cast<std::size_t>(y) * image.width;
        for (int x = rect.left; x < rect.right; ++x)
            visit(x, y, row[x]);
    }
}

struct qvDepthSlice
{
    CornerBounds bounds;
    float smallestSquaredDiagonal = 0;
};

using Slices = std::array<qvDepthSlice, kSlicesPerTile>;

// The work on single tiles. All threads share one.
class TileCutter
{
public:
    // Tile sizes are rounded up so that 32 tiles cover the image: a width of 1000 gives 999 / 32 +
    // 1 = 32 pixels. The image is kept by reference and must outlive the cutter.
    TileCutter(const qvDepthImage& image, float scale, int maxLevels, int index)
        : m_image(image), m_unprojector(image), m_inverseProjection(image.projection.GetGaussJordanInverse()),
          m_tileWidth((image.width - 1) / kTilesPerSide + 1), m_tileHeight((image.height - 1) / kTilesPerSide + 1),
          m_scale(scale), m_maxLevels(maxLevels), m_index(index)
    {
    }

    std::size_t GetPixelsPerTile() const { return static_cast<std::size_t>(m_tileWidth) * m_tileHeight; }

    // `depths` is scratch space.
    void AppendBoxes(RefineRegionList& boxes, int tile, std::vector<float>& depths) const
    {
        const PixelRect rect = GetRect(tile);
        depths.clear();
        ForEachPixel(m_image, rect, [&](int, int, float depth) {
            if (IsForeground(depth))
                depths.push_back(depth);
        });
        if (depths.empty())
            return;

        // The farthest hundredth is dropped: of 1000 depths the cut is element 989, the 990th in
        // order, and of a single depth it is element 0.
        const auto cut = depths.begin() + (std::max<std::size_t>(depths.size() * kKeptPercent / 100, 1) - 1);
        std::nth_element(depths.begin(), cut, depths.end());
        const float nearest = *std::min_element(depths.begin(), cut + 1);

        qvRefineBounds whole = kNothing;
        for (const qvDepthSlice& slice : Slice(rect, nearest, *cut))
        {
            const qvRefineBounds bounds = slice.bounds.Get();
            // The bounds of a slice without pixels are inverted, so it drops out here as well.
            if (HasExtentAtMost(bounds, kSmallestExtent))
                continue;
            if (const int level = GetLevel(slice); level >= kFirstRefinedLevel)
                boxes.push_back({bounds, level, m_index});
            Unite(whole, bounds);
        }
        // The tile as a whole, including slices too coarse for a box of their own.
        boxes.push_back({whole, 1, m_index});
    }

private:
    PixelRect GetRect(int tile) const
    {
        // At a width of 1000 the last column spans 992 to 1000. At a width of 33 the tiles are 2
        // wide, so column 17 would start at 34, beyond the edge, and its rectangle has no pixels.
        const int left = tile % kTilesPerSide * m_tileWidth;
        const int bottom = tile / kTilesPerSide * m_tileHeight;
        return {left, bottom, std::min(left + m_tileWidth, m_image.width),
                std::min(bottom + m_tileHeight, m_image.height)};
    }

    // Along the view axis.
    float GetEyeDistance(float depth) const
    {
        // The inverse projection is applied at the middle of the screen, and the minus is there
        // because the eye looks along negative z. In a perspective from 1 to 3, device depths of
        // -1, 0 and 1 lie at 1, 1.5 and 3.
        const float z = m_unprojector.GetFront(depth);
        const qvvMatrix4<float>& m = m_inverseProjection;
        return -(m[2].z * z + m[2].w) / (m[3].z * z + m[3].w);
    }

    // A slice is no thinner than the tile is wide, so a tile that faces the eye has few.
    Slices Slice(const PixelRect& rect, float nearest, float farthest) const
    {
        const qvvVector4<float> diagonal = m_unprojector.GetPoint(rect.right, rect.top, nearest) -
                                           m_unprojector.GetPoint(rect.left, rect.bottom, nearest);
        const float front = GetEyeDistance(nearest);
        // A tile 0.5 wide over a range of 2 gets slices 0.5 thick, numbered 0 to 4. Over a range
        // of 64 they are 2 thick, and the farthest pixel's number 32 is clamped to 31.
        const float thickness = Real::Max(std::sqrt(GetLengthSquared(diagonal)) * Real::InvSqrt2,
                                          (GetEyeDistance(farthest) - front) / kSlicesPerTile);

        Slices slices;
        slices.fill({{}, Real::Huge});
        ForEachPixel(m_image, rect, [&](int x, int y, float depth) {
            // Put this way round, the test also turns away NaN, along with the background and the
            // pixels beyond the cut.
            if (!(depth <= farthest))
                return;
            const int number = TruncateToInt((GetEyeDistance(depth) - front) / thickness);
            qvDepthSlice& slice = slices[std::clamp(number, 0, kSlicesPerTile - 1)];
            const PixelCorners corners = m_unprojector.GetCorners(x, y, depth);
            slice.bounds.Extend(corners);
            Real::KeepMin(slice.smallestSquaredDiagonal, corners.GetSquaredDiagonal());
        });
        return slices;
    }

    int GetLevel(const qvDepthSlice& slice) const
    {
        // The finest pixel decides. At a scale of 5, a width of 0.01 gives 1 / 0.05 = 20, rounded
        // up to level 32 and then capped.
        const float pixelWidth = std::sqrt(slice.smallestSquaredDiagonal) * Real::InvSqrt2;
        return std::min(NextPowerOfTwo(CeilToInt(1 / (pixelWidth * m_scale))), m_maxLevels);
    }

    const qvDepthImage& m_image;
    Unprojector m_unprojector;
    qvvMatrix4<float> m_inverseProjection;
    int m_tileWidth;
    int m_tileHeight;
    float m_scale;
    int m_maxLevels;
    int m_index;
};

// The loop is divided among the team of RunOnAllThreads. It needs no wait at its end, since no
// thread reads another's boxes.
RefineRegionList TileBoxesWorker(const TileCutter& cutter, FirstError& error)
{
    std::vector<float> depths;
    RefineRegionList boxes;
    error.Try([&] { depths.reserve(cutter.GetPixelsPerTile()); });

#pragma omp for schedule(dynamic, kTilesPerChunk) nowait
    for (int tile = 0; tile < kTilesPerSide * kTilesPerSide; ++tile)
        error.Try([&] { cutter.AppendBoxes(boxes, tile, depths); });
    return boxes;
}

CornerBounds VisibleBoxWorker(const qvDepthImage& image, const Unprojector& unprojector)
{
    CornerBounds bounds;

#pragma omp for schedule(static, kRowsPerChunk) nowait
    for (int row = 0; row < image.height; ++row)
    {
        ForEachPixel(image, {0, row, image.width, row + 1}, [&](int x, int y, float depth) {
            if (IsForeground(depth))
                bounds.Extend(unprojector.GetCorners(x, y, depth));
        });
    }
    return bounds;
}

} // namespace

void ComputeTileBoxes(RefineRegionList& tiles, const qvDepthImage& image, float scale, int maxLevels, int index)
{
    if (maxLevels < kFirstRefinedLevel || !HasPixels(image))
        return;

    tiles.reserve(tiles.size() + kExpectedBoxes);
    const TileCutter cutter(image, scale, maxLevels, index);
    const auto worker = [&](FirstError& error) { return TileBoxesWorker(cutter, error); };
    // A worker's error is rethrown before the first insertion, so the list then holds just what it
    // held before.
    for (const RefineRegionList& boxes : RunOnAllThreads<RefineRegionList>(worker))
        tiles.insert(tiles.end(), boxes.begin(), boxes.end());
}

qvRefineBounds ComputeVisibleBox(const qvDepthImage& image)
{
    if (!HasPixels(image))
        return kEmptyBounds;

    const Unprojector unprojector(image);
    const auto worker = [&](FirstError&) { return VisibleBoxWorker(image, unprojector); };
    qvRefineBounds visible = kNothing;
    for (const CornerBounds& bounds : RunOnAllThreads<CornerBounds>(worker))
        Unite(visible, bounds.Get());
    // Also the result when nothing was drawn, or when the matrices have no inverse and the NaN
    // corners never widen the box.
    return HasExtentAtMost(visible, kSmallestExtent) ? kEmptyBounds : visible;
}

} // namespace VerifierUtil::qvRefineHelpers
