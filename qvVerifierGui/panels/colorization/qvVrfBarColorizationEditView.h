// TODO(panel): the declarations are final, the bodies are not.
#pragma once

#include "qvVerifierGui/core/qvControllableVerifierGUI.h"
#include "qvVerifierGui/panels/qvVrfContentView.h"

// The lower row of the colorization pane: the grid in which the colour range is edited.
class qvVrfBarColorizationEditView : public qvVrfContentView, public qvControllableVerifierGUI
{
public:
    void RebuildGrid() {}
    void ApplyUserRange() {}
    void RefreshFromList() {}
    // Only notes the offset.
    void SetOffset(double /*offset*/) {}
    void OnColorSchemeChanged(bool /*editedByUser*/) {}

protected:
    WindowRef GetContent() const override { return {}; }
};
