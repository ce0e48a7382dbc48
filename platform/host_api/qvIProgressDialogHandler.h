#pragma once

#include "foundation/text/qvstring.h"

// The host's display of one piece of work's progress.
class qvIProgressDialogHandler
{
public:
    // Shows or hides the display. Work that takes long gets it shown without asking.
    virtual void Show(bool show) = 0;
    // The position that stands for "done".
    virtual void SetRange(int range) = 0;
    // How far the work is, from 0 to the range.
    virtual void SetPosition(int position) = 0;
    // Back to position 0.
    virtual void Reset() = 0;
    // The line that says what is being done.
    virtual void SetMessage(const misc::qvstring& message) = 0;
    // Paints the display now.
    virtual void Refresh() = 0;
    // The work is over: the display goes away.
    virtual void Finish() = 0;
    // Whether the position is also written as a percentage.
    virtual void SetProgressMode(bool showPercentage) = 0;
    // The dialog's title.
    virtual void SetCaption(const misc::qvstring& caption) = 0;

protected:
    ~qvIProgressDialogHandler() = default;
};
