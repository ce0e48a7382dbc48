// How the verifier reports on the refinement that it does in the background.
#pragma once

#include "refine/RedrawNotifier.h"

namespace VerifierUtil
{

class RefineNotifier : public RedrawNotifier
{
public:
    // A refinement begins.
    virtual void OnRefineStarted(bool wholeStock) = 0;
    // The refinement is over.
    virtual void OnRefineFinish() = 0;
    // The refinement takes long enough for its progress to be shown.
    virtual void OnRefineShow() = 0;
    // The work has two stages, each from 0 to 1: the stock is calculated, then refined.
    virtual void OnRefineProgress(float refined, float /*calculated*/) { SetProgressPosition(refined); }
    // The progress from 0 to 1.
    virtual void SetProgressPosition(float /*value*/) {}
};

} // namespace VerifierUtil
