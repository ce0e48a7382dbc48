#pragma once

#include "platform/host_api/qvIKeltResizer.h"

#include <vector>

namespace host
{

class Resizer final : public qvIKeltResizer
{
public:
    // Controls are added as they lie in a dialog of this client size.
    explicit Resizer(SIZE designSize) : m_designSize(designSize) {}

    void AddControl(HWND control, qvKeltAnchor anchor) override;
    void Resize(int width, int height) override;

    // Whether a control grows with the dialog's height.
    bool UsesHeight() const;

private:
    struct Control
    {
        HWND window;
        qvKeltAnchor anchor;
        RECT designPlace;
    };

    SIZE m_designSize;
    std::vector<Control> m_controls;
};

} // namespace host
