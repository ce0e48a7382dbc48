/*
 * Surveys a depth image once, then lays the boxes it found into numbered passes, one request after
 * another. EmitPasses walks the requests and hands each box to a callback, with the level that
 * fits the pass. ComputeRefineBoxes makes that walk twice, first to count and then to append, so
 * both walks must yield the same boxes.
 */
#include "refine/RefineRegions.h"

#include "refine/RefineMath.h"
#include "refine/VisibleBoxes.h"

#include <algorithm>
#include <span>

namespace VerifierUtil::qvRefineHelpers
{
namespace
{

constexpr int kMostLevels = 1024;
constexpr int kUsualLevels = 32;
constexpr float kPixelsPerCell = 5;

// What the passes choose from. It is worked out once for all requests.
struct Scene
{
    RefineRegionList tiles;
    qvRefineBounds visible = MakeBounds(qvvAlignedBox3<float>::EmptyBox);
};

// One survey serves all requests, so it joins their flags and takes the greatest of their levels.
// EmitPass lowers a tile's level again for a smaller request.
Scene Survey(const qvDepthImage& image, float scale, std::span<const qvRefineRequest> requests)
{
    std::uint32_t flags = 0;
    int levels = 0;
    for (const qvRefineRequest& request : requests)
    {
        flags |= request.flags;
        levels = std::max(levels, request.levels);
    }

    Scene scene;
    if (flags & RefineTiles)
        ComputeTileBoxes(scene.tiles, image, scale, levels, 0);
    else if (flags & RefineVisibleRegion)
        scene.visible = ComputeVisibleBox(image);

    // The union of the tiles saves a second run over the pixels. It lacks the farthest pixels,
    // which the tiles drop.
    for (const qvRefineBox& tile : scene.tiles)
        Unite(scene.visible, tile.bounds);
    return scene;
}

void EmitPass(const Scene& scene, std::uint32_t flags, int level, const auto& emit)
{
    if (flags & RefineTiles)
    {
        for (const qvRefineBox& tile : scene.tiles)
        {
            // A progressive pass leaves out tiles whose own level it exceeds: a box of level 8
            // comes in passes 2, 4 and 8, but not in 16. Boxes of level 1 come only without the
            // progressive flag.
            if (!(flags & RefineProgressive) || tile.level >= level)
                emit(tile.bounds, std::min(tile.level, level));
        }
    }
    if (flags & RefineVisibleRegion)
        emit(scene.visible, -level);
    if (flags & RefineUnbounded)
        emit(MakeBounds(qvvAlignedBox3<float>::InfiniteBox), -level);
}

// An empty pass uses up an index only if a later pass of the same request has boxes.
void EmitPasses(const Scene& scene, std::span<const qvRefineRequest> requests, int lastIndex, const auto& emit)
{
    for (const qvRefineRequest& request : requests)
    {
        // The cap also keeps `pass` from overflowing as it doubles.
        const int levels = std::min(request.levels, kMostLevels);
        if (levels < kFirstRefinedLevel)
            continue;

        // If the tiles end at level 8, an empty list gets indices 0, 1 and 2 from them. Passes 16
        // and 32 emit nothing, so the next request starts at 3.
        int index = lastIndex + 1;
        for (int pass = request.flags & RefineProgressive ? kFirstRefinedLevel : levels; pass <= levels;
             pass *= 2, ++index)
        {
            EmitPass(scene, request.flags, pass, [&](const qvRefineBounds& bounds, int level) {
                emit(qvRefineBox{bounds, level, index});
                lastIndex = index;
            });
        }
    }
}

} // namespace

RefineRegionList GetRefineBox(const qvRefineBounds& bounds, int levels)
{
    if (levels < kFirstRefinedLevel)
        return {};
    return {qvRefineBox{bounds, levels, 0}};
}

RefineRegionList BuildRefineRequests(const qvDepthImage& image, float precision)
{
    static constexpr qvRefineRequest kRequests[] = {{RefineTiles | RefineProgressive, kUsualLevels},
                                                    {RefineVisibleRegion, kUsualLevels},
                                                    {RefineUnbounded, kUsualLevels}};
    RefineRegionList list;
    ComputeRefineBoxes(list, image, kPixelsPerCell / precision, kRequests, std::size(kRequests));
    return list;
}

void ComputeRefineBoxes(RefineRegionList& list, const qvDepthImage& image, float scale, const qvRefineRequest* requests,
                        int count)
{
    const std::span all(requests, std::max(count, 0));
    const Scene scene = Survey(image, scale, all);
    const int lastIndex = list.empty() ? -1 : list.back().index;

    // The other threads are idle by now, and counting first is cheaper than growing the list pass by pass.
    std::size_t size = list.size();
    EmitPasses(scene, all, lastIndex, [&](const qvRefineBox&) { ++size; });
    list.reserve(size);
    EmitPasses(scene, all, lastIndex, [&](const qvRefineBox& box) { list.push_back(box); });
}

} // namespace VerifierUtil::qvRefineHelpers
