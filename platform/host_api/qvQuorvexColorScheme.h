#pragma once

// The colours of one colorization mode, kept by the verifier. A key is the upper limit of a class of values, or the
// number of a tool, an operation or a part. Channels run from 0 to 1.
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

    // The offset to the target part that the comparison is centred on.
    virtual float GetOffset() const = 0;
    // Notes the offset.
    virtual void SetOffset(float offset) = 0;
    // Notes the offset and has the stock's colours worked out anew.
    virtual void ApplyOffset(float offset) = 0;
    // Notes the width of the comparison's central class.
    virtual void SetStep(float step) = 0;

protected:
    ~qvQuorvexColorScheme() = default;
};
