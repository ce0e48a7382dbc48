#pragma once

namespace VerifierUtil
{

// While the verifier holds one of these, it looks for pieces that have been cut loose.
class qvvChunkDetectionHandler
{
public:
    // A search begins.
    virtual void OnChunkDetectionStarted() {}
    // The stock has fallen into more pieces.
    virtual void OnChunksDetected() = 0;

    virtual ~qvvChunkDetectionHandler() = default;
};

} // namespace VerifierUtil
