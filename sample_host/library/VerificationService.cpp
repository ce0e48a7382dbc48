/*
 * Keeps verification settings per GUI instance in a map and passes work on parts to the
 * simulation. Resolve turns the instance number of a call into the map's key, or into the number
 * that the simulation gets. Getters go through GetSettings and leave the map as it is, while a
 * setter creates the entry it needs.
 */
#include "sample_host/library/VerificationService.h"

#include "sample_host/library/Simulation.h"

namespace host
{

int VerificationService::Resolve(std::int32_t instance) const
{
    // With 2 as the current instance, kCurrentInstance gives 2, and any other number comes back
    // unchanged, whether or not it has settings.
    return instance == quorvex::kCurrentInstance ? m_currentInstance : instance;
}

VerificationSettings VerificationService::GetSettings(std::int32_t instance) const
{
    // Looked up with find, since operator[] would add an entry for each instance that is merely
    // asked about. One without an entry reads as the defaults.
    const auto found = m_settings.find(Resolve(instance));
    return found == m_settings.end() ? VerificationSettings{} : found->second;
}

float VerificationService::GetOffsetToTarget(std::int32_t instance) const
{
    return GetSettings(instance).offsetToTarget;
}

void VerificationService::SetOffsetToTarget(float offset, std::int32_t instance)
{
    // The first setter called for an instance creates its entry; the other fields then start from
    // their defaults.
    m_settings[Resolve(instance)].offsetToTarget = offset;
}

float VerificationService::GetRelativeThreshold(std::int32_t instance) const
{
    return GetSettings(instance).relativeThreshold;
}

void VerificationService::SetRelativeThreshold(float threshold, std::int32_t instance)
{
    m_settings[Resolve(instance)].relativeThreshold = threshold;
}

bool VerificationService::GetShowForUncut(std::int32_t instance) const
{
    return GetSettings(instance).showForUncut;
}

void VerificationService::SetShowForUncut(bool show, std::int32_t instance)
{
    m_settings[Resolve(instance)].showForUncut = show;
}

void VerificationService::SetMaxGougesShown(int count, std::int32_t instance)
{
    m_settings[Resolve(instance)].maxGougesShown = count;
}

void VerificationService::SetMaxExcessesShown(int count, std::int32_t instance)
{
    m_settings[Resolve(instance)].maxExcessesShown = count;
}

void VerificationService::SetTexturedMode(bool on, const misc::qvColor* tint, std::int32_t instance)
{
    // The tint is stored even when the mode goes off. A null tint keeps the earlier one, or the
    // default white.
    VerificationSettings& settings = m_settings[Resolve(instance)];
    settings.textured = on;
    if (tint)
        settings.textureTint = *tint;
}

std::uint64_t VerificationService::GetPartCount() const
{
    return m_simulation.GetPartCount();
}

float VerificationService::TestPartDirection(std::int32_t instance, std::int32_t partId,
                                             const cadcam::qvTPoint3d<float>& direction, bool, bool apply)
{
    // The unnamed flag, reserved in the header, goes no further than this call.
    return m_simulation.TestPartDirection(Resolve(instance), partId, direction, apply);
}

void VerificationService::ResetPartEvaluation(std::int32_t instance)
{
    m_simulation.ResetPartEvaluation(Resolve(instance));
}

void VerificationService::RemovePart(std::int32_t instance, std::int32_t partId)
{
    m_simulation.RemovePart(Resolve(instance), partId);
}

} // namespace host
