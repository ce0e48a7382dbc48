// The range and its three types, and the commands that change them.
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationEditView.h"

#include "foundation/system/qvMeasurable.h"
#include "platform/host_api/qvQuorvexColorScheme.h"
#include "platform/host_api/qvQuorvexFacade.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "platform/host_api/qvQuorvexView.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorization.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationList.h"

#include <cmath>

namespace
{

using enum ColorizationMode;

constexpr SIZE kPreferredSize{500, 126};

// The threshold is never negative, so the range from minus to plus threshold has its limits in the
// right order.
struct Tolerance
{
    double offset;
    double threshold;
};

Tolerance GetHostTolerance(const qvVerifierGUIController& controller)
{
    const quorvex::qvIQuorvexVerification& service = controller.RequireHostFacade().GetVerificationService();
    const int instance = controller.GetInstanceIndex();
    return {service.GetOffsetToTarget(instance), std::abs(service.GetRelativeThreshold(instance))};
}

} // namespace

const CRuntimeClass qvVrfBarColorizationEditView::kRuntimeClass{"qvVrfBarColorizationEditView", &CView::kRuntimeClass,
                                                                CRuntimeClass::Make<qvVrfBarColorizationEditView>};

qvVrfBarColorizationEditView::qvVrfBarColorizationEditView() : qvVrfGridView(kPreferredSize) {}

ColorizationMode qvVrfBarColorizationEditView::GetMode() const
{
    return m_list ? m_list->GetMode() : None;
}

// A mode without a stored type counts as user-defined, so a refresh takes its limits from the list
// and does not build default colours. That holds for the modes without a range too, which
// SetDefaultRangeTypes passes over.
RangeType qvVrfBarColorizationEditView::GetRangeType(ColorizationMode mode) const
{
    const auto found = m_rangeTypes.find(mode);
    return found == m_rangeTypes.end() ? RangeType::UserDefined : found->second;
}

void qvVrfBarColorizationEditView::SetDefaultRangeTypes()
{
    for (const ModeTraits& entry : GetModeEntries())
    {
        if (entry.HasRange())
            SetRangeType(entry.mode, RangeType::Automatic);
    }
}

void qvVrfBarColorizationEditView::OnVerifierReady()
{
    // The other two types hand the loaded offset on when they are applied.
    if (GetRangeType(Comparison) == RangeType::UserDefined)
        HandOnOffset();
    RefreshFromList();
    if (!IsComparison())
        List().SetRefreshHighlight(false);
    RebuildGrid();
}

// A colour or limit changed by hand ends the automatic range; else the next refresh would build
// the defaults over it.
void qvVrfBarColorizationEditView::OnColorSchemeChanged(bool editedByUser)
{
    if (editedByUser && HasRangeType(RangeType::Automatic))
        ApplyUserRange();
}

void qvVrfBarColorizationEditView::OnTargetOffsetChanged()
{
    if (HasRangeType(RangeType::GougeExcess))
        ReportChange();
}

void qvVrfBarColorizationEditView::SyncOffsetsFromVerifier()
{
    if (!HasRangeType(RangeType::GougeExcess))
        return;
    const Tolerance tolerance = GetHostTolerance(*GetController());
    // The stored values are plain copies of the host's, so an exact comparison finds any change.
    // Without it, each sync would make the colours anew and redraw the view.
    if (m_range.offset != tolerance.offset || m_range.step != tolerance.threshold)
        ApplyGougeExcessRange();
}

void qvVrfBarColorizationEditView::RefreshFromList()
{
    if (!m_list || !m_list->GetCurrentScheme())
        return;
    GetGrid().Reset(true);
    if (IsComparison())
    {
        BuildDeviationGrid();
        // The largest width keeps the host's step, so that ResetRange and SetGougeExcessDefaults
        // can return to it after deviationWidth has changed.
        m_range.largestDeviationWidth = m_range.deviationWidth = GetController()->RequireView().GetDeviationStep();
    }
    else
    {
        BuildGradientGrid();
        // A user-defined range needs it too, to make its colours anew.
        m_range.step = std::abs(GetController()->RequireView().GetGradientStep());
    }

    m_range.colorCount = static_cast<int>(m_list->GetListCtrl().GetEntries().size());
    if (m_range.colorCount == 0)
    {
        // Stops before a range type is applied: an automatic one would fill the empty list with
        // default colours.
        m_range.minimum = m_range.maximum = 0;
        return;
    }
    // Needed even though most range types set their own limits: ResetRange leaves them alone in
    // the modes with numbers.
    TakeRangeFromList();
    ApplyRangeType();
}

void qvVrfBarColorizationEditView::TakeRangeFromList()
{
    const qvQuorvexColorScheme* scheme = List().GetCurrentScheme();
    if (!scheme || scheme->GetEntryCount() == 0)
        return;
    const ValueRange limits = RangeOfKeys(List().GetListCtrl().GetEntries());
    m_range.minimum = limits.minimum;
    m_range.maximum = limits.maximum;
}

void qvVrfBarColorizationEditView::ApplyRangeType()
{
    switch (GetRangeType(GetMode()))
    {
    case RangeType::UserDefined:
        return ApplyUserRange();
    case RangeType::Automatic:
        return ApplyAutoRange();
    case RangeType::GougeExcess:
        return ApplyGougeExcessRange();
    }
}

// Has to run while the old range type is still set, because that type decides whether the
// gouge-and-excess colours are stored before others replace them. ApplyUserRange therefore changes
// the type only afterwards.
void qvVrfBarColorizationEditView::PrepareForEditing(bool lockColors)
{
    if (HasRangeType(RangeType::GougeExcess))
        List().StoreCurrentModeScheme();
    List().SetColorsLocked(lockColors);
    SetValueCellsEditable(true);
}

void qvVrfBarColorizationEditView::ApplyUserRange()
{
    PrepareForEditing(false);
    SetRangeType(GetMode(), RangeType::UserDefined);
    TakeRangeFromList();
    RebuildGrid();
}

// Does not set the range type itself. The caller must have done so, because ResetRange reads it
// and would build a gouge-and-excess range if that type were still set.
void qvVrfBarColorizationEditView::ApplyAutoRange()
{
    PrepareForEditing(true);
    ResetRange();
}

void qvVrfBarColorizationEditView::ApplyGougeExcessRange()
{
    qvVrfBarColorizationList& list = List();
    list.SetColorsLocked(false);
    SetValueCellsEditable(false);
    SetGougeExcessDefaults();
    RebuildGrid();
    // A full set of gouge-and-excess colours is kept and only moved to the new limits, so the
    // user's choice outlives a change of the tolerance. With any other number of colours, the
    // defaults are built.
    if (list.GetGougeExcessColors().size() == kGougeExcessColorCount)
    {
        list.SetGougeExcessColors(PlaceGougeExcessColors(list.GetGougeExcessColors(), m_range));
        list.ApplyColorizationMode(false);
    }
    else
    {
        UpdateColorList(false);
    }
    GetController()->RedrawView();
}

// With an offset of 0.5 and a threshold of 0.1, the range runs from -0.1 to 0.1 and the step is
// 0.1. The limits lie around zero, and UpdateColorList passes the offset along separately.
void qvVrfBarColorizationEditView::SetGougeExcessDefaults()
{
    const Tolerance tolerance = GetHostTolerance(*GetController());
    m_range.colorCount = kGougeExcessColorCount;
    m_range.offset = tolerance.offset;
    m_range.deviationWidth = m_range.largestDeviationWidth;
    m_range.step = tolerance.threshold;
    m_range.minimum = -tolerance.threshold;
    m_range.maximum = tolerance.threshold;
    List().SetComparisonStep(ToKey(m_range.step));
    HandOnOffset();
}

void qvVrfBarColorizationEditView::ResetRange()
{
    const bool gougeExcess = HasRangeType(RangeType::GougeExcess);
    m_range.colorCount = gougeExcess ? kGougeExcessColorCount : kDefaultColorCount;
    // For a gouge-and-excess range these values do not last: SetGougeExcessDefaults below replaces
    // the step and hands on the host's offset.
    if (IsComparison())
    {
        m_range.deviationWidth = m_range.largestDeviationWidth;
        m_range.step = std::abs(m_range.largestDeviationWidth);
        List().SetComparisonStep(ToKey(m_range.step));
        HandOnOffset();
    }
    else
    {
        m_range.step = std::abs(GetController()->RequireView().GetGradientStep());
    }

    if (gougeExcess)
    {
        SetGougeExcessDefaults();
    }
    else if (!GetModeTraits(GetMode()).HasNumbers())
    {
        m_range.maximum = GetDefaultMaximum();
        m_range.minimum = GetDefaultMinimum();
    }
    RebuildGrid();
    UpdateColorList(true);
    GetController()->RedrawView();
}

void qvVrfBarColorizationEditView::AutoAdjust()
{
    if (IsComparison() && HasRangeType(RangeType::GougeExcess))
    {
        SetGougeExcessDefaults();
    }
    else if (IsComparison())
    {
        // Makes the range user-defined first, so that the limits fitted below are not replaced by
        // the automatic ones at the next refresh.
        ApplyUserRange();
        // Both start at zero, so if the host reports no range, SetDeviationRange finds no room
        // between them and leaves the limits alone.
        float low = 0;
        float high = 0;
        GetController()->RequireVerifier().GetDeviationRange(Comparison, &low, &high);
        SetDeviationRange(low, high);
    }
    else if (GetModeTraits(GetMode()).ListsJobItems())
    {
        ResetColors();
    }
    RebuildGrid();
    UpdateColorList(true);
}

void qvVrfBarColorizationEditView::SetDeviationRange(double low, double high)
{
    // Written as a negation so that a limit that is not a number is refused too, along with equal
    // and swapped ones.
    if (!(low < high))
        return;
    const bool changed = ChangeDeviationLimits(m_range, low, high);
    RebuildGrid();
    if (changed)
        UpdateColorList(false);
    ReportChange();
}

// The modes of job items, removed material and marked parts reset the host's scheme and then load
// it into the list. The three gradient modes have their colours built from the range instead, and
// the remaining modes are left alone.
void qvVrfBarColorizationEditView::ResetColors()
{
    qvVrfBarColorization& bar = GetController()->GetColorizationBar();
    qvVrfBarColorizationList& list = List();
    switch (GetMode())
    {
    case ToolNumber:
        bar.ResetToolScheme();
        return list.ApplyColorizationMode(false);
    case OperationNumber:
        bar.ResetOperationScheme();
        return list.ApplyColorizationMode(false);
    case RemovedMaterial:
        bar.SetRemovedMaterialDefault();
        return list.ApplyColorizationMode(false);
    case MarkParts:
        // The list's stored copy has to go first, or it would take the place of the palette when
        // the mode is applied.
        list.ForgetStoredColors(MarkParts);
        qvVrfBarColorization::TextToColorScheme(GetMarkPartsPalette(), &list.GetHostScheme(MarkParts), MarkParts);
        list.ApplyColorizationMode(false);
        return list.OnRefreshScene();
    case Length:
    case HeightChange:
    case OrientationChange:
        RebuildGrid();
        UpdateColorList(true);
        ReportChange();
        return list.OnRefreshScene();
    default:
        return;
    }
}

// Twenty entries parted by semicolons, each a key from 1 to 20 followed by the three parts of its
// colour, from 0 to 1.
misc::qvstring qvVrfBarColorizationEditView::GetMarkPartsPalette()
{
    return L"1,1,0,0.501961;2,1,0.501961,0;3,0,1,0.501961;4,0,0.501961,0.101961;5,0.501961,0,1;\t\t\t"
           L"6,0.501961,1,0;7,0.501961,0,0;8,0.501961,0.501961,0;9,1,0.501961,1;10,0.501961,0,0.501961;\t\t\t"
           L"11,0,1,0;12,0,0.501961,0.501961;13,0,0,0.501961;14,0.501961,1,1;15,1,1,0;"
           L"16,0.501961,1,0.501961;17,0.501961,0.501961,1;18,0,0.501961,0.501961;19,1,1,0.501961;20,1,0,0";
}

void qvVrfBarColorizationEditView::UpdateColorList(bool rebuild)
{
    if (!m_list)
        return;
    // Only the limits of a gouge-and-excess range are relative to the offset.
    const bool relative = IsComparison() && HasRangeType(RangeType::GougeExcess);
    // The step is the threshold for a gouge-and-excess range, the deviation width for any other
    // comparison, and the gradient step in the other modes.
    const double step = IsComparison() && !relative ? m_range.deviationWidth : m_range.step;
    // A comparison is built anew whatever the caller asks for; rebuild makes a difference only in
    // the other modes.
    m_list->GetListCtrl().BuildDefaultScheme(GetMode(), ToKey(step), relative ? ToKey(m_range.offset) : 0,
                                             ToKey(m_range.minimum), ToKey(m_range.maximum), rebuild || IsComparison(),
                                             m_range.colorCount);
}

// The list and the verifier each keep the offset, so both get it here and cannot drift apart. It
// needs a verifier, which a caller that may run without one has to check first.
void qvVrfBarColorizationEditView::HandOnOffset()
{
    List().SetComparisonOffset(ToKey(m_range.offset));
    GetController()->RequireVerifier().SetDeviationOffset(ToKey(m_range.offset));
}

void qvVrfBarColorizationEditView::ReportChange()
{
    // False marks a change that is not the user's edit, so OnColorSchemeChanged does not turn an
    // automatic range into a user-defined one.
    GetController()->OnColorSchemeChanged(false);
}
