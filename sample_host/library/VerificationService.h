/*
 * Declares the verification settings of a GUI instance and the service that keeps them. Settings
 * live in a map by instance, while the current instance and the legacy numbering are single values
 * for the whole service. Calls about parts go on to the Simulation that the constructor was given.
 */
#pragma once

#include "foundation/system/qvColor.h"
#include "platform/host_api/KeltApi.h"
#include "platform/host_api/qvIQuorvexVerification.h"

#include <map>

namespace host
{

class Simulation;

// The initial values are what an instance reports until a setter changes them, so altering one
// here changes each instance that has not set that field.
struct VerificationSettings
{
    float offsetToTarget = 0;
    float relativeThreshold = 0.1f;
    bool showForUncut = false;
    int maxGougesShown = 20;
    int maxExcessesShown = 20;
    bool textured = false;
    misc::qvColor textureTint{1, 1, 1};
};

// Keeps the settings of each GUI instance, and hands the work on parts to the simulation.
class QV_KELT_API VerificationService final : public quorvex::qvIQuorvexVerification
{
public:
    // Keeps a reference, so the simulation must outlive the service.
    explicit VerificationService(Simulation& simulation) : m_simulation(simulation) {}

    float GetOffsetToTarget(std::int32_t instance) const override;
    void SetOffsetToTarget(float offset, std::int32_t instance) override;
    float GetRelativeThreshold(std::int32_t instance) const override;
    void SetRelativeThreshold(float threshold, std::int32_t instance) override;
    bool GetShowForUncut(std::int32_t instance) const override;
    void SetShowForUncut(bool show, std::int32_t instance) override;
    void SetMaxGougesShown(int count, std::int32_t instance) override;
    void SetMaxExcessesShown(int count, std::int32_t instance) override;
    // A null tint leaves the stored tint alone.
    void SetTexturedMode(bool on, const misc::qvColor* tint, std::int32_t instance) override;
    // One flag for all instances, unlike the settings above.
    void SetOperationNumberLegacyMode(bool legacy) override { m_legacyNumbering = legacy; }

    std::uint64_t GetPartCount() const override;
    float TestPartDirection(std::int32_t instance, std::int32_t partId, const cadcam::qvTPoint3d<float>& direction,
                            bool reserved, bool apply) override;
    void ResetPartEvaluation(std::int32_t instance) override;
    void RemovePart(std::int32_t instance, std::int32_t partId) override;

    // Returns a copy: later calls to setters do not show in it.
    VerificationSettings GetSettings(std::int32_t instance) const;
    bool HasLegacyNumbering() const { return m_legacyNumbering; }
    // The instance that quorvex::kCurrentInstance stands for.
    void SetCurrentInstance(int instance) { m_currentInstance = instance; }

private:
    // Works at the moment of the call, so a setting made for the current instance stays with that
    // instance when SetCurrentInstance moves on.
    int Resolve(std::int32_t instance) const;

    Simulation& m_simulation;
    // Keyed by what Resolve returns; an instance without an entry has the defaults.
    std::map<int, VerificationSettings> m_settings;
    int m_currentInstance = 0;
    bool m_legacyNumbering = false;
};

} // namespace host
