#pragma once

#include "foundation/text/qvstring.h"

#include <optional>

struct TextureFiles
{
    misc::qvstring cut;
    misc::qvstring uncut;
};

// The sizes at which the two images repeat.
struct TextureSizes
{
    float uncutWidth;
    float uncutHeight;
    float cutWidth;
    float cutHeight;
};

// The two images beside the machine's file; none unless both are there.
std::optional<TextureFiles> FindTextureFiles(const misc::qvstring& machineFile);
