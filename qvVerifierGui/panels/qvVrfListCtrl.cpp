#include "qvVerifierGui/panels/qvVrfListCtrl.h"

#include "platform/windowing/MessageMap.h"

namespace
{

// Asks the list to show its first column if it still has no rows.
constexpr UINT kMsgCheckLeftEmpty = WM_APP;

} // namespace

const MessageMap& qvVrfListCtrl::GetMessageMap() const
{
    using Self = qvVrfListCtrl;
    static const auto map = MessageMap::Of<Self>(
        CListCtrl::GetMessageMap(), on::Message(LVM_DELETEITEM, &Self::OnDeleteRows),
        on::Message(LVM_DELETEALLITEMS, &Self::OnDeleteRows), on::Message(kMsgCheckLeftEmpty, &Self::OnLeftEmpty));
    return map;
}

// A refill empties the list and fills it again at once: only a list that stays empty scrolls back, so the check waits
// until the message that emptied the list is over.
LRESULT qvVrfListCtrl::OnDeleteRows(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    if (GetItemCount() == 0 && !m_checkPosted)
        m_checkPosted = ::PostMessageA(Handle(), kMsgCheckLeftEmpty, 0, 0) != FALSE;
    return result;
}

LRESULT qvVrfListCtrl::OnLeftEmpty(WPARAM, LPARAM)
{
    m_checkPosted = false;
    if (GetItemCount() == 0)
        Scroll(-::GetScrollPos(Handle(), SB_HORZ), 0);
    return 0;
}
