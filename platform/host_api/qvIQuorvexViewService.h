#pragma once

#include "foundation/system/qvColor.h"
#include "foundation/text/qvstring.h"
#include "platform/host_api/qvTPoint.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mmedia
{

// The look of a group of labels. Lengths are in pixels.
struct qvLabelAppearance
{
    misc::qvColor backColor;
    float backAlpha = 0;
    misc::qvColor textColor;
    float textAlpha = 0;
    bool drawFrame = false;
    bool drawLeader = false;
    misc::qvstring fontName;
    std::int32_t fontSize = 0;
    float leaderLength = 0;
    float cornerRadius = 0;
    float marginX = 0;
    float marginY = 0;
};
static_assert(sizeof(qvLabelAppearance) == 128 && offsetof(qvLabelAppearance, textColor) == 16 &&
              offsetof(qvLabelAppearance, drawFrame) == 32 && offsetof(qvLabelAppearance, fontName) == 40 &&
              offsetof(qvLabelAppearance, fontSize) == 104 && offsetof(qvLabelAppearance, marginY) == 120);

struct qvLabelData
{
    std::vector<cadcam::qvTPoint3d<float>> positions; // the anchors, in the units shown
    misc::qvstring text;                              // each line ends with ";"
    misc::qvstring secondText;
};
static_assert(sizeof(qvLabelData) == 152 && offsetof(qvLabelData, text) == 24 &&
              offsetof(qvLabelData, secondText) == 88);

} // namespace mmedia

// The labels in the 3D view. Every operation touches only the labels of the owner that it names.
//
// A name that is empty or ends in "_" is a prefix. Any other name or filter matches whole numbers only: "point_1" is
// not "point_12", and "op1" is found in "gouge_op1tool5" but not in "gouge_op12tool5".
//
// The plug-in's labels are owned by the view's GetName, in five groups, each with the look that AddLabelAppearance
// gives its prefix at OnVerifierReady:
// - "gouge_" and "excess_": one for each entry of a report that is the instance's, at its position. An entry with a
//   tool number t of 0 or more is named gouge_op<i>tool<t> (excess_ alike), i being the position from 0 of the first
//   operation with its number in the facade's GetOperations ("op<i>" is left out when there is none); the others are
//   named gouge_ alone. Many may share a name. While their group is hidden, they are added hidden.
// - "point_" and a number: a measured point. The numbers count from 0, anew after each RefreshFromHost.
// - "distance_" and its row in the measurement panel: the two ends and the length, or one anchor and no text while the
//   distance has no end or no length.
// - "part_" and its row: a part point.
class qvIQuorvexViewService
{
public:
    // Adds a label. Several may have one name.
    virtual void AddLabel(misc::qvstring name, mmedia::qvLabelData data, bool visible, misc::qvstring owner) = 0;
    // Removes the labels with that name or prefix, and tells whether there were any.
    virtual bool RemoveLabels(misc::qvstring name, misc::qvstring owner) = 0;
    // Shows or hides the labels with that prefix, or with that filter in their name.
    virtual void EnableLabels(misc::qvstring namePart, bool show, misc::qvstring owner) = 0;
    // Shows or hides the labels of one group that have the filter in their name.
    virtual void EnableLabels(misc::qvstring prefix, misc::qvstring filter, bool show, misc::qvstring owner) = 0;
    // Sets the look of the labels with that prefix.
    virtual void AddLabelAppearance(misc::qvstring prefix, const mmedia::qvLabelAppearance& appearance) = 0;
    // Whether the view shows the stock alone, without what stands around it.
    virtual void EnableWorkAreaFocus(bool on) = 0;
    // Draws the scene with the labels as they are now. The plug-in calls it when it is done with a change: facade calls
    // from inside may come.
    virtual void RenderScene() = 0;

protected:
    ~qvIQuorvexViewService() = default;
};
