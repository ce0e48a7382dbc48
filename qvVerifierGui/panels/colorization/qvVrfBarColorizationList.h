// TODO(panel): the declarations are final, the bodies are not.
#pragma once

#include "platform/host_api/Modes.h"
#include "qvVerifierGui/panels/qvVrfDialog.h"

// The upper row of the colorization pane: the choice of the mode, and its colours.
class qvVrfBarColorizationList : public qvVrfDialog
{
public:
    static constexpr int kAllRows = -1;

    ColorizationMode GetMode() const { return m_mode; }
    // Only notes the mode.
    void SetMode(ColorizationMode mode) { m_mode = mode; }
    void SelectDropDownForMode() { m_chosenMode = m_mode; }
    void OnColorizationMode() { m_mode = m_chosenMode; }
    void RefillModeDropDown() {}
    void MarkRefreshNeeded() {}
    void ResetState() {}

    void DeleteAllRows() {}
    void SetSuppressItemChanged(bool /*suppress*/) {}
    void RecordRowNumber(std::uint32_t /*number*/, bool /*clear*/) {}
    void ApplyItemVisibility(int /*row*/) {}
    void OnOperationColorsSet() {}
    void OnToolColorsSet() {}

    void FindWorkpieceTextures() {}
    bool AreTexturesFound() const { return false; }
    misc::qvstring GetCutTexturePath() const { return {}; }
    misc::qvstring GetUncutTexturePath() const { return {}; }

    bool IsChangeFluteColorOn() const { return false; }
    void SetToolFluteColors(bool /*remember*/) {}
    void RestoreToolFluteColors() {}

private:
    ColorizationMode m_mode = ColorizationMode::None;
    ColorizationMode m_chosenMode = ColorizationMode::None;
};
