#pragma once

#include "foundation/text/qvstring.h"
#include "win32/Win32.h"

namespace interact
{

// Texts and message boxes. The host shares these two slots, so there can be none for a destructor: a handler that is
// held in a misc::qvAutoPointer derives from misc::Deletable as well.
class qvLocaleIntf
{
public:
    virtual misc::qvstring GetMessage(const misc::qvstring& section, unsigned int messageId) = 0;

    // Takes the MB_ styles of Windows and returns the id of the button.
    virtual int MessageBox(misc::qvstring text, misc::qvstring caption, unsigned int flags) = 0;

protected:
    ~qvLocaleIntf() = default;
};

} // namespace interact
