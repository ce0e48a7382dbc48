#pragma once

#include "foundation/system/qvMeasurable.h"
#include "foundation/text/qvstring.h"
#include "platform/host_api/KeltApi.h"
#include "platform/host_api/Modes.h"
#include "platform/host_api/qvTPoint.h"

#include <cstdint>
#include <vector>

// The verification settings in one section of an ini file.
class QV_KELT_API qvQuorvexVerificationParams
{
public:
    using SelectionMode = ::SelectionMode;
    using WorkpieceRepresentations = MachineKind;
    using Point = cadcam::qvTPoint3d<float>;

    // Which of the two settings gives the cell size.
    enum class KeyTolerance : std::int32_t
    {
        Accuracy = 0,
        Precision = 1,
    };

    // With `read`, takes what the section holds; a value that is missing or makes no sense keeps its default, but for
    // displayUnits (GetDisplayUnitSystem).
    qvQuorvexVerificationParams(const misc::qvstring& iniPath, const misc::qvstring& section, bool read, bool reserved);

    // Writes the settings and leaves all other keys alone; throws when it cannot. Without a path, does nothing. A file
    // in the ANSI code page that is to hold a text the code page cannot (a path) is first turned into UTF-16.
    void WriteToIni();
    // When set, WriteToIni leaves the settings that belong to one NC program as the file has them: offsetToTarget,
    // sectionPlaneEnable, sectionPlaneNormal, sectionPlaneShift and partPoints. Every length of the file stands in the
    // displayUnits written beside it, so when those differ from the units that the file held, the kept offset and part
    // points are converted into them. When the units held or those written are neither, the kept lengths stay as they
    // are: such units are taken for the units shown, as the plug-in takes them (GetDisplayUnitSystem). The section
    // plane is in the model's units and stays as it is.
    void SetRestoreProgramSpecificParams(bool restore) { m_restoreProgramSpecific = restore; }

    // The range of the accuracy trackbar.
    static int GetDEFAccuracyMinPos() { return 1; }
    static int GetDEFAccuracyMiddlePos() { return 50; }
    static int GetDEFAccuracyMaxPos() { return 100; }

    // The default cells along the stock at low, medium and high accuracy: in general, for 3 and for 3+2 axes.
    static int GetDefaultAccuracySizeMin() { return 60; }
    static int GetDefaultAccuracySizeMed() { return 240; }
    static int GetDefaultAccuracySizeMax() { return 600; }
    static int GetDefaultAccuracySizeMin3() { return 60; }
    static int GetDefaultAccuracySizeMed3() { return 240; }
    static int GetDefaultAccuracySizeMax3() { return 600; }
    static int GetDefaultAccuracySizeMin32() { return 60; }
    static int GetDefaultAccuracySizeMed32() { return 240; }
    static int GetDefaultAccuracySizeMax32() { return 600; }

    // The default sizes at which the textures repeat.
    static float GetDEFTextureUnCutWidth() { return 60; }
    static float GetDEFTextureUnCutHeight() { return 60; }
    static float GetDEFTextureCutWidth() { return 60; }
    static float GetDEFTextureCutHeight() { return 60; }

    // The verification as a whole, and its data model.
    bool IsEnabled() const { return m_enabled; }
    void Enable(bool value) { m_enabled = value; }
    WorkpieceRepresentations GetWorkpieceRepresentations() const { return m_representation; }
    void SetWorkpieceRepresentations(WorkpieceRepresentations value) { m_representation = value; }
    bool IsAutoModel() const { return m_autoModel; }
    void SetAutoModel(bool value) { m_autoModel = value; }
    bool IsDataModelEnable() const { return m_dataModelEnable; }
    void SetDataModelEnable(bool value) { m_dataModelEnable = value; }
    bool IsAutoQualityDrawEnabled() const { return m_autoQualityDraw; }
    // The units of the file's lengths, those shown when it was written. Missing or no number, they are kUnitsMetric;
    // any other number comes as the file holds it, and the plug-in takes one that is neither kUnitsMetric nor
    // kUnitsInch for the units shown (qvQuorvexVerifierGUI::AttachVerifier).
    int GetDisplayUnitSystem() const { return m_displayUnits; }
    void SetDisplayUnitSystem(int value) { m_displayUnits = value; }

    // The cell size, given either as a trackbar position or as a length.
    KeyTolerance GetKeyTolerance() const { return m_keyTolerance; }
    void SetKeyTolerance(KeyTolerance value) { m_keyTolerance = value; }
    int GetAccuracy() const { return m_accuracy; }
    void SetAccuracy(int value) { m_accuracy = value; }
    // In the model's units, as handed to qvQuorvexVerifier::SetPrecision.
    float GetPrecision() const { return m_precision; }
    void SetPrecision(float value) { m_precision = value; }

    // The cells along the stock at low, medium and high accuracy, for 3 and for 3+2 axes.
    int GetAccuracySizeMin3() const { return m_accuracySizeMin3; }
    void SetAccuracySizeMin3(int value) { m_accuracySizeMin3 = value; }
    int GetAccuracySizeMed3() const { return m_accuracySizeMed3; }
    void SetAccuracySizeMed3(int value) { m_accuracySizeMed3 = value; }
    int GetAccuracySizeMax3() const { return m_accuracySizeMax3; }
    void SetAccuracySizeMax3(int value) { m_accuracySizeMax3 = value; }
    int GetAccuracySizeMin32() const { return m_accuracySizeMin32; }
    void SetAccuracySizeMin32(int value) { m_accuracySizeMin32 = value; }
    int GetAccuracySizeMed32() const { return m_accuracySizeMed32; }
    void SetAccuracySizeMed32(int value) { m_accuracySizeMed32 = value; }
    int GetAccuracySizeMax32() const { return m_accuracySizeMax32; }
    void SetAccuracySizeMax32(int value) { m_accuracySizeMax32 = value; }

    // The tool parts that are tested and that cut. The edge is the flute, the NC edge the shaft.
    bool IsCheckEdge() const { return m_checkEdge; }
    void SetCheckEdge(bool value) { m_checkEdge = value; }
    bool IsCheckNCEdge() const { return m_checkNCEdge; }
    void SetCheckNCEdge(bool value) { m_checkNCEdge = value; }
    bool IsCheckArbor() const { return m_checkArbor; }
    void SetCheckArbor(bool value) { m_checkArbor = value; }
    bool IsCheckHolder() const { return m_checkHolder; }
    void SetCheckHolder(bool value) { m_checkHolder = value; }
    bool IsCutEdge() const { return m_cutEdge; }
    void SetCutEdge(bool value) { m_cutEdge = value; }
    bool IsCutNCEdge() const { return m_cutNCEdge; }
    void SetCutNCEdge(bool value) { m_cutNCEdge = value; }
    bool IsCutArbor() const { return m_cutArbor; }
    void SetCutArbor(bool value) { m_cutArbor = value; }
    bool IsCutHolder() const { return m_cutHolder; }
    void SetCutHolder(bool value) { m_cutHolder = value; }

    // The tolerances of the tool parts, or kUnsetTolerance. The plug-in takes one that is no finite number, or that no
    // float holds in the units shown, as kUnsetTolerance.
    float GetFluteTolerance() const { return m_fluteTolerance; }
    void SetFluteTolerance(float value) { m_fluteTolerance = value; }
    float GetShaftTolerance() const { return m_shaftTolerance; }
    void SetShaftTolerance(float value) { m_shaftTolerance = value; }
    float GetArborTolerance() const { return m_arborTolerance; }
    void SetArborTolerance(float value) { m_arborTolerance = value; }
    float GetHolderTolerance() const { return m_holderTolerance; }
    void SetHolderTolerance(float value) { m_holderTolerance = value; }
    float GetRapidTolerance() const { return m_rapidTolerance; }
    void SetRapidTolerance(float value) { m_rapidTolerance = value; }

    // The gouge and excess reports. The plug-in takes an offset that is no finite number, or that no float holds in the
    // units shown or, from inches, in millimetres (beyond the largest float divided by 25.4), as 0.
    float GetGEOffsetToTarget() const { return m_offsetToTarget; }
    void SetGEOffsetToTarget(float value) { m_offsetToTarget = value; }
    bool IsShowingGougeExcessForUncutEnabled() const { return m_showForUncut; }
    void EnableShowGougeExcessForUncut(bool value) { m_showForUncut = value; }
    int GetMaxNoOfGougesToDisplay() const { return m_maxGougesShown; }
    int GetMaxNoOfExcessesToDisplay() const { return m_maxExcessesShown; }
    bool GetIndicateInvalidGougeList() const { return m_indicateInvalidGougeList; }
    void SetIndicateInvalidGougeList(bool value) { m_indicateInvalidGougeList = value; }
    bool GetEnableGetGougesAfterFFin3X() const { return m_gougesAfterFF3X; }
    void SetEnableGetGougesAfterFFin3X(bool value) { m_gougesAfterFF3X = value; }
    bool GetEnableGetGougesAfterFFin5X() const { return m_gougesAfterFF5X; }
    void SetEnableGetGougesAfterFFin5X(bool value) { m_gougesAfterFF5X = value; }
    bool GetEnableGetGougesAfterFFin32X() const { return m_gougesAfterFF32X; }
    void SetEnableGetGougesAfterFFin32X(bool value) { m_gougesAfterFF32X = value; }

    // The section plane. The plug-in takes a normal that is zero or whose length no float holds as (0, 1, 0), and a
    // shift that is no finite number as 0, each on its own.
    bool GetSectionPlaneEnable() const { return m_sectionPlaneEnable; }
    void SetSectionPlaneEnable(bool value) { m_sectionPlaneEnable = value; }
    const Point& GetSectionPlaneNormal() const { return m_sectionPlaneNormal; }
    void SetSectionPlaneNormal(const Point& value) { m_sectionPlaneNormal = value; }
    float GetSectionPlaneShift() const { return m_sectionPlaneShift; }
    void SetSectionPlaneShift(float value) { m_sectionPlaneShift = value; }

    // Saving the stock. A resolution of 0 is none; the others are in the units of GetDisplayUnitSystem. The plug-in
    // takes one that is not positive, or that is no positive float in the units shown, as none.
    double GetSTLResolutionForManualSave() const { return m_manualSaveResolution; }
    void SetSTLResolutionForManualSave(double value) { m_manualSaveResolution = value; }
    double GetSTLResolutionForToolChangeBasedSave() const { return m_toolChangeResolution; }
    void SetSTLResolutionForToolChangeBasedSave(double value) { m_toolChangeResolution = value; }

    // Despite their names: whether the stock is saved at each tool change, and the file name for that.
    bool GetSTLNameForToolChangeBasedSave() const { return m_saveAtToolChange; }
    void SetSTLNameForToolChangeBasedSave(bool value) { m_saveAtToolChange = value; }
    const misc::qvstring& GetSTLFileNameForManualSave() const { return m_toolChangeFileName; }
    void SetSTLFileNameForManualSave(const misc::qvstring& value) { m_toolChangeFileName = value; }

    // The measurement panel. The plug-in leaves out a part point with a coordinate that would not stay a finite float
    // in the other units (beyond the largest float divided by 25.4).
    SelectionMode GetSelectionMode() const { return m_selectionMode; }
    void SetSelectionMode(SelectionMode value) { m_selectionMode = value; }
    const std::vector<Point>& GetPartPoints() const { return m_partPoints; }
    void SetPartPoints(const std::vector<Point>& value) { m_partPoints = value; }

    // The colorization panel. The plug-in takes a deviation offset that is no finite number, or that lies beyond 3e38
    // in the units shown, as 0.
    ColorizationMode GetWorkpieceDrawModes() const { return m_drawMode; }
    void SetWorkpieceDrawModes(ColorizationMode value) { m_drawMode = value; }
    bool GetChangeFluteColor() const { return m_changeFluteColor; }
    void SetChangeFluteColor(bool value) { m_changeFluteColor = value; }
    float GetDeviationGraphicOffset() const { return m_deviationGraphicOffset; }
    void SetDeviationGraphicOffset(float value) { m_deviationGraphicOffset = value; }
    float GetTextureUnCutWidth() const { return m_textureUncutWidth; }
    void SetTextureUnCutWidth(float value) { m_textureUncutWidth = value; }
    float GetTextureUnCutHeight() const { return m_textureUncutHeight; }
    void SetTextureUnCutHeight(float value) { m_textureUncutHeight = value; }
    float GetTextureCutWidth() const { return m_textureCutWidth; }
    void SetTextureCutWidth(float value) { m_textureCutWidth = value; }
    float GetTextureCutHeight() const { return m_textureCutHeight; }
    void SetTextureCutHeight(float value) { m_textureCutHeight = value; }

    // The colour schemes as texts, which the host only keeps.
    const misc::qvstring& GetToolNumberColorScheme() const { return m_toolNumberColors; }
    void SetToolNumberColorScheme(const misc::qvstring& value) { m_toolNumberColors = value; }
    const misc::qvstring& GetOperationNumberColorScheme() const { return m_operationNumberColors; }
    void SetOperationNumberColorScheme(const misc::qvstring& value) { m_operationNumberColors = value; }
    const misc::qvstring& GetComparisonColorScheme() const { return m_comparisonColors; }
    void SetComparisonColorScheme(const misc::qvstring& value) { m_comparisonColors = value; }
    const misc::qvstring& GetGougeExcessColorScheme() const { return m_gougeExcessColors; }
    void SetGougeExcessColorScheme(const misc::qvstring& value) { m_gougeExcessColors = value; }
    const misc::qvstring& GetMarkPartsColorScheme() const { return m_markPartsColors; }
    void SetMarkPartsColorScheme(const misc::qvstring& value) { m_markPartsColors = value; }
    const misc::qvstring& GetLengthColorScheme() const { return m_lengthColors; }
    void SetLengthColorScheme(const misc::qvstring& value) { m_lengthColors = value; }
    const misc::qvstring& GetHeightchangeColorScheme() const { return m_heightChangeColors; }
    void SetHeightchangeColorScheme(const misc::qvstring& value) { m_heightChangeColors = value; }
    const misc::qvstring& GetOrientationchangeColorScheme() const { return m_orientationChangeColors; }
    void SetOrientationchangeColorScheme(const misc::qvstring& value) { m_orientationChangeColors = value; }
    const misc::qvstring& GetRemovedmaterialColorScheme() const { return m_removedMaterialColors; }
    void SetRemovedmaterialColorScheme(const misc::qvstring& value) { m_removedMaterialColors = value; }

private:
    // Call visit(key, member) for each setting.
    template <class Visit>
    void VisitGeneralSettings(Visit visit);
    template <class Visit>
    void VisitProgramSettings(Visit visit);

    misc::qvstring m_iniPath;
    misc::qvstring m_section;
    bool m_restoreProgramSpecific = false;

    bool m_enabled = true;
    WorkpieceRepresentations m_representation = MachineKind::ThreePlusTwoAxis;
    bool m_autoModel = true;
    bool m_dataModelEnable = true;
    bool m_autoQualityDraw = false;
    int m_displayUnits = measures::kUnitsMetric;
    KeyTolerance m_keyTolerance = KeyTolerance::Accuracy;
    int m_accuracy = GetDEFAccuracyMiddlePos();
    float m_precision = 0.5f;
    int m_accuracySizeMin3 = GetDefaultAccuracySizeMin3();
    int m_accuracySizeMed3 = GetDefaultAccuracySizeMed3();
    int m_accuracySizeMax3 = GetDefaultAccuracySizeMax3();
    int m_accuracySizeMin32 = GetDefaultAccuracySizeMin32();
    int m_accuracySizeMed32 = GetDefaultAccuracySizeMed32();
    int m_accuracySizeMax32 = GetDefaultAccuracySizeMax32();
    bool m_checkEdge = true;
    bool m_checkNCEdge = true;
    bool m_checkArbor = true;
    bool m_checkHolder = true;
    bool m_cutEdge = true;
    bool m_cutNCEdge = false;
    bool m_cutArbor = false;
    bool m_cutHolder = false;
    float m_fluteTolerance = kUnsetTolerance;
    float m_shaftTolerance = kUnsetTolerance;
    float m_arborTolerance = kUnsetTolerance;
    float m_holderTolerance = kUnsetTolerance;
    float m_rapidTolerance = kUnsetTolerance;
    float m_offsetToTarget = 0;
    bool m_showForUncut = false;
    int m_maxGougesShown = 20;
    int m_maxExcessesShown = 20;
    bool m_indicateInvalidGougeList = true;
    bool m_gougesAfterFF3X = true;
    bool m_gougesAfterFF5X = true;
    bool m_gougesAfterFF32X = true;
    bool m_sectionPlaneEnable = false;
    Point m_sectionPlaneNormal = {0, 1, 0};
    float m_sectionPlaneShift = 0;
    double m_manualSaveResolution = 0;
    double m_toolChangeResolution = 0;
    bool m_saveAtToolChange = false;
    misc::qvstring m_toolChangeFileName;
    SelectionMode m_selectionMode = SelectionMode::Point;
    std::vector<Point> m_partPoints;
    ColorizationMode m_drawMode = ColorizationMode::OperationNumber;
    bool m_changeFluteColor = false;
    float m_deviationGraphicOffset = 0;
    float m_textureUncutWidth = GetDEFTextureUnCutWidth();
    float m_textureUncutHeight = GetDEFTextureUnCutHeight();
    float m_textureCutWidth = GetDEFTextureCutWidth();
    float m_textureCutHeight = GetDEFTextureCutHeight();
    misc::qvstring m_toolNumberColors;
    misc::qvstring m_operationNumberColors;
    misc::qvstring m_comparisonColors;
    misc::qvstring m_gougeExcessColors;
    misc::qvstring m_markPartsColors;
    misc::qvstring m_lengthColors;
    misc::qvstring m_heightChangeColors;
    misc::qvstring m_orientationChangeColors;
    misc::qvstring m_removedMaterialColors;
};
