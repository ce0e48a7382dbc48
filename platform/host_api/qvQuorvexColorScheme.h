#pragma once

// The colours of one colorization mode. The verifier keeps it and colours the stock by it; the plug-in fills it. A key
// is the upper limit of a class of values, or the number of a tool, an operation or a part. The limits of the
// comparison, length and height-change modes are lengths in the units shown, those of the orientation change degrees
// per such unit, and the plug-in sees to them at a change of units (docs/hosting.md, Units, says how). Channels run
// from 0 to 1.
class qvQuorvexColorScheme
{
public:
    // Reads the entry at a position from 0; a position without an entry is an error.
    virtual void GetEntry(int index, float* key, float* red, float* green, float* blue) const = 0;
    // Multiplies every key but the open top by the factor.
    virtual void SetScale(float factor) = 0;
    // Adds an entry; a key that is already there gets the new colour.
    virtual void AddEntry(float key, float red, float green, float blue) = 0;
    // The number of entries.
    virtual int GetEntryCount() const = 0;
    // Removes all entries.
    virtual void Clear() = 0;

    // The offset to the target part that the comparison is centred on, in the units shown. Whether a comparison's keys
    // hold it depends on the kind of range: docs/hosting.md, The colour-scheme text.
    virtual float GetOffset() const = 0;
    // Notes the offset. The plug-in hands it again at a change of units.
    virtual void SetOffset(float offset) = 0;
    // Notes the offset and has the stock's colours worked out anew.
    virtual void ApplyOffset(float offset) = 0;
    // Notes the comparison's step, a length in the units shown: the view's GetDeviationStep for an automatic range, the
    // relative threshold for a gouge-and-excess one. The plug-in hands it each time that it lays such a range out, and
    // so in the new units before such a range colours the stock after a change of units: the host does not convert it.
    // A user-defined range gets none, and the step held then may be in other units.
    virtual void SetStep(float step) = 0;

protected:
    ~qvQuorvexColorScheme() = default;
};
