/*
 * Moves a dialog's controls when its size changes. Resize computes from the places recorded by
 * AddControl, not from the current ones, so repeated resizing adds up no error.
 */
#include "sample_host/widgets/Resizer.h"

#include "sample_host/widgets/Look.h"

#include <algorithm>

namespace host
{

void Resizer::AddControl(HWND control, qvKeltAnchor anchor)
{
    m_controls.push_back({control, anchor, PlaceOf(control)});
}

void Resizer::Resize(int width, int height)
{
    const int wider = width - m_designSize.cx;
    const int higher = height - m_designSize.cy;
    for (const Control& control : m_controls)
    {
        RECT place = control.designPlace;
        // Moves the right edge for the four anchors alike; TopRight moves the left edge too and so
        // keeps its width. Growing from 300 to 340 turns 200 to 280 into 240 to 320.
        place.right += wider;
        switch (control.anchor)
        {
        case qvKeltAnchor::Top:
            break;
        case qvKeltAnchor::Fill:
            place.bottom += higher;
            break;
        case qvKeltAnchor::TopRight:
            place.left += wider;
            break;
        case qvKeltAnchor::Middle:
            ::OffsetRect(&place, 0, std::max(higher / 2, 0));
            break;
        }
        Place(control.window, place);
    }
}

bool Resizer::UsesHeight() const
{
    return std::ranges::count(m_controls, qvKeltAnchor::Fill, &Control::anchor) > 0;
}

} // namespace host
