#pragma once

#include "platform/windowing/CDialog.h"
#include "platform/windowing/MessageLoop.h"
#include "platform/windowing/MessageMap.h"
#include "tests/platform/windowing/TemplateIds.h"
#include "tests/support/ModalAnswers.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace test
{

using Log = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr RECT kSomeRect{10, 10, 310, 210};

// Not a std::exception, as the product's own errors are not.
struct Fault
{
};

// A window or dialog that runs a test's own code for some messages.
template <class Base>
class Scripted : public Base
{
public:
    using Base::Base;

    std::map<UINT, std::function<void()>> before;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (!before.contains(message))
            return Base::WindowProc(message, wParam, lParam);

        // The action may delete this object.
        const HWND handle = this->Handle();
        const auto action = before[message];
        action();
        return CWnd::FromHandle(handle) ? Base::WindowProc(message, wParam, lParam) : Base::Default();
    }
};

inline bool CreateTopLevel(CWnd& window)
{
    return window.Create(nullptr, "Test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, kSomeRect, {});
}

inline bool CreateChild(CWnd& window, WindowRef parent)
{
    return window.Create(nullptr, "", WS_CHILD | WS_VISIBLE, kSomeRect, parent);
}

} // namespace test
