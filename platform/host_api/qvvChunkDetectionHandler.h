#pragma once

namespace VerifierUtil
{

// While the verifier holds one of these, it looks for pieces that have been cut loose.
class qvvChunkDetectionHandler
{
public:
    // A search begins.
    virtual void OnChunkDetectionStarted() {}
    // The stock has fallen into more pieces, as a cut or a new precision finds them. Do not call it after a change that
    // cuts nothing, such as one of units: it pauses the simulation while chunk detection is on
    // (qvQuorvexVerifierGUI::SetChunkDetection), and while the measurement panel picks part points or removes chunks,
    // it removes the pieces at the part points. In part evaluation it also lists the parts again, which a
    // RefreshFromHost has emptied: the sample host calls it after each refresh in that mode, which pauses a run as well
    // while chunk detection is on.
    virtual void OnChunksDetected() = 0;

    virtual ~qvvChunkDetectionHandler() = default;
};

} // namespace VerifierUtil
