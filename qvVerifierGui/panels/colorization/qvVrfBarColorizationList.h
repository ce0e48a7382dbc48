#pragma once

#include "foundation/system/qvAutoPointer.h"
#include "platform/host_api/qvTextureDescriptor.h"
#include "qvVerifierGui/core/Require.h"
#include "qvVerifierGui/panels/colorization/ColorizationModes.h"
#include "qvVerifierGui/panels/colorization/qvColorSchemeListCtrl.h"
#include "qvVerifierGui/panels/colorization/WorkpieceTextures.h"
#include "qvVerifierGui/panels/qvVrfDialog.h"

#include <map>
#include <optional>
#include <vector>

class qvIKeltResizer;
class qvIKeltToolbar;
class qvVrfBarColorizationEditView;

// The upper row of the colorization pane: the choice of the mode, and its colours.
class qvVrfBarColorizationList : public qvVrfDialog
{
public:
    static constexpr int kAllRows = -1;
    static constexpr int kNoRow = -1;

    static const CRuntimeClass kRuntimeClass;
    const CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    qvVrfBarColorizationList();

    // Life cycle

    void Create(WindowRef parent);
    void EnableUI(bool enable, bool updateToolbar);
    void RefreshToolbarTexts();
    void SyncFromView();
    // Applies the mode. From now on a change of mode recolours the stock.
    void OnVerifierReady();
    // Ends that, and forgets the tools' own colours.
    void ResetState();

    // The mode

    ColorizationMode GetMode() const { return m_mode; }
    // These two only note the value.
    void SetMode(ColorizationMode mode) { m_mode = mode; }
    void SetShowCollisions(bool show) { m_showCollisions = show; }
    void RefillModeDropDown();
    void SelectDropDownForMode();
    // Puts the colours of the present mode away, and goes on to the drop-down's.
    void OnColorizationMode();
    // Brings the panel and the host into the drop-down's mode. The comparison then waits for OnRefreshScene.
    void ApplyColorizationMode(bool updateEditView);

    // Recolouring the stock

    void OnRefreshScene();
    void MarkRefreshNeeded();
    void SetRefreshHighlight(bool highlight);
    void ClearPendingSelection() { m_comparisonPending &= m_mode != ColorizationMode::Comparison; }

    // The colours

    qvColorSchemeListCtrl& GetListCtrl() { return m_listCtrl; }
    // That of the mode applied last; null for a mode without one, and after ResetState.
    qvQuorvexColorScheme* GetCurrentScheme() const { return m_currentScheme; }
    // Both throw when there is no verifier; the second also when the mode has no scheme.
    qvQuorvexColorScheme* FindHostScheme(ColorizationMode mode) const;
    qvQuorvexColorScheme& GetHostScheme(ColorizationMode mode) const { return Require(FindHostScheme(mode)); }
    void SetColorsLocked(bool locked) { m_listCtrl.SetReadOnly(locked); }
    void SetComparisonOffset(float offset);
    void SetComparisonStep(float step);
    // The host's scheme has been given other colours.
    void OnOperationColorsSet();
    void OnToolColorsSet();

    // A stored copy of a mode's colours holds over the host's scheme. Both store only while the rows are the current
    // mode's; the second also leaves out an empty list and the modes that keep no copy.
    void StoreShownColors();
    void StoreCurrentModeScheme();
    const ColorMap* FindStoredColors(ColorizationMode mode) const;
    void ForgetStoredColors(ColorizationMode mode) { m_storedColors.erase(mode); }

    // One stored text serves the comparison's gouge-and-excess range and the gouge-and-excess mode, so they share their
    // colours.
    const ColorMap& GetGougeExcessColors() const { return m_gougeExcessColors; }
    void SetGougeExcessColors(const ColorMap& colors);

    // The rows and their check boxes

    void DeleteAllRows() { m_listCtrl.DeleteAllItems(); }
    void SetSuppressItemChanged(bool suppress) { m_suppressItemChanged = suppress; }
    // Appends the tool number of the next row, or forgets them all.
    void RecordRowNumber(std::uint32_t number, bool clear);
    // The report labels of the row's operation or tool follow its check box.
    void ApplyItemVisibility(int row);

    // Textures

    // The paths keep their values when the search fails.
    void FindWorkpieceTextures();
    bool AreTexturesFound() const { return m_texturesFound; }
    const misc::qvstring& GetCutTexturePath() const { return m_textureFiles.cut; }
    const misc::qvstring& GetUncutTexturePath() const { return m_textureFiles.uncut; }
    const TextureSizes& GetTextureSizes() const { return m_textureSizes; }
    // They take effect when a textured mode is applied next.
    void SetTextureSizes(const TextureSizes& sizes) { m_textureSizes = sizes; }

    // Flute colours

    bool IsChangeFluteColorOn() const { return m_changeFluteColor; }
    void SetChangeFluteColor(bool change) { m_changeFluteColor = change; }
    // The current operation's tools take the colours of their rows. Each tool's own colour is remembered.
    void SetToolFluteColors();
    void ReapplyToolFluteColors();
    void RestoreToolFluteColors();

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    void Relayout(UINT sizeType, int width, int height) override;

private:
    qvIKeltToolbar& Toolbar() const { return Require(m_toolbar); }
    qvVrfBarColorizationEditView& EditView() const;
    const ModeTraits& Traits() const { return GetModeTraits(m_mode); }

    void OnPaint();
    void OnDestroy();

    void OnAutoAdjust();
    void OnResetColors();
    void OnShowCollisions();
    void OnChangeRows(UINT command);
    void OnResetRange();
    void OnUpdateCommand(CommandUpdate& update);
    bool IsCommandEnabled(UINT command) const;

    void OnRightClick();
    void OnItemChanged(NMLISTVIEW& change);
    void OnColumnClick(NMLISTVIEW& click);
    void RenderScene() const;

    void FillColorizationModeList();
    bool SwitchToChosenMode(bool updateEditView);
    void ShowButtonsFor(const ModeTraits& entry);
    void ShowColors(const ModeTraits& entry, ColorizationMode mode);
    const ColorMap* FindColorsToShow() const;
    void EndPartEvaluation();
    void RecolorStock();
    // False while the mode has only been loaded, or the list has been taken out of use.
    bool ShowsCurrentMode() const { return m_listCtrl.GetScheme() && m_shownMode == m_mode; }
    bool ShowsGougeExcessRange() const;
    void OnHostColorsSet(ColorizationMode mode);

    bool CanShowTextures() const;
    void SwitchTextures();
    void ReleaseTextureDescriptor();

    void ApplyToolFluteColors();
    COLORREF SetToolFluteColor(const misc::qvstring& toolName, COLORREF color);
    std::vector<misc::qvstring> GetCurrentOperationToolNames() const;
    // None for a tool without a row.
    std::optional<COLORREF> GetToolColor(const misc::qvstring& toolName) const;
    int GetSchemeRowOfTool(const misc::qvstring& toolName) const;
    int GetToolRowOfNumber(std::uint32_t number) const;

    qvIKeltToolbar* m_toolbar = nullptr;
    qvIKeltResizer* m_resizer = nullptr;
    qvColorSchemeListCtrl m_listCtrl;
    bool m_uiEnabled = false;
    bool m_ready = false;

    ColorizationMode m_mode = ColorizationMode::OperationNumber;
    // The mode that the rows and columns were last set up for.
    ColorizationMode m_shownMode = ColorizationMode::None;
    qvQuorvexColorScheme* m_currentScheme = nullptr;
    std::map<ColorizationMode, ColorMap> m_storedColors;
    ColorMap m_gougeExcessColors;
    // The comparison has been chosen in the drop-down, so a refresh has to switch the view to it.
    bool m_comparisonPending = false;
    // It has been loaded as the mode to start in, and the view has not heard of that yet.
    bool m_comparisonReselect = false;

    std::vector<int> m_rowToolNumbers;
    bool m_suppressItemChanged = false;

    bool m_showCollisions = false;
    bool m_texturesFound = false;
    TextureFiles m_textureFiles;
    TextureSizes m_textureSizes;
    misc::qvAutoPointer<qvTextureDescriptor> m_textureDescriptor;

    bool m_changeFluteColor = false;
    std::map<misc::qvstring, COLORREF> m_ownToolColors;
};
