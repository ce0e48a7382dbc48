#pragma once

#include "qvVerifierGui/resources/ResourceIds.h"
#include "sample_host/widgets/GuiService.h"
#include "tests/driver/Controls.h"

#include <optional>

namespace test
{

// The entries of the measurement bar's drop-down, in its order.
enum class MeasureEntry
{
    Point,
    Distance,
    Zoom,
    DetectChunks,
    DeleteChunk,
    PartPoints,
    Evaluation,
    None
};

// The entries of the colorization bar's drop-down, in its order. The last is offered only where there are textures.
enum class ColorEntry
{
    None,
    Tool,
    Operation,
    Deviation,
    HeightChange,
    OrientationChange,
    Length,
    Parts,
    RemovedMaterial,
    GougeExcess,
    Textured
};

// One of the plug-in's panels, reached through the host's widgets alone: it serves the DLL and the linked-in code
// alike. What a handler throws reaches the caller. Asking for a widget that the panel lacks throws too.
class Panel
{
public:
    // The command is that of the first instance's pane: ID_OPTIONS_PANE, ID_COLORIZATION_PANE or ID_MEASURE_PANE.
    Panel(host::GuiService& service, UINT paneCommand, int instance = 0)
        : m_service(service), m_command(paneCommand + PANES_PER_INSTANCE * instance)
    {
    }

    UINT Command() const { return m_command; }
    host::DockPane& Pane() const;
    WindowRef Bar() const { return Pane().GetContent(); }
    host::Toolbar& Buttons() const;
    host::Grid& Cells() const;
    CListCtrl& List(int id = IDC_COLOR_LIST) const;

    // False when the toolbar refuses: the button is hidden or disabled, or the entry is missing.
    [[nodiscard]] bool Press(UINT command) const { return Buttons().Click(command); }
    [[nodiscard]] bool Choose(MeasureEntry entry) const;
    [[nodiscard]] bool Choose(ColorEntry entry) const;

    // Selects the rows, right-clicks the list and chooses the command. Returns the menu's enabled commands; none when
    // it does not open.
    std::optional<std::vector<UINT>> UseMenu(int listId, UINT command, const std::vector<int>& rows = {}) const;

private:
    host::GuiService& m_service;
    UINT m_command;
};

} // namespace test
