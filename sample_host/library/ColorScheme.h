#pragma once

#include "foundation/system/qvColor.h"
#include "platform/host_api/KeltApi.h"
#include "platform/host_api/Modes.h"
#include "platform/host_api/qvQuorvexColorScheme.h"

#include <map>
#include <vector>

namespace host
{

class QV_KELT_API ColorScheme final : public qvQuorvexColorScheme
{
public:
    struct Entry
    {
        float key;
        misc::qvColor color;
    };

    void GetEntry(int index, float* key, float* red, float* green, float* blue) const override;
    void SetScale(float factor) override;
    void AddEntry(float key, float red, float green, float blue) override;
    int GetEntryCount() const override { return static_cast<int>(m_entries.size()); }
    void Clear() override;
    float GetOffset() const override { return m_offset; }
    void SetOffset(float offset) override { m_offset = offset; }
    void ApplyOffset(float offset) override { SetOffset(offset); }
    void SetStep(float step) override { m_step = step; }

    // In ascending order of their keys.
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    // The entry with the smallest key that is not below the value, else the last one; null when there are none. A value
    // a rounding step above a key is taken as on it.
    const Entry* FindClass(float value) const;
    // Whether the value is the key, give or take the rounding that FindClass allows.
    static bool IsOnKey(float value, float key);
    float GetStep() const { return m_step; }
    // Changes with every change of the entries.
    unsigned GetRevision() const { return m_revision; }

private:
    std::vector<Entry> m_entries;
    unsigned m_revision = 0;
    float m_offset = 0;
    float m_step = 0;
};

// The schemes of one verifier. Those that the plug-in expects to find filled start with plain default colours.
class QV_KELT_API ColorSchemes
{
public:
    ColorSchemes();

    // Null for a mode that has no scheme.
    ColorScheme* Find(ColorizationMode mode);

private:
    std::map<ColorizationMode, ColorScheme> m_schemes;
};

} // namespace host
