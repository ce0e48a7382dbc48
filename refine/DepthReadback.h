// Reads what the current OpenGL context shows. All of it belongs on the thread of that context.
#pragma once

#include "refine/ViewRecords.h"

#include <array>
#include <cstdint>
#include <vector>

namespace VerifierUtil
{

class DepthRenderer
{
public:
    // Draws the scene into the current context, with the matrices and the viewport that it finds.
    virtual void Render() = 0;

protected:
    ~DepthRenderer() = default;
};

struct qvSavedGLState
{
    bool cullFace = false;
    std::int32_t cullFaceMode = 0;
    bool depthTest = false;
    bool depthWriteMask = false;
    std::int32_t depthFunc = 0;
    std::array<std::uint8_t, 4> colorWriteMask{};
    std::int32_t drawBuffer = 0;
    qvViewport viewport;
    std::vector<float> depths;
};

namespace qvRefineHelpers
{

// Has the scene drawn once more, into the depth buffer only. The colours, the depths and the settings are afterwards
// what they were, also when the renderer throws. Without a context, the image stays as it is.
void ReadDepthBuffer(qvDepthImage& image, DepthRenderer& renderer);

void ReadViewState(qvViewState& view);

// The first switches to drawing the depths of front faces, and the second switches back. The caller holds the GL lock.
qvSavedGLState SaveGLState();
void RestoreGLState(qvSavedGLState& saved);

} // namespace qvRefineHelpers
} // namespace VerifierUtil
