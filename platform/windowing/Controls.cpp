#include "platform/windowing/Controls.h"

void CEdit::SelectAll() const
{
    SendMessage(EM_SETSEL, 0, -1);
    SendMessage(EM_SCROLLCARET);
}

void CSliderCtrl::SetRange(int minimum, int maximum, bool redraw) const
{
    SendMessage(TBM_SETRANGEMIN, FALSE, minimum);
    SendMessage(TBM_SETRANGEMAX, redraw, maximum);
}
