/*
 * Plays a verifier by logging each call and keeping or returning field values; nothing is measured
 * or drawn. Each method records before it touches a field, so an action scripted in the log can
 * alter what a getter returns, and one that throws stops a setter before its assignment. Some
 * setters keep their value for a later getter or for inspection, others leave only the log entry.
 */
#include "tests/doubles/ScriptedVerifier.h"

namespace test
{

void ScriptedVerifier::SetPrecision(float value)
{
    m_log.Record("SetPrecision", value);
    precision = value;
}

float ScriptedVerifier::GetPrecision() const
{
    m_log.Record("GetPrecision");
    return precision;
}

float ScriptedVerifier::GetTolerance() const
{
    m_log.Record("GetTolerance");
    return tolerance;
}

void ScriptedVerifier::SetFluteTolerance(float value)
{
    // This and the next four setters only log, so GetTolerance returns the same value after them.
    m_log.Record("SetFluteTolerance", value);
}

void ScriptedVerifier::SetShaftTolerance(float value)
{
    m_log.Record("SetShaftTolerance", value);
}

void ScriptedVerifier::SetArborTolerance(float value)
{
    m_log.Record("SetArborTolerance", value);
}

void ScriptedVerifier::SetHolderTolerance(float value)
{
    m_log.Record("SetHolderTolerance", value);
}

void ScriptedVerifier::SetRapidTolerance(float value)
{
    m_log.Record("SetRapidTolerance", value);
}

void ScriptedVerifier::SetSectionPlane(const cadcam::qvTPoint3d<float>& normal, float shift, bool enabled)
{
    m_log.Record("SetSectionPlane", normal, shift, enabled);
    // Kept exactly as given, with no scaling of the normal, for GetSectionPlane to return.
    sectionNormal = normal;
    sectionShift = shift;
    sectionEnabled = enabled;
}

void ScriptedVerifier::GetSectionPlane(cadcam::qvTPoint3d<float>& normal, float& shift, bool& enabled) const
{
    m_log.Record("GetSectionPlane");
    normal = sectionNormal;
    shift = sectionShift;
    enabled = sectionEnabled;
}

qvQuorvexColorScheme* ScriptedVerifier::GetColorScheme(ColorizationMode mode)
{
    m_log.Record("GetColorScheme", mode);
    // One chosen mode has no scheme, which lets a test run a caller's path for null. The log shows
    // the mode as its number.
    return mode == modeWithoutScheme ? nullptr : schemes.Find(mode);
}

void ScriptedVerifier::GetDeviationRange(ColorizationMode mode, float* minimum, float* maximum)
{
    // The caller must pass two valid pointers, as both are written.
    m_log.Record("GetDeviationRange", mode);
    *minimum = deviationMinimum;
    *maximum = deviationMaximum;
}

misc::qvAutoPointer<qvQuorvexVerifierData> ScriptedVerifier::GetDeviationData(std::int32_t part)
{
    m_log.Record("GetDeviationData", part);
    // A new object on each call, or null while hasDeviationData is false.
    return hasDeviationData ? misc::MakeAutoPointer<qvQuorvexVerifierData>() : nullptr;
}

void ScriptedVerifier::SetDeviationOffset(float value)
{
    m_log.Record("SetDeviationOffset", value);
}

void ScriptedVerifier::SetTextureDescriptor(const qvTextureDescriptor* value)
{
    // Only the presence is logged. The pointer is kept, not a copy, so the descriptor must outlive
    // its use through this field.
    m_log.Record("SetTextureDescriptor", value ? "textures" : "null");
    textures = value;
}

SelectionMode ScriptedVerifier::GetSelectionMode() const
{
    m_log.Record("GetSelectionMode");
    return selectionMode;
}

void ScriptedVerifier::SetSelectionMode(SelectionMode value)
{
    m_log.Record("SetSelectionMode", value);
    selectionMode = value;
}

void ScriptedVerifier::Select(int left, int top, int right, int bottom, float* value, SelectionMode mode)
{
    // Reads through value for the log, so it must not be null. The mode given here does not change
    // selectionMode.
    m_log.Record("Select", left, top, right, bottom, *value, mode);
}

void ScriptedVerifier::IncreaseZoom()
{
    m_log.Record("IncreaseZoom");
}

void ScriptedVerifier::DecreaseZoom()
{
    m_log.Record("DecreaseZoom");
}

bool ScriptedVerifier::HasChunkDetectionHandler() const
{
    m_log.Record("HasChunkDetectionHandler");
    return !chunkHandler.IsEmpty();
}

void ScriptedVerifier::AddChunkDetectionHandler(misc::qvAutoPointer<VerifierUtil::qvvChunkDetectionHandler> handler)
{
    m_log.Record("AddChunkDetectionHandler");
    chunkHandler = handler;
}

void ScriptedVerifier::RemoveChunkDetectionHandler()
{
    m_log.Record("RemoveChunkDetectionHandler");
    chunkHandler = nullptr;
}

void ScriptedVerifier::RemoveChunksAtPoints(const std::vector<cadcam::qvTPoint3d<float>>& points, float within)
{
    // The size is cast because CallLog::Text has no overload for size_t and the call would be
    // ambiguous. Three points within 0.5 log as RemoveChunksAtPoints(3, 0.5).
    m_log.Record("RemoveChunksAtPoints", static_cast<int>(points.size()), within);
    chunkPoints = points;
}

void ScriptedVerifier::RemovePartPoint(std::int32_t value)
{
    m_log.Record("RemovePartPoint", value);
}

void ScriptedVerifier::GetPartIds(std::vector<std::int32_t>& ids)
{
    m_log.Record("GetPartIds");
    // Replaces what the caller's vector held instead of appending to it.
    ids = partIds;
}

void ScriptedVerifier::SetProgressHandler(qvQuorvexVerifierProgressHandlerImpl* handler)
{
    m_log.Record("SetProgressHandler", handler ? "handler" : "null");
    progressHandler = handler;
}

void ScriptedVerifier::SetQualityDrawNotifier(misc::qvAutoPointer<VerifierUtil::RefineNotifier> notifier)
{
    m_log.Record("SetQualityDrawNotifier");
    qualityNotifier = notifier;
}

void ScriptedVerifier::RefineRegions(int maximumLevel, const VerifierUtil::RefineRegionList& regions)
{
    // Leaves refineRegions alone; only SetRefineRegions stores a list.
    m_log.Record("RefineRegions", maximumLevel, static_cast<int>(regions.size()));
}

void ScriptedVerifier::SetRefineRegions(const VerifierUtil::RefineRegionList& regions)
{
    m_log.Record("SetRefineRegions", static_cast<int>(regions.size()));
    refineRegions = regions;
}

void ScriptedVerifier::StopQualityDraw()
{
    m_log.Record("StopQualityDraw");
}

void ScriptedVerifier::ExportStl(misc::qvAutoPointer<qvQuorvexVerifierData>& mesh, const misc::qvstring& path,
                                 float resolution)
{
    m_log.Record("ExportStl", path, resolution);
    // No file is written; the caller's pointer gets a new object in place of what it held.
    mesh = misc::MakeAutoPointer<qvQuorvexVerifierData>();
}

void ScriptedVerifier::SaveStock(misc::qvstring value)
{
    m_log.Record("SaveStock", value);
}

} // namespace test
