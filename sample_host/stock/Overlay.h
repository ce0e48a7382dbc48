// What the view draws over the scene.
#pragma once

#include "sample_host/library/LabelStore.h"
#include "sample_host/stock/Camera.h"
#include "sample_host/stock/Picture.h"

namespace host
{

// The owner's visible labels, each beside its anchors and, where there is room, clear of the others and of the
// scenery's points. The anchors are in units of that many millimetres.
void DrawLabels(Picture& picture, const Camera& camera, const LabelStore& labels, const misc::qvstring& owner,
                float unit, std::span<const Vec3> scenery);

// The directions of X, Y and Z, in the bottom left corner.
void DrawAxes(Picture& picture, const Camera& camera);

void DrawCrosshair(Picture& picture, const Camera& camera, Vec3 point);

// In the top left corner.
void DrawTitle(Picture& picture, const misc::qvstring& title);

} // namespace host
