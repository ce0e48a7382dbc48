#pragma once

#include "foundation/text/qvstring.h"
#include "platform/host_api/Modes.h"

class qvQuorvexFacade;

namespace misc
{
class qvKeyCombination;
}

// The 3D view of one GUI instance. Every operation may throw.
class qvQuorvexView
{
public:
    // Draws the view again, and works out the colours of a changed mode or scheme.
    virtual void Redraw() = 0;
    // Whether gouges are looked for after a fast-forward.
    virtual void SetGougesAfterFF(bool on) = 0;
    // Puts that setting into force.
    virtual void ApplyGougesAfterFF(bool on) = 0;

    // The data model in use.
    virtual MachineKind GetMachineKind() const = 0;
    // Chooses the data model.
    virtual void SetMachineKind(MachineKind kind) = 0;
    // The data model that suits the job.
    virtual MachineKind GetAutoMachineKind() const = 0;

    // The instance's name: it is shown in pane titles and owns the instance's labels.
    virtual misc::qvstring GetName() const = 0;
    // The panels are bound to this view. Each attach calls it with true; nothing calls it with false, so it tells only
    // that the view has been attached once. The host knows of the end from its own FreeVerifierGUIFacade.
    virtual void SetAttached(bool attached) = 0;
    // The panels of this view are at work. Called with true right after SetAttached, and never with false.
    virtual void SetActive(bool active) = 0;
    // The simulation that the view shows; null when there is none.
    virtual qvQuorvexFacade* GetHostFacade() const = 0;

    // How the stock is coloured.
    virtual ColorizationMode GetColorizationMode() const = 0;
    // Chooses how the next redraw colours the stock.
    virtual void SetColorizationMode(ColorizationMode mode) = 0;
    // Finds the pieces of the stock anew, to colour them.
    virtual void RefreshMarkedParts() = 0;
    // Whether there is a target part to compare with.
    virtual bool IsComparisonAvailable() const = 0;
    // The class width that suits the length or height-change mode, in the units shown, or the orientation-change mode,
    // in degrees per unit shown.
    virtual float GetGradientStep() const = 0;
    // The largest class width that suits the comparison, in the units shown.
    virtual float GetDeviationStep() const = 0;

    // The bounds of the uncut stock.
    virtual void GetStockBox(float& minX, float& minY, float& minZ, float& maxX, float& maxY, float& maxZ) const = 0;

    // The tool parts (kToolPart bits) that are tested against the stock.
    virtual int GetCheckMask() const = 0;
    // Sets the tool parts that are tested.
    virtual void SetCheckMask(int mask) = 0;
    // The tool parts that cut.
    virtual int GetCutMask() const = 0;
    // Sets the tool parts that cut.
    virtual void SetCutMask(int mask) = 0;

    // The user has changed precision, accuracy, data model or tool parts. It comes in the middle of the change (a new
    // data model is taken after it returns): note it, and call qvQuorvexVerifierGUI::RefreshFromHost later, not here.
    virtual void OnSettingsChanged() = 0;
    // The verification service's show-for-uncut flag is about to change.
    virtual void OnShowForUncutChanged() = 0;

    // The key or mouse button that picks in the view.
    virtual void GetPickKeyBinding(misc::qvKeyCombination& binding) const = 0;

protected:
    ~qvQuorvexView() = default;
};
