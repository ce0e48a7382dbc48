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
    int highestTileLevel = 0;
    qvRefineBounds visible = MakeBounds(qvvAlignedBox3<float>::EmptyBox);
};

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

    for (const qvRefineBox& tile : scene.tiles)
    {
        scene.highestTileLevel = std::max(scene.highestTileLevel, tile.level);
        Unite(scene.visible, tile.bounds);
    }
    return scene;
}

void AppendPass(RefineRegionList& list, const Scene& scene, std::uint32_t flags, int level, int index)
{
    const int lowestLevel = flags & RefineProgressive ? level : 0;
    if (flags & RefineTiles && lowestLevel <= scene.highestTileLevel)
    {
        list.reserve(list.size() + scene.tiles.size());
        for (const qvRefineBox& tile : scene.tiles)
        {
            if (tile.level >= lowestLevel)
                list.push_back({tile.bounds, std::min(tile.level, level), index});
        }
    }
    if (flags & RefineVisibleRegion)
        list.push_back({scene.visible, -level, index});
    if (flags & RefineUnbounded)
        list.push_back({MakeBounds(qvvAlignedBox3<float>::InfiniteBox), -level, index});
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
    for (const qvRefineRequest& request : all)
    {
        const int levels = std::min(request.levels, kMostLevels);
        if (levels < kFirstRefinedLevel)
            continue;

        int index = list.empty() ? 0 : list.back().index + 1;
        for (int level = request.flags & RefineProgressive ? kFirstRefinedLevel : levels; level <= levels; level *= 2)
            AppendPass(list, scene, request.flags, level, index++);
    }
}

} // namespace VerifierUtil::qvRefineHelpers
