#pragma once

#include "platform/windowing/WindowRef.h"

#include <functional>
#include <optional>

// Takes messages from the queue, offers them for pre-translation and dispatches them. An exception from a handler is
// shown in an error box, and the loop goes on. Messages are taken wide: a narrow loop turns a typed letter that the
// code page cannot hold into a look-alike or a question mark before any field sees it.
class QV_WINDOWING_API MessageLoop
{
public:
    // Handles the messages that are waiting and returns. A request to quit stays in the queue.
    static void PumpPending();

    // Calls OnIdleUpdate of every visible window. Exceptions reach the caller.
    static void UpdateWindows();

    // Runs until `done` holds, with the idle-time work whenever the queue has run empty. WM_QUIT ends it too, and is
    // the one case with a result: the exit code. An exception from `modal` or its children is thrown, not shown.
    static std::optional<int> RunUntil(const std::function<bool()>& done, WindowRef modal = {});
};
