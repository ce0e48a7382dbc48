#pragma once

namespace VerifierUtil
{

class RedrawNotifier
{
public:
    virtual ~RedrawNotifier() = default;

    // There is something new to draw.
    virtual void Redraw() = 0;
};

} // namespace VerifierUtil
