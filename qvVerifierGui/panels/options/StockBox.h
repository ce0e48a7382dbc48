// The stock's bounding box, and what the accuracy and the section plane take from it.
#pragma once

#include "platform/host_api/Modes.h"
#include "platform/host_api/qvTPoint.h"

class qvQuorvexView;

struct StockBox
{
    cadcam::qvTPoint3d<float> minimum;
    cadcam::qvTPoint3d<float> maximum;
};

StockBox ReadStockBox(const qvQuorvexView& view);

// The longest side that the data model divides into cells; 1 for a box that is empty or has no bounds.
float StockExtent(const StockBox& box, MachineKind representation);

// The section plane that the host starts with, and the one that takes the place of a plane without sense.
inline constexpr cadcam::qvTPoint3d<float> kDefaultSectionNormal{0, 1, 0};
inline constexpr float kDefaultSectionShift = 0;

// Whether the normal has a length that a float can hold, and is no zero vector.
bool IsUsableNormal(const cadcam::qvTPoint3d<float>& normal);

// Whether the slider can put a plane of the normal anywhere through the box in finite numbers. Not for a zero normal.
bool HasFiniteShifts(const StockBox& box, const cadcam::qvTPoint3d<float>& normal);

// The shifts, per unit length of its normal, at which a plane enters and leaves the box.
struct ShiftRange
{
    float start;
    float end;
};

// Both are 0 for a zero normal.
ShiftRange ShiftRangeOf(const StockBox& box, const cadcam::qvTPoint3d<float>& normal);

// The shift that puts the plane so many percent of the way through the box.
float ShiftAtPercent(const StockBox& box, const cadcam::qvTPoint3d<float>& normal, int percent);
