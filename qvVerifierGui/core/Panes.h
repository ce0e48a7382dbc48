// The three dock panes of a GUI instance, and how their commands are numbered.
#pragma once

#include "qvVerifierGui/resources/ResourceIds.h"
#include "win32/Win32.h"

#include <cstddef>
#include <optional>

// In the order of their commands.
enum class PaneKind
{
    Options,
    Colorization,
    Measure,
};

// The order in which they are made and taken down.
inline constexpr PaneKind kPanesInOrder[] = {PaneKind::Options, PaneKind::Measure, PaneKind::Colorization};

// The command that shows and hides one pane of one instance.
struct PaneCommand
{
    int instanceIndex;
    PaneKind kind;

    // None for an id that is no pane's.
    static constexpr std::optional<PaneCommand> FromId(UINT id)
    {
        if (id < ID_FIRST_PANE || id > ID_LAST_PANE)
            return std::nullopt;
        const int offset = static_cast<int>(id - ID_FIRST_PANE);
        return PaneCommand{offset / PANES_PER_INSTANCE, static_cast<PaneKind>(offset % PANES_PER_INSTANCE)};
    }

    constexpr UINT GetId() const { return ID_FIRST_PANE + PANES_PER_INSTANCE * instanceIndex + static_cast<int>(kind); }
};

static_assert(PaneCommand{0, PaneKind::Options}.GetId() == ID_OPTIONS_PANE &&
              PaneCommand{0, PaneKind::Colorization}.GetId() == ID_COLORIZATION_PANE &&
              PaneCommand{0, PaneKind::Measure}.GetId() == ID_MEASURE_PANE);

// The most instances whose pane commands all lie in their range. The commands after it are others'.
inline constexpr std::size_t kMostInstances = (ID_LAST_PANE - ID_FIRST_PANE + 1) / PANES_PER_INSTANCE;

static_assert(PaneCommand{kMostInstances - 1, PaneKind::Measure}.GetId() <= ID_LAST_PANE &&
              PaneCommand{kMostInstances, PaneKind::Measure}.GetId() > ID_LAST_PANE);
