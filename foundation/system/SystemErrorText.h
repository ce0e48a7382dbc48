#pragma once

#include "foundation/text/qvstring.h"

namespace misc
{

// What Windows says about an error code, line end included; empty when it has no text for it.
qvstring SystemErrorText(unsigned long code);

} // namespace misc
