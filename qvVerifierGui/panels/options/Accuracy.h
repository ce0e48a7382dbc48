// The precision, which is the size of the stock's cells, and the two controls that choose it.
#pragma once

inline constexpr float kMinPrecision = 0.0001f;
inline constexpr float kMaxPrecision = 10000;

constexpr bool IsPrecisionInRange(float precision)
{
    return kMinPrecision <= precision && precision <= kMaxPrecision;
}

// The trackbar

// The number of cells along the stock at the trackbar's start, middle and end.
struct AccuracySizes
{
    int low;
    int medium;
    int high;
};

// Between those three places the precision is linear in the position. A size that is not positive counts as the host's
// default.
struct AccuracyScale
{
    float stockExtent;
    AccuracySizes sizes;
};

struct AccuracyLevel
{
    int position;
    float precision;
};

bool IsAccuracyPosInRange(int position);
float PrecisionFromAccuracyPos(const AccuracyScale& scale, int position);

// The position is rounded down and always on the trackbar. At either end the precision is that end's, elsewhere it is
// the one given.
AccuracyLevel FindAccuracyLevel(const AccuracyScale& scale, float precision);

// The up-down control steps through 0.001, 0.002 ... 0.01, 0.02 ... 0.1, 0.2 ... 1, 1.5 ... 10, 20 ... 1000.

inline constexpr int kFirstSpinPos = 1;
inline constexpr int kLastSpinPos = 145;

// Both take what lies beyond an end for that end. A precision between two steps gives the lower one.
float PrecisionFromSpinPos(int position);
int SpinPosFromPrecision(float precision);
