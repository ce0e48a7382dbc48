#pragma once

#include "foundation/system/qvAutoPointer.h"
#include "foundation/text/qvstring.h"
#include "platform/host_api/Modes.h"
#include "platform/host_api/qvTPoint.h"
#include "platform/host_api/qvvChunkDetectionHandler.h"
#include "platform/host_api/RefineNotifier.h"
#include "refine/qvRefineBox.h"

#include <cstdint>
#include <vector>

class qvQuorvexColorScheme;
class qvQuorvexVerifierProgressHandlerImpl;
struct qvTextureDescriptor;

// A result that only the host can read. The plug-in lets go of it, or tests whether there is one.
class qvQuorvexVerifierData
{
public:
    virtual ~qvQuorvexVerifierData() = default;
};

// Stands for all parts, or all part points, where an index is asked for.
inline constexpr std::int32_t kAllParts = -1;

// The simulated stock of one GUI instance. Every operation may throw.
class qvQuorvexVerifier
{
public:
    // Sets the cell size, in the units of the view's stock box; throws when it refuses the value.
    virtual void SetPrecision(float precision) = 0;
    // The cell size in the units shown, which the panels' deviations take their decimals from.
    virtual float GetPrecision() const = 0;
    // The distance within which two points of the stock count as neighbours, in the units shown. A click nearer than a
    // tenth of it to a measured point, an end of a distance or a part point takes that away again;
    // RemoveChunksAtPoints gets it whole.
    virtual float GetTolerance() const = 0;

    // How deep the flute may cut into the target before it is a gouge. These five tolerances are in the units shown
    // when OnVerifierReady hands them: the host converts them at a change of units.
    virtual void SetFluteTolerance(float tolerance) = 0;
    // How deep the shaft may touch the stock before it is a collision.
    virtual void SetShaftTolerance(float tolerance) = 0;
    // The same for the arbor.
    virtual void SetArborTolerance(float tolerance) = 0;
    // The same for the holder.
    virtual void SetHolderTolerance(float tolerance) = 0;
    // The same for a rapid move.
    virtual void SetRapidTolerance(float tolerance) = 0;

    // Cuts the picture along the plane of the points p with normal * p + shift = 0, in the model's units.
    virtual void SetSectionPlane(const cadcam::qvTPoint3d<float>& normal, float shift, bool enabled) = 0;
    // The plane as it was last set.
    virtual void GetSectionPlane(cadcam::qvTPoint3d<float>& normal, float& shift, bool& enabled) const = 0;

    // The verifier's own scheme of the mode, which it keeps. Each of the modes 1 to 7, 11 and 12 must have one:
    // Comparison, ToolNumber, OperationNumber, Length, HeightChange, OrientationChange, MarkParts, GougeExcess and
    // RemovedMaterial; AttachVerifier refuses a verifier that gives null for any of them. The others may give null.
    virtual qvQuorvexColorScheme* GetColorScheme(ColorizationMode mode) = 0;
    // The smallest and the largest value that the mode finds on the stock: for the comparison, deviations in the units
    // shown less the offset of SetDeviationOffset, which Auto-adjust makes the limits of a user-defined range (whose
    // keys leave out the offset).
    virtual void GetDeviationRange(ColorizationMode mode, float* minimum, float* maximum) = 0;
    // The comparison with the target part; empty while there is none.
    virtual misc::qvAutoPointer<qvQuorvexVerifierData> GetDeviationData(std::int32_t part) = 0;
    // The offset to the target part that the comparison is centred on, in the units shown. The plug-in hands it again
    // at a change of units.
    virtual void SetDeviationOffset(float offset) = 0;
    // The textures are used until null is given; the caller keeps the descriptor alive meanwhile.
    virtual void SetTextureDescriptor(const qvTextureDescriptor* textures) = 0;

    // What a click in the view does.
    virtual SelectionMode GetSelectionMode() const = 0;
    // Sets what a click in the view does.
    virtual void SetSelectionMode(SelectionMode mode) = 0;
    // Picks within a rectangle of the view, as a click in that mode does, and gives the value found there.
    virtual void Select(int left, int top, int right, int bottom, float* value, SelectionMode mode) = 0;
    // Shows the chosen region of the stock closer and finer.
    virtual void IncreaseZoom() = 0;
    // Takes back one zoom-in.
    virtual void DecreaseZoom() = 0;

    // Whether a chunk-detection handler is held.
    virtual bool HasChunkDetectionHandler() const = 0;
    // Starts looking for loose pieces, and tells the handler of them.
    virtual void AddChunkDetectionHandler(misc::qvAutoPointer<VerifierUtil::qvvChunkDetectionHandler> handler) = 0;
    // Lets go of the handler.
    virtual void RemoveChunkDetectionHandler() = 0;
    // Removes the loose pieces that lie within the tolerance of the points. The plug-in hands all its part points, with
    // GetTolerance, in the units shown.
    virtual void RemoveChunksAtPoints(const std::vector<cadcam::qvTPoint3d<float>>& points, float tolerance) = 0;
    // The plug-in keeps the part points itself, as the rows of its measurement panel, which the ini file stores as
    // partPoints, and it tells of no row that it adds: a verifier need keep no list of them. This tells that the row
    // at that position, counted from 0 before the removal, has gone; rows that go together come highest first.
    // kAllParts: all have gone, as at RemoveAllParts and when the ini file's part points replace them.
    virtual void RemovePartPoint(std::int32_t index) = 0;
    // Replaces the list by the ids of the pieces of the stock.
    virtual void GetPartIds(std::vector<std::int32_t>& ids) = 0;

    // Progress is reported to the handler until null is given.
    virtual void SetProgressHandler(qvQuorvexVerifierProgressHandlerImpl* handler) = 0;

    // The notifier hears of the background refinement until StopQualityDraw. OnVerifierReady gives one only while
    // the autoQualityDraw setting is on. It is code of the plug-in, which never takes it back: let go of it at
    // StopQualityDraw (freeing a facade stops a running refinement), or at the latest before the DLL is unloaded.
    virtual void SetQualityDrawNotifier(misc::qvAutoPointer<VerifierUtil::RefineNotifier> notifier) = 0;
    // Refines the regions, down to the given level at the most.
    virtual void RefineRegions(int maximumLevel, const VerifierUtil::RefineRegionList& regions) = 0;
    // The regions that are kept refined as the stock changes.
    virtual void SetRefineRegions(const VerifierUtil::RefineRegionList& regions) = 0;
    // Ends the background refinement.
    virtual void StopQualityDraw() = 0;

    // Writes the stock as an STL file and gives its mesh. The resolution is in the units shown, as the user typed it;
    // 0 is the verifier's own.
    virtual void ExportStl(misc::qvAutoPointer<qvQuorvexVerifierData>& mesh, const misc::qvstring& path,
                           float resolution) = 0;
    // Writes the stock in the host's own format.
    //
    // Both write the format that they are named for, whatever the path's extension says: a name that gives none, such
    // as "dot." (the file system keeps "dot"), is saved in the format of the file type chosen in the dialog. The path
    // keeps every character that the user typed or that was stored, so open it with the wide calls. A name may have as
    // many characters as the file system allows, so a draft written first beside it needs a shorter name.
    virtual void SaveStock(misc::qvstring path) = 0;

protected:
    ~qvQuorvexVerifier() = default;
};
