#pragma once

#include "platform/windowing/CListCtrl.h"

// A report list of the panels. A list view keeps its sideways scroll when its rows go, and an empty list would go on
// hiding its first columns; this one scrolls back to its first column whenever it is left without rows, whatever took
// them away.
class qvVrfListCtrl : public CListCtrl
{
protected:
    const MessageMap& GetMessageMap() const override;

private:
    LRESULT OnDeleteRows(WPARAM, LPARAM);
    LRESULT OnLeftEmpty(WPARAM, LPARAM);

    bool m_checkPosted = false;
};
