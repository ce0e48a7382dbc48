#pragma once

#include "foundation/text/qvstring.h"

// Whether the path has the extension "stl", in whatever case. Any other file gets the host's own stock format.
bool IsStlPath(const misc::qvstring& path);
