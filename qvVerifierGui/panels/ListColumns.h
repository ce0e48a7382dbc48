#pragma once

#include "platform/windowing/CListCtrl.h"

// Widens the column if the text would be cut off in it. A column never shrinks.
inline void MakeRoomForText(const CListCtrl& list, int column, const CString& text)
{
    constexpr int kCellMargins = 12;
    const int width = list.GetStringWidth(text) + kCellMargins;
    if (width > list.GetColumnWidth(column))
        list.SetColumnWidth(column, width);
}
