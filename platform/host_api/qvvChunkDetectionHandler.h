#pragma once

namespace VerifierUtil
{

// While the verifier holds one of these, it looks for pieces that have been cut loose.
class qvvChunkDetectionHandler
{
public:
    // A search begins.
    virtual void OnChunkDetectionStarted() {}
    // The stock has fallen into more pieces, as a cut or a new precision finds them. It pauses the simulation while
    // chunk detection is on (qvQuorvexVerifierGUI::SetChunkDetection), removes the pieces at the part points while the
    // measurement panel picks part points or removes chunks, and lists the parts again in part evaluation. So after a
    // change that cuts nothing, such as one of units, call it only in part evaluation, whose list a RefreshFromHost
    // has emptied, as the sample host does: a run with chunk detection on pauses then as well.
    virtual void OnChunksDetected() = 0;

    virtual ~qvvChunkDetectionHandler() = default;
};

} // namespace VerifierUtil
