// What the user sees. The matrices are row-major and act on column vectors: OpenGL's are transposed on capture.
#pragma once

#include "qvVerifierMath/qvvMatrix4.h"
#include "win32/Win32.h"

#include <cstdint>
#include <vector>

namespace VerifierUtil
{

struct qvViewport
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const qvViewport&) const = default;
};

struct qvViewState
{
    HDC dc = nullptr;
    HGLRC rc = nullptr;
    qvvMatrix4<float> projection = qvvMatrix4<float>::Identity;
    qvvMatrix4<float> modelView = qvvMatrix4<float>::Identity;
    qvViewport viewport;
};

struct qvDepthImage
{
    // Width times height values, from the bottom row upward. Below 1 something was drawn.
    std::vector<float> depths;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // 0 when unknown.
    std::int32_t depthBits = 0;
    qvvMatrix4<float> projection = qvvMatrix4<float>::Identity;
    qvvMatrix4<float> modelView = qvvMatrix4<float>::Identity;
};

} // namespace VerifierUtil
