#pragma once

#include "foundation/text/qvstring.h"

namespace host
{

// Paints the two textures that the plug-in looks for into the folder, unless they are there: pale fresh wood for the
// cut faces, dark weathered wood for the uncut ones. Throws a misc::qvException when it cannot write them.
void ProvideWoodTextures(const misc::qvstring& folder);

} // namespace host
