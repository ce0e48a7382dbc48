#pragma once

#include "foundation/system/qvKeyCombination.h"

// Tells the user how to choose the spot to zoom on, or that no key is set for it.
misc::qvstring MakeZoomHint(const misc::qvKeyCombination& pickKeys);
