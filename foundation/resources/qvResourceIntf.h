#pragma once

#include "foundation/text/qvstring.h"

namespace misc
{

// A source of numbered texts. It is destroyed as its own class, never through this one.
class qvResourceIntf
{
public:
    virtual qvstring GetMessage(unsigned int messageId, const qvstring& section) = 0;

    // From the default section.
    virtual qvstring GetMessage(unsigned int messageId) = 0;

    virtual bool IsLoaded() const = 0;

protected:
    ~qvResourceIntf() = default;
};

// Throws unless the source is loaded.
bool CheckResourceLoaded(const qvResourceIntf& source);

} // namespace misc
