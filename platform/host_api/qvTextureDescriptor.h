#pragma once

#include "foundation/text/qvstring.h"

#include <cstddef>

// The images for the cut and the uncut faces of the stock, and the size at which each repeats.
struct qvTextureDescriptor
{
    qvTextureDescriptor(const misc::qvstring& cutImage, float cutImageWidth, float cutImageHeight,
                        const misc::qvstring& uncutImage, float uncutImageWidth, float uncutImageHeight)
        : cutWidth(cutImageWidth), cutHeight(cutImageHeight), uncutWidth(uncutImageWidth),
          uncutHeight(uncutImageHeight), cutPath(cutImage), uncutPath(uncutImage)
    {
    }

    bool operator==(const qvTextureDescriptor&) const = default;

    float cutWidth;
    float cutHeight;
    float uncutWidth;
    float uncutHeight;
    misc::qvstring cutPath;
    misc::qvstring uncutPath;
};
static_assert(sizeof(qvTextureDescriptor) == 144 && offsetof(qvTextureDescriptor, cutPath) == 16 &&
              offsetof(qvTextureDescriptor, uncutPath) == 80);
