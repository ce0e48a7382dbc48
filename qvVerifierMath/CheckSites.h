// The checks of the math and geometry types. Source and line identify a check in a report: they are fixed, and do not
// follow the code when it moves.
#pragma once

#include "qvVerifierMath/Checks.h"

namespace qvvChecks
{

// For a report only: a changed text does not change the comparison that the code makes. The index
// is called n in it whatever the caller calls it.
inline constexpr char kIndexBelow2[] = "(n >= 0) && (n<2)";
inline constexpr char kIndexBelow3[] = "(n >= 0) && (n<3)";
inline constexpr char kIndexBelow4[] = "(n >= 0) && (n<4)";

// Both checks have the same text and source, so the line alone tells them apart.
struct Tolerance
{
    static constexpr qvvCheckSite kIsEqual{"tol > 0", "qvvReal", 98};
    static constexpr qvvCheckSite kIsOne{"tol > 0", "qvvReal", 104};
};

// Declared but not defined, so that a type other than float and double fails to compile instead of
// reporting under a wrong source.
template <class T>
struct Domain;

template <>
struct Domain<float>
{
    // Zero is within the domain; a NaN is not, since it fails every comparison.
    static constexpr qvvCheckSite kSqrt{"v >= 0", "qvvFloat", 87};
    // Both ends are allowed, but a cosine that rounding has pushed just above 1 is not.
    static constexpr qvvCheckSite kAcos{"(v >= -1) && (v <= 1)", "qvvFloat", 130};
};

// Reports under the same source as Tolerance, and its texts contain the casts that the float ones
// lack.
template <>
struct Domain<double>
{
    static constexpr qvvCheckSite kSqrt{"(double)v >= 0", "qvvReal", 174};
    static constexpr qvvCheckSite kAcos{"((double)v >= -1) && ((double)v <= 1)", "qvvReal", 257};
};

// The four sites share one text. Using one in place of another still compiles, but names the wrong
// accessor in the report.
struct Vector2
{
    static constexpr qvvCheckSite kReference{kIndexBelow2, "qvvVector2", 62};
    static constexpr qvvCheckSite kConstReference{kIndexBelow2, "qvvVector2", 67};
    static constexpr qvvCheckSite kSet{kIndexBelow2, "qvvVector2", 169};
    static constexpr qvvCheckSite kGet{kIndexBelow2, "qvvVector2", 175};
};

struct Vector3
{
    static constexpr qvvCheckSite kReference{kIndexBelow3, "qvvVector3", 67};
    static constexpr qvvCheckSite kConstReference{kIndexBelow3, "qvvVector3", 72};
    static constexpr qvvCheckSite kSet{kIndexBelow3, "qvvVector3", 197};
    static constexpr qvvCheckSite kGet{kIndexBelow3, "qvvVector3", 203};
    static constexpr qvvCheckSite kPermute{kIndexBelow3, "qvvVector3", 460};
    static constexpr qvvCheckSite kPermuteInverse{kIndexBelow3, "qvvVector3", 479};
    // The same text as kFromPlane; only the lines, 578 and 667, tell the two directions apart.
    static constexpr qvvCheckSite kToPlane{"(k >= 0) && (k<3)", "qvvVector3", 578};
    // The axes must differ as well as be in range: 0 and 2 pass, 1 and 1 do not.
    static constexpr qvvCheckSite kFromAxisPair{"(i >= 0) && (i<3) && (j >= 0) && (j<3) && (i != j)", "qvvVector3",
                                                660};
    static constexpr qvvCheckSite kFromPlane{"(k >= 0) && (k<3)", "qvvVector3", 667};
};

// Has sites for the references only, unlike the smaller vectors, which have kSet and kGet too.
struct Vector4
{
    static constexpr qvvCheckSite kReference{kIndexBelow4, "qvvVector4", 61};
    static constexpr qvvCheckSite kConstReference{kIndexBelow4, "qvvVector4", 66};
};

struct Quaternion
{
    static constexpr qvvCheckSite kReference{kIndexBelow4, "qvvQuaternion", 67};
    static constexpr qvvCheckSite kConstReference{kIndexBelow4, "qvvQuaternion", 72};
    static constexpr qvvCheckSite kSet{kIndexBelow4, "qvvQuaternion", 201};
    static constexpr qvvCheckSite kGet{kIndexBelow4, "qvvQuaternion", 207};
    // A condition that can never hold: the site marks a point that is an error to reach, not a
    // range to test.
    static constexpr qvvCheckSite kInvert{"false", "qvvQuaternion", 319};
    static constexpr qvvCheckSite kGetInverse{"false", "qvvQuaternion", 335};
};

struct Matrix2
{
    static constexpr qvvCheckSite kReference{kIndexBelow2, "qvvMatrix2", 213};
    static constexpr qvvCheckSite kConstReference{kIndexBelow2, "qvvMatrix2", 223};

    // Columns and elements have no checks of their own.
    static constexpr qvvCheckSite kSetElement[] = {kReference, Vector2::kReference};
    // The matrix's index comes first, then the one within its vector. For (1, 2) the first passes
    // and the second is reported as qvvVector2, 67.
    static constexpr qvvCheckSite kGetElement[] = {kConstReference, Vector2::kConstReference};
    static constexpr qvvCheckSite kSetColumn = kReference;
    static constexpr qvvCheckSite kGetColumn = kConstReference;
};

struct Matrix3
{
    static constexpr qvvCheckSite kSingular{"false", "qvvMatrix3", 41};
    static constexpr qvvCheckSite kSetElement[] = {{"(i >= 0) && (i<3)", "qvvMatrix3", 223},
                                                   {"(j >= 0) && (j<3)", "qvvMatrix3", 224}};
    static constexpr qvvCheckSite kGetElement[] = {{"(i >= 0) && (i<3)", "qvvMatrix3", 230},
                                                   {"(j >= 0) && (j<3)", "qvvMatrix3", 231}};
    static constexpr qvvCheckSite kReference{kIndexBelow3, "qvvMatrix3", 237};
    static constexpr qvvCheckSite kConstReference{kIndexBelow3, "qvvMatrix3", 247};
    static constexpr qvvCheckSite kSetColumn{kIndexBelow3, "qvvMatrix3", 253};
    static constexpr qvvCheckSite kGetColumn{kIndexBelow3, "qvvMatrix3", 260};
    static constexpr qvvCheckSite kPermute{kIndexBelow3, "qvvMatrix3", 340};
    static constexpr qvvCheckSite kPermuteInverse{kIndexBelow3, "qvvMatrix3", 353};
};

struct Matrix4
{
    static constexpr qvvCheckSite kSingular{"false", "qvvMatrix4", 46};
    // One text and source for the four, so the line alone shows which one was hit. Reordering the
    // entries would change what an index reports.
    static constexpr qvvCheckSite kZeroPivot[] = {{"false", "qvvMatrix4", 97},
                                                  {"false", "qvvMatrix4", 167},
                                                  {"false", "qvvMatrix4", 217},
                                                  {"false", "qvvMatrix4", 235}};
    // As in Matrix3, entry 0 checks i and entry 1 checks j, here against 4.
    static constexpr qvvCheckSite kSetElement[] = {{"(i >= 0) && (i<4)", "qvvMatrix4", 224},
                                                   {"(j >= 0) && (j<4)", "qvvMatrix4", 225}};
    static constexpr qvvCheckSite kGetElement[] = {{"(i >= 0) && (i<4)", "qvvMatrix4", 231},
                                                   {"(j >= 0) && (j<4)", "qvvMatrix4", 232}};
    static constexpr qvvCheckSite kReference{kIndexBelow4, "qvvMatrix4", 238};
    static constexpr qvvCheckSite kConstReference{kIndexBelow4, "qvvMatrix4", 248};
    static constexpr qvvCheckSite kSetColumn{kIndexBelow4, "qvvMatrix4", 254};
    static constexpr qvvCheckSite kGetColumn{kIndexBelow4, "qvvMatrix4", 261};
};

struct AlignedBox3
{
    static constexpr qvvCheckSite kCornersOrder{"false", "qvvAlignedBox3", 71};
    static constexpr qvvCheckSite kCornerOrder{"false", "qvvAlignedBox3", 185};
    // Both index checks accept the 8 corners, 0 to 7, and differ in their line alone.
    static constexpr qvvCheckSite kZFastestIndex{"(idx >= 0) && (idx < 8)", "qvvAlignedBox3", 202};
    static constexpr qvvCheckSite kXFastestIndex{"(idx >= 0) && (idx < 8)", "qvvAlignedBox3", 210};
};

struct Box2
{
    // The smallest component decides: an extent of (2, 0) passes, (2, -1) does not.
    static constexpr qvvCheckSite kExtent{"extent.GetMin() >= 0", "qvvBox2", 78};
};

struct Box3
{
    // Text and line are the same as in AlignedBox3, so only the source name separates the two
    // reports.
    static constexpr qvvCheckSite kCornersOrder{"false", "qvvBox3", 71};
    static constexpr qvvCheckSite kExtent{"extent.GetMin() >= 0", "qvvBox3", 85};
};

} // namespace qvvChecks
