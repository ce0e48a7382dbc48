// A second module with its own copy of the library.
#pragma once

#include "foundation/errors/qvException.h"

// Replaces the error by one that the module makes, with the old one as its cause.
void WrapInPeerModule(misc::qvAutoPointer<misc::qvException>& error);
