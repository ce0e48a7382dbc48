// An exception must not unwind through Windows. The window procedure catches what a handler throws and parks it in the
// innermost trap, and the call that set the trap throws it again once Windows has returned.
#pragma once

#include "platform/windowing/Export.h"
#include "win32/Win32.h"

#include <exception>
#include <type_traits>

class QV_WINDOWING_API ErrorTrap
{
public:
    ErrorTrap();
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // For the catch block of a function that Windows calls. A trap keeps only its first error. Where no trap is set,
    // the error is reported at once.
    static void ParkCurrentError(HWND source) noexcept;

    // Throws the parked error, if there is one.
    void Rethrow() const;

    // The window whose handler threw the parked error.
    HWND Source() const { return m_source; }

private:
    ErrorTrap* m_outer;
    std::exception_ptr m_error;
    HWND m_source = nullptr;
};

// Puts the traps aside while Windows runs a message loop of its own, as for a message box: the messages that arrive
// meanwhile are not the caller's doing.
class QV_WINDOWING_API ForeignLoopScope
{
public:
    ForeignLoopScope();
    ~ForeignLoopScope();
    ForeignLoopScope(const ForeignLoopScope&) = delete;
    ForeignLoopScope& operator=(const ForeignLoopScope&) = delete;

private:
    ErrorTrap* m_suspended;
};

// Makes a call to Windows that may send messages, and throws what their handlers threw.
template <class Function, class... Arguments>
auto CallWindows(Function function, Arguments... arguments)
{
    ErrorTrap trap;
    if constexpr (std::is_void_v<decltype(function(arguments...))>)
    {
        function(arguments...);
        trap.Rethrow();
    }
    else
    {
        const auto result = function(arguments...);
        trap.Rethrow();
        return result;
    }
}

// For a catch block: shows the error in a box. While such a box is open, further errors go to the debugger only.
QV_WINDOWING_API void ReportCurrentError() noexcept;
