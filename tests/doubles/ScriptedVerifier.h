/*
 * Stands in for the host's verifier in a test, so that code written against qvQuorvexVerifier runs
 * with no stock to cut. Data goes both ways through the public fields: a test assigns one to
 * choose an answer, or reads one to see what was handed over. The initialisers make a new instance
 * usable at once, with its section plane off and neither textures nor handlers set. The log comes
 * in by reference, so several doubles can write to one log and their calls then stand in a single
 * sequence.
 */
#pragma once

#include "platform/host_api/qvQuorvexVerifier.h"
#include "sample_host/library/ColorScheme.h"
#include "tests/doubles/CallLog.h"

namespace test
{

// A verifier without a stock: it records its calls, keeps what it is given and answers from its fields.
class ScriptedVerifier final : public qvQuorvexVerifier
{
public:
    // Binds the log and nothing else. The other members start from their initialisers, so a test
    // sets an answer before the code under test asks for it.
    explicit ScriptedVerifier(CallLog& log) : m_log(log) {}

    void SetPrecision(float value) override;
    float GetPrecision() const override;
    float GetTolerance() const override;
    void SetFluteTolerance(float value) override;
    void SetShaftTolerance(float value) override;
    void SetArborTolerance(float value) override;
    void SetHolderTolerance(float value) override;
    void SetRapidTolerance(float value) override;
    void SetSectionPlane(const cadcam::qvTPoint3d<float>& normal, float shift, bool enabled) override;
    void GetSectionPlane(cadcam::qvTPoint3d<float>& normal, float& shift, bool& enabled) const override;
    qvQuorvexColorScheme* GetColorScheme(ColorizationMode mode) override;
    void GetDeviationRange(ColorizationMode mode, float* minimum, float* maximum) override;
    misc::qvAutoPointer<qvQuorvexVerifierData> GetDeviationData(std::int32_t part) override;
    void SetDeviationOffset(float value) override;
    void SetTextureDescriptor(const qvTextureDescriptor* value) override;
    SelectionMode GetSelectionMode() const override;
    void SetSelectionMode(SelectionMode value) override;
    void Select(int left, int top, int right, int bottom, float* value, SelectionMode mode) override;
    void IncreaseZoom() override;
    void DecreaseZoom() override;
    bool HasChunkDetectionHandler() const override;
    void AddChunkDetectionHandler(misc::qvAutoPointer<VerifierUtil::qvvChunkDetectionHandler> handler) override;
    void RemoveChunkDetectionHandler() override;
    void RemoveChunksAtPoints(const std::vector<cadcam::qvTPoint3d<float>>& points, float within) override;
    void RemovePartPoint(std::int32_t value) override;
    void GetPartIds(std::vector<std::int32_t>& ids) override;
    void SetProgressHandler(qvQuorvexVerifierProgressHandlerImpl* handler) override;
    void SetQualityDrawNotifier(misc::qvAutoPointer<VerifierUtil::RefineNotifier> notifier) override;
    void RefineRegions(int maximumLevel, const VerifierUtil::RefineRegionList& regions) override;
    void SetRefineRegions(const VerifierUtil::RefineRegionList& regions) override;
    void StopQualityDraw() override;
    // The mesh comes as a reference to the caller's pointer, so an implementation is able to take
    // it over or replace it.
    void ExportStl(misc::qvAutoPointer<qvQuorvexVerifierData>& mesh, const misc::qvstring& path,
                   float resolution) override;
    void SaveStock(misc::qvstring value) override;

    float precision = 0.5f;
    float tolerance = 1;
    cadcam::qvTPoint3d<float> sectionNormal{0, 1, 0};
    float sectionShift = 0;
    bool sectionEnabled = false;
    host::ColorSchemes schemes;
    ColorizationMode modeWithoutScheme = ColorizationMode::None;
    // The limits differ in size as well as in sign, so a result with the two swapped or a sign
    // dropped does not pass for the right one.
    float deviationMinimum = -0.3f;
    float deviationMaximum = 0.2f;
    bool hasDeviationData = true;
    // A raw pointer that the implicit destructor leaves alone: the descriptor belongs to whoever
    // set it and has to live as long as it is used.
    const qvTextureDescriptor* textures = nullptr;
    SelectionMode selectionMode = SelectionMode::None;
    misc::qvAutoPointer<VerifierUtil::qvvChunkDetectionHandler> chunkHandler;
    std::vector<cadcam::qvTPoint3d<float>> chunkPoints;
    std::vector<std::int32_t> partIds;
    qvQuorvexVerifierProgressHandlerImpl* progressHandler = nullptr;
    misc::qvAutoPointer<VerifierUtil::RefineNotifier> qualityNotifier;
    VerifierUtil::RefineRegionList refineRegions;

private:
    // The log has to outlive this object.
    CallLog& m_log;
};

} // namespace test
