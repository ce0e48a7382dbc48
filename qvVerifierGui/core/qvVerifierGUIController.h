#pragma once

#include "foundation/system/qvAutoPointer.h"
#include "foundation/system/qvMeasurable.h"
#include "foundation/text/qvstring.h"
#include "platform/host_api/Modes.h"
#include "platform/host_api/qvQuorvexPluginNotificationHandler.h"
#include "platform/host_api/qvTPoint.h"
#include "platform/windowing/CString.h"
#include "qvVerifierGui/core/AutoQualityDraw.h"
#include "qvVerifierGui/core/Panes.h"
#include "qvVerifierGui/core/Require.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class qvIKeltDockPane;
class qvIKeltGuiService;
class qvQuorvexFacade;
class qvQuorvexVerificationParams;
class qvQuorvexView;
class qvVrfBar;
class qvVrfBarColorization;
class qvVrfBarColorizationEditView;
class qvVrfBarColorizationList;
class qvVrfBarMeasure;
class qvVrfBarOptions;
class qvVrfCmdHandler;
class qvVrfLabels;
namespace misc
{
class qvColor;
}

// The decimals with which values are shown: about one more than the precision has leading zeros; 0 unless it is
// positive.
int DecimalsForPrecision(float precision);

// One GUI instance: three panes with their bars, and the labels. The panels reach the host and each other through it.
// An accessor that returns a reference throws the null-pointer error while there is no such object.
class qvVerifierGUIController
{
public:
    using ColorsByNumber = std::map<std::uint32_t, misc::qvColor>;

    qvVerifierGUIController(qvQuorvexVerifier* verifier, qvQuorvexView* view);
    virtual ~qvVerifierGUIController();

    // Life cycle

    // What was built before an error stays until the controller is deleted.
    void CreateGUI(HWND hostWindow, int instanceIndex);
    bool IsBuilt() const { return m_built; }
    // Takes back what the previous verifier and its simulation hold of this controller.
    void SetVerifier(qvQuorvexVerifier* verifier);
    void SetView(qvQuorvexView* view) { m_view = view; }
    void SetAttachName(const misc::qvstring& name) { m_attachName = name; }
    // Loads the parameters and listens to the simulation. The bars stay disabled until OnVerifierReady.
    void Activate(bool first);
    bool IsActivated() const { return m_activated; }
    void OnVerifierReady();
    void Deactivate();
    void EnableUI(bool enable, bool updateToolbar);

    // The host

    int GetInstanceIndex() const { return m_instanceIndex; }
    misc::qvstring GetInstanceName() const;
    qvIKeltGuiService& GetGuiService() const { return Require(m_guiService); }
    // These three are null while nothing is attached.
    qvQuorvexVerifier* GetVerifier() const { return m_verifier; }
    qvQuorvexView* GetView() const { return m_view; }
    qvQuorvexFacade* GetHostFacade() const;
    qvQuorvexVerifier& RequireVerifier() const { return Require(m_verifier); }
    qvQuorvexView& RequireView() const { return Require(m_view); }
    qvQuorvexFacade& RequireHostFacade() const { return Require(GetHostFacade()); }
    // Does nothing without a view.
    void RedrawView() const;
    // Runs the process under the host's progress dialog.
    void RunProcess(qvIProgressProcess& process) const;

    // The instance's own objects

    qvVrfBarOptions& GetOptionsBar() const { return Require(m_optionsBar.get()); }
    qvVrfBarMeasure& GetMeasureBar() const { return Require(m_measureBar.get()); }
    qvVrfBarColorization& GetColorizationBar() const { return Require(m_colorizationBar.get()); }
    qvVrfBarColorizationList& GetColorizationList() const;
    qvVrfBarColorizationEditView& GetColorizationEditView() const;
    qvVrfLabels& GetLabels() const { return Require(m_labels.get()); }
    qvVerifyerAutoQualityDrawProcess& GetAutoQualityDraw() { return m_autoQualityDraw; }

    // Panes

    qvIKeltDockPane& GetPane(PaneKind kind) const { return Require(m_panes[static_cast<int>(kind)]); }
    bool ArePaneCommandsEnabled() const;
    void UpdatePaneTitles();
    void RefreshToolbarTexts();
    // The first instance's panes are left to the host. Without `show` all three are hidden.
    void SavePaneShowFlags();
    void RestorePaneShowFlags(bool show);
    static void OnCommandText(UINT commandId, CString& caption, CString& toolTip);

    // Parameters

    // The attach name with the extension "ini"; empty without one.
    misc::qvstring GetIniFilePath() const;
    misc::qvstring GetIniSection() const;
    void LoadParams();
    void LoadParams(const misc::qvstring& iniPath);
    void LoadParams(const misc::qvstring& iniPath, const misc::qvstring& section);
    void LoadParams(const qvQuorvexVerificationParams& params);
    // Nothing is written to a section that has keepEntries set, nor to the instance's own file without a verifier.
    void SaveParams();
    void SaveParams(const misc::qvstring& iniPath, bool restoreProgramSpecificParams);
    void SaveParams(const misc::qvstring& iniPath, const misc::qvstring& section, bool restoreProgramSpecificParams);

    int GetValueDecimals() const { return m_valueDecimals; }
    bool GetVerifierReadyFlag() const { return m_verifierReady; }
    void ClearVerifierReadyFlag() { m_verifierReady = false; }
    const int& GetDisplayUnitSystem() const { return m_displayUnits; }
    void SetDisplayUnits(const int units);
    // The units that the host's facade shows, or `stored` without a facade or with units that are neither.
    int GetShownUnits(int stored) const;
    // The units of the parameters' lengths. Units that are neither are taken for those shown, so nothing is converted.
    int GetStoredUnits(const qvQuorvexVerificationParams& params) const;

    // Saving the stock

    virtual void SaveStockWithDialog();
    // As STL when the path says so, else in the host's own format. A tolerance that is not positive is the host's own.
    void SaveStock(misc::qvstring path, double tolerance);
    void SaveStockAsSTL(misc::qvstring path, double tolerance);
    void SaveStockNative(misc::qvstring path);
    double GetDefaultSTLResolution() const;

    // Labels

    static misc::qvstring GetGougeLabelPrefix() { return L"gouge_"; }
    static misc::qvstring GetExcessLabelPrefix() { return L"excess_"; }
    static misc::qvstring GetPointLabelPrefix() { return L"point_"; }
    static misc::qvstring GetDistanceLabelPrefix() { return L"distance_"; }
    // Leaves the part points and their labels.
    void ClearAll();

    // From the host or one panel to another

    void RefreshFromHost();
    void OnToolChange();
    void OnPickPoint(int x, int y, const cadcam::qvTPoint3d<float>& point, float value, std::int32_t partId,
                     std::int32_t operationNumber, std::int32_t toolNumber);
    int RemoveAllParts();
    void OnTargetOffsetChanged();
    void SyncOffsetsFromVerifier();
    void OnColorSchemeChanged(bool editedByUser);
    ColorizationMode GetColorizationMode() const;
    void GetTextureFiles(std::vector<misc::qvstring>& files);
    void ZoomIn();
    // Does nothing unless ZoomIn came before.
    void ZoomOut();
    // Gives the verifier the measurement bar's handler exactly while something needs loose pieces to be found.
    void UpdateChunkDetectionHandler();

    // Calls to the verifier whose errors end in a box

    void IncreaseZoom();
    void DecreaseZoom();
    void Select(int left, int top, int right, int bottom, SelectionMode mode);
    // These two do nothing without a verifier.
    void SetSelectionMode(SelectionMode mode);
    void SetColorizationMode(ColorizationMode mode);
    void SetOperationColors(const ColorsByNumber& colors);
    void SetToolColors(const ColorsByNumber& colors);

private:
    // The verification parameters that belong to no bar.
    struct Settings
    {
        double stlResolution = 0;
        bool gougesAfterFF3X = false;
        bool gougesAfterFF5X = false;
        bool gougesAfterFF32X = false;
        bool indicateInvalidGougeList = false;
        bool autoQualityDraw = false;
        float fluteTolerance = kUnsetTolerance;
        float shaftTolerance = kUnsetTolerance;
        float arborTolerance = kUnsetTolerance;
        float holderTolerance = kUnsetTolerance;
        float rapidTolerance = kUnsetTolerance;

        // The resolution and the tolerances are lengths in the units shown; an unset tolerance stays unset.
        void ScaleLengths(double factor);
    };

    bool IsFirstInstance() const { return m_instanceIndex == 0; }
    void SaveStockInFormat(bool stl, const misc::qvstring& path, double tolerance);
    UINT GetPaneCommandId(PaneKind kind) const { return PaneCommand{m_instanceIndex, kind}.GetId(); }
    // Null until it is made.
    qvVrfBar* FindBar(PaneKind kind) const;

    void CreateMainToolbar(unsigned& step);
    void CreatePane(PaneKind kind);
    void CreateBars(unsigned& step);
    void CreateCommandWindow(unsigned& step);
    void ActivatePanes(bool first);
    void DestroyGUI();

    void RegisterNotificationHandler();
    void RemoveNotificationHandler();

    void ApplyGougesAfterFF();
    void ApplyTolerances();
    void Zoom(void (qvVrfBarMeasure::*runZoom)());
    bool ReplaceColorScheme(ColorizationMode mode, const ColorsByNumber& colors);

    qvQuorvexVerifier* m_verifier;
    qvQuorvexView* m_view;
    qvIKeltGuiService* m_guiService = nullptr;
    misc::qvstring m_attachName;
    int m_instanceIndex = 0;

    std::array<qvIKeltDockPane*, PANES_PER_INSTANCE> m_panes{};
    std::unique_ptr<qvVrfBarOptions> m_optionsBar;
    std::unique_ptr<qvVrfBarMeasure> m_measureBar;
    std::unique_ptr<qvVrfBarColorization> m_colorizationBar;
    std::unique_ptr<qvVrfLabels> m_labels;
    std::unique_ptr<qvVrfCmdHandler> m_commandWindow;
    misc::qvAutoPointer<qvQuorvexPluginNotificationHandler> m_notificationHandler;
    qvQuorvexFacade* m_notifyingFacade = nullptr; // the one that holds the handler
    qvVerifyerAutoQualityDrawProcess m_autoQualityDraw;

    Settings m_settings;
    int m_displayUnits = measures::kUnitsMetric;
    int m_valueDecimals = 0;
    bool m_built = false;
    bool m_activated = false;
    bool m_paramsLoaded = false; // whole, and since the latest activation
    bool m_verifierReady = false;
    bool m_zoomed = false;
};
