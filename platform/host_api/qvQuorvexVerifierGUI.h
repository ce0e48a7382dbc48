// The plug-in as its host sees it: the five exported functions and the facade of one GUI instance.
//
// Every length that the user measures or reads crosses this boundary, either way, in the display units that the host's
// facade reports (qvQuorvexFacade::GetDisplayUnitSystem), and the plug-in converts none of them on the way. What
// describes the model is in the model's units. docs/hosting.md (Units) lists both, and what each side converts at a
// change of units.
//
// The plug-in changes labels and colour schemes without drawing them: the host draws the view again after its calls and
// notifications, but for those that draw for themselves (docs/hosting.md, Drawing the view).
#pragma once

#include "foundation/text/qvstring.h"
#include "platform/host_api/Modes.h"
#include "platform/host_api/qvTPoint.h"
#include "win32/Win32.h"

#include <cstdint>
#include <vector>

class qvQuorvexVerifier;
class qvQuorvexView;

// Before the attach, and after a smaller InitVerifierGUIFacade or DestroyVerifierGUIFacade has deleted the instance,
// RefreshFromHost, OnVerifierReady, OnToolChange, Deactivate and the Ignored calls do nothing, and every other call but
// AttachVerifier throws misc::qvException "The verifier GUI facade is not attached.".
class qvQuorvexVerifierGUI
{
public:
    // Binds the free GUI instance with the lowest number. Its ini file is `name` with the extension "ini". Any `tag`
    // will do: the plug-in keeps it and never reads it. It throws when the facade is attached already, also after
    // Deactivate, when no instance is free, when only one of verifier and view is given, when the view reports no
    // host facade, or when the verifier lacks a colour scheme that GetColorScheme must give (qvQuorvexVerifier.h), and
    // changes nothing then; after a later error it stays attached. With neither verifier nor view it binds an instance
    // on which a few calls throw (docs/hosting.md, Errors, names them).
    // A facade whose instance a smaller InitVerifierGUIFacade or DestroyVerifierGUIFacade has deleted may attach again.
    // Verifier, view and the view's facade must be fully usable by now: the attach reads the view and the settings,
    // sets the verifier's selection mode and section plane, hands the offset to the verification service, draws the
    // view, and shows a message box when the measurement panel's part-point mode meets a view that compares with the
    // target.
    // The lengths of the ini file, stored in its displayUnits, it takes over in the units that the facade reports, or
    // in the file's own when the facade reports neither kUnitsMetric nor kUnitsInch. A displayUnits that is neither,
    // which qvQuorvexVerificationParams hands on as the file holds it, it takes as the units shown (those of the
    // facade, else those in force in the instance): nothing is converted, and the next save writes the units in force.
    // OnVerifierReady does the same.
    virtual void AttachVerifier(qvQuorvexVerifier* verifier, qvQuorvexView* view, std::uint64_t tag,
                                const misc::qvstring& name) = 0;
    // A click at x, y of the view has hit the stock at the point, where the colorization mode finds the value. In the
    // comparison that is the deviation from the target part, as in a report (qvQuorvexDeviationReport.h); the point's
    // label shows it as the deviation before the offset, and it less the offset as the deviation with the offset.
    virtual void OnPickPoint(int x, int y, const cadcam::qvTPoint3d<float>& point, float value, std::int32_t partId,
                             std::int32_t operationNumber, std::int32_t toolNumber) = 0;
    // Shows or hides the gouge labels, and tells whether they were shown.
    virtual bool EnableGougeLabels(bool show) = 0;
    // Shows or hides the excess labels, and tells whether they were shown.
    virtual bool EnableExcessLabels(bool show) = 0;
    // Has no effect.
    virtual void IgnoredBoolEvent(bool value) = 0;
    // A run is about to begin: the panels hand their settings to verifier and view, and take the deviations' decimals
    // from the precision that the verifier then reads back.
    virtual void RefreshFromHost() = 0;
    // The verifier can be used: the panels come to life. It reads the ini file again, as AttachVerifier does, and hands
    // the verifier its tolerances.
    virtual void OnVerifierReady() = 0;
    // Saves the stock, if the user has asked for that at each tool change.
    virtual void OnToolChange() = 0;
    // Writes the settings to an ini file, in the instance's section, unless its keepEntries is set (docs/hosting.md,
    // The ini file); restoreProgramSpecificParams goes to qvQuorvexVerificationParams::SetRestoreProgramSpecificParams
    // first, which says what the file then keeps of its own. It reads that section first, and what the plug-in neither
    // shows nor changes is written as the section had it, or as the defaults where it has none, not as the instance's
    // own file has it: autoQualityDraw, maxGougesShown, maxExcessesShown, and of accuracy and precision the one that is
    // not in force. After a load that has failed part way it writes nothing and throws, until OnVerifierReady loads the
    // settings whole. The instance's own ini file is written at Deactivate and FreeVerifierGUIFacade all the same.
    virtual void SaveParams(const misc::qvstring& iniPath, bool restoreProgramSpecificParams) = 0;
    // Has no effect.
    virtual void IgnoredEventA() = 0;
    // Has no effect.
    virtual void IgnoredEventB() = 0;
    // Zooms the verifier in.
    virtual void ZoomIn() = 0;
    // Takes back a zoom-in, if there is one.
    virtual void ZoomOut() = 0;
    // Forgets the part points and draws the view. Returns 0.
    virtual int RemoveAllParts() = 0;
    // Removes the gouge, excess, point and distance labels, the rows of the point and distance lists and those of the
    // colour list. The part points stay.
    virtual void ClearAll() = 0;
    // Saves the settings, disables the panels and removes the notification handler: the instance hears no more
    // notifications until a new facade is attached. The facade stays attached and its calls are allowed, but the
    // colorization panel colours nothing anew until the next OnVerifierReady, which enables the panels again.
    // FreeVerifierGUIFacade deactivates by itself.
    virtual void Deactivate() = 0;
    // The mode chosen in the colorization panel.
    virtual ColorizationMode GetColorizationMode() = 0;
    // Replaces the list by the cut and the uncut texture; by nothing unless both are found.
    virtual void GetTextureFiles(std::vector<misc::qvstring>& files) = 0;
    // The instance's own ini file.
    virtual misc::qvstring GetIniFilePath() = 0;
    // Sets whether a run pauses when a piece comes loose. The ini file does not keep it; the instance keeps it until it
    // is changed, from one attach to the next.
    virtual void SetChunkDetection(bool on) = 0;
    // Whether a run pauses when a piece comes loose.
    virtual bool IsChunkDetectionOn() = 0;
    // Lengths are shown in these units from now on: measures::kUnitsMetric or kUnitsInch. Any other value throws
    // misc::qvException 2146 (qvmeasuresException, in foundation/errors) and changes nothing; the units in force return
    // at once. Call it when the facade's GetDisplayUnitSystem has changed, with the same value. What comes before and
    // after it, what it rescales, what the host converts and what stays in the old units for a while: docs/hosting.md,
    // Units.
    virtual void SetDisplayUnits(const int units) = 0;

    // May fail to save the settings; the instance is free again all the same.
    virtual ~qvQuorvexVerifierGUI() noexcept(false) {}
};

// The plug-in exports these under exactly these names.
extern "C"
{
    // Builds the panes of that many GUI instances in the host's window. resourceLibrary is the path of a file that
    // exists as it is written (no search path is tried); the plug-in loads it itself. The texts come from the first
    // library taken since the plug-in's DLL was loaded, the windows' resources from the latest. That first stays
    // loaded until the DLL unloads, the latest until then or until a later call names another:
    // DestroyVerifierGUIFacade frees neither. A label format of the first ([VrfLabels]) that does not take the values
    // that it is given is named in a message box during the call, and the plug-in's own stands in for it. A relative
    // path is completed as Windows completes it: from the current directory, from the current drive's root for
    // "\x.dll", from drive C's own current directory for "C:x.dll". The file found so is the one loaded. Instance 0
    // also has the main toolbar and the command window of all instances. A later call with a larger count adds
    // instances at the end; with a smaller one, but not 0, it deletes the last instances, attached or not, without
    // saving their settings. The count is at most 334. Throws when the window has no GUI service, the file does not
    // exist or is no resource library of the plug-in (misc::qvException 3601 when it is no library, 3605 when it has
    // no texts, 3606 or 2579 when they cannot be read, at every call), or the count is larger, having done nothing;
    // after a later error, what was built stays: call DestroyVerifierGUIFacade before another try.
    void InitVerifierGUIFacade(const misc::qvstring& resourceLibrary, HWND hostWindow, std::uint64_t instanceCount);
    // A new facade, not yet attached.
    qvQuorvexVerifierGUI* CreateVerifierGUIFacade();
    // Ends a facade, and saves its settings. Any order will do; docs/hosting.md (step 9) says why the reverse order of
    // attachment is best. It calls the GUI service, the instance's panes and toolbars, the verifier, the view, the
    // facade that the view reports now (the saving reads the offset from its verification service) and the one that
    // it reported at the attach (its notification handler goes): all must still exist. It throws what saving throws;
    // the facade is gone all the same.
    void FreeVerifierGUIFacade(qvQuorvexVerifierGUI* facade);
    // Takes down all GUI instances, and takes back the state and command-text callbacks and the command window. It
    // calls the GUI service and destroys the panes: call it while they and the main window exist, and before the DLL
    // is unloaded. For an instance still attached it calls the verifier and the view's facade too, and saves nothing.
    // An error in one instance's teardown goes to the debugger's output.
    void DestroyVerifierGUIFacade();
    // Gives 0x7080001, the version of these headers. May be called at any time.
    std::uint32_t GetVerifierCoreVersion();
}
