#pragma once

#include "sample_host/stock/Picture.h"

#include <functional>
#include <memory>

namespace host
{

// An OpenGL context that draws into pictures, with smoothed edges. The view stays an ordinary window that way: it
// repaints without OpenGL, and its pixels can be read while it is covered.
class OffscreenContext
{
public:
    // Throws a misc::qvException when there is no OpenGL with frame buffer objects.
    OffscreenContext();
    ~OffscreenContext();

    void Draw(Picture& picture, const std::function<void()>& draw);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace host
