// The schemes of all modes: from the parameters, to the parameters, and their defaults.
#include "platform/host_api/qvQuorvexColorScheme.h"
#include "platform/host_api/qvQuorvexFacade.h"
#include "platform/host_api/qvQuorvexVerificationParams.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/panels/colorization/ColorSchemeText.h"
#include "qvVerifierGui/panels/colorization/JobRows.h"
#include "qvVerifierGui/panels/colorization/JobSchemes.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorization.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationEditView.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationList.h"

#include <cmath>

namespace
{

using enum ColorizationMode;

constexpr SchemeEntry kRemovedMaterialDefault{1.0f, 0.0f, 0.765625f, 0.765625f};
constexpr float kNoOffset = 0;

} // namespace

// The schemes belong to the verifier, so without one nothing is loaded. The draw mode is only
// noted here; OnVerifierReady applies it.
void qvVrfBarColorization::LoadFromParams(const qvQuorvexVerificationParams& params)
{
    if (!GetController()->GetVerifier())
        return;
    qvVrfBarColorizationList& list = List();

    ReadScheme(ToolNumber, params.GetToolNumberColorScheme());
    // The text supplies colours, possibly saved for other tools. Building afterwards fits them to
    // the tool numbers of the present job, so the two steps cannot be swapped; the operations
    // below work alike.
    BuildToolNumberScheme();
    ReadScheme(OperationNumber, params.GetOperationNumberColorScheme());
    BuildOperationNumberScheme();

    ReadRangeScheme(Comparison, params.GetComparisonColorScheme());
    // Without a text the list keeps its colours. They will be saved, so the host must show them too.
    ColorMap gougeExcess = list.GetGougeExcessColors();
    if (const misc::qvstring& text = params.GetGougeExcessColorScheme(); !text.IsEmpty())
        TextToColorMap(text, &gougeExcess, GougeExcess);
    list.SetGougeExcessColors(gougeExcess);
    ReadRangeScheme(HeightChange, params.GetHeightchangeColorScheme());
    // An empty text brings the default back here, so the colours of an earlier job do not linger
    // in this scheme.
    if (const misc::qvstring& text = params.GetRemovedmaterialColorScheme(); !text.IsEmpty())
        ReadScheme(RemovedMaterial, text);
    else
        SetRemovedMaterialDefault();
    ReadRangeScheme(OrientationChange, params.GetOrientationchangeColorScheme());
    ReadRangeScheme(Length, params.GetLengthColorScheme());
    // Without a text the host's scheme and the list's stored copy both stay as they are, unlike
    // those of the removed material.
    if (const misc::qvstring& text = params.GetMarkPartsColorScheme(); !text.IsEmpty())
        ReadScheme(MarkParts, text);

    const ColorizationMode mode = params.GetWorkpieceDrawModes();
    // Default is treated as textured without collisions. If no texture files are found,
    // SelectTexturedMode turns either into kFallbackMode.
    if (mode == ColorizationMode::Default || IsTextured(mode))
        SelectTexturedMode(mode == TexturedWithCollisions);
    else
        list.SetMode(mode);
    list.SetChangeFluteColor(params.GetChangeFluteColor());
    // The values go in by position: uncut width and height first, then those of the cut texture.
    list.SetTextureSizes({params.GetTextureUnCutWidth(), params.GetTextureUnCutHeight(), params.GetTextureCutWidth(),
                          params.GetTextureCutHeight()});
    // One that is no finite number has no sense: it would fill the grid with it, and the verifier with an open end.
    const float offset = params.GetDeviationGraphicOffset();
    EditView().SetOffset(std::isfinite(offset) ? offset : kNoOffset);
}

void qvVrfBarColorization::SaveToParams(qvQuorvexVerificationParams& params)
{
    qvVrfBarColorizationList& list = List();
    // Edited rows may so far exist only in the list control. Storing them first lets GetSchemeText
    // find them below.
    list.StoreShownColors();

    params.SetToolNumberColorScheme(GetSchemeText(ToolNumber));
    params.SetOperationNumberColorScheme(GetSchemeText(OperationNumber));
    params.SetComparisonColorScheme(GetSchemeText(Comparison));
    const ColorMap& gougeExcess = list.GetGougeExcessColors();
    // Without colours in the panel's copy, those of the host's scheme are saved.
    params.SetGougeExcessColorScheme(gougeExcess.empty() ? ColorSchemeToText(list.FindHostScheme(GougeExcess))
                                                         : ColorMapToText(&gougeExcess));
    params.SetMarkPartsColorScheme(GetSchemeText(MarkParts));
    params.SetLengthColorScheme(GetSchemeText(Length));
    params.SetHeightchangeColorScheme(GetSchemeText(HeightChange));
    params.SetOrientationchangeColorScheme(GetSchemeText(OrientationChange));
    params.SetRemovedmaterialColorScheme(GetSchemeText(RemovedMaterial));

    params.SetWorkpieceDrawModes(list.GetMode());
    const TextureSizes& sizes = list.GetTextureSizes();
    params.SetTextureUnCutWidth(sizes.uncutWidth);
    params.SetTextureUnCutHeight(sizes.uncutHeight);
    params.SetTextureCutWidth(sizes.cutWidth);
    params.SetTextureCutHeight(sizes.cutHeight);
    params.SetChangeFluteColor(list.IsChangeFluteColorOn());
    params.SetDeviationGraphicOffset(ToKey(EditView().GetRange().offset));
}

void qvVrfBarColorization::ReadScheme(ColorizationMode mode, const misc::qvstring& text)
{
    // The list's copy may be that of an earlier job.
    List().ForgetStoredColors(mode);
    // Goes straight to the host's scheme; the list shows the new colours when the mode is next
    // applied.
    TextToColorScheme(text, &List().GetHostScheme(mode), mode);
}

// A range text is either a keyword or a list of entries. A keyword only sets the range type and
// leaves the scheme and the stored copy alone. The gouge-and-excess keyword counts for Comparison
// alone; with HeightChange the same text would be parsed as entries.
void qvVrfBarColorization::ReadRangeScheme(ColorizationMode mode, const misc::qvstring& text)
{
    RangeType type = RangeType::UserDefined;
    if (text.IsEmpty() || text == kAutomaticSchemeText)
        type = RangeType::Automatic;
    else if (mode == Comparison && text == kGougeExcessSchemeText)
        type = RangeType::GougeExcess;
    else
        ReadScheme(mode, text);
    EditView().SetRangeType(mode, type);
}

// The counterpart of ReadRangeScheme, with the keywords going before any colours. A HeightChange
// range set to Automatic is saved as kAutomaticSchemeText even if StoreShownColors has just stored
// its rows.
misc::qvstring qvVrfBarColorization::GetSchemeText(ColorizationMode mode) const
{
    const RangeType type = EditView().GetRangeType(mode);
    // HasRange keeps a mode without a range, such as one listing tools, from being saved as
    // automatic, whatever type the edit view reports for it.
    if (type == RangeType::Automatic && GetModeTraits(mode).HasRange())
        return kAutomaticSchemeText;
    if (type == RangeType::GougeExcess && mode == Comparison)
        return kGougeExcessSchemeText;
    // The stored copy goes before the host's scheme, as it may hold edits that the host has not
    // been given yet.
    const ColorMap* stored = List().FindStoredColors(mode);
    return stored ? ColorMapToText(stored) : ColorSchemeToText(List().FindHostScheme(mode));
}

// The search has to come first, as the mode depends on its result. With collisions asked for but
// no files found, the mode becomes kFallbackMode and the collision flag false.
void qvVrfBarColorization::SelectTexturedMode(bool withCollisions)
{
    qvVrfBarColorizationList& list = List();
    list.FindWorkpieceTextures();
    const bool found = list.AreTexturesFound();
    list.SetMode(found ? TexturedMode(withCollisions) : kFallbackMode);
    list.SetShowCollisions(found && withCollisions);
}

void qvVrfBarColorization::BuildOperationNumberScheme()
{
    qvQuorvexFacade* facade = GetController()->GetHostFacade();
    if (!facade)
        return;
    const bool legacy = UsesLegacyNumbering(*facade);
    // The host is given the same flag that the keys below are listed with, so that both sides
    // number the operations alike.
    facade->GetVerificationService().SetOperationNumberLegacyMode(legacy);
    qvQuorvexColorScheme& scheme = List().GetHostScheme(OperationNumber);
    // The present entries go in as the source of colours, so a rebuild starts from the scheme as
    // it stands.
    StoreEntries(AssignColors(ListOperationKeys(facade->GetOperations(), legacy), ListEntries(scheme)), scheme);
}

void qvVrfBarColorization::BuildToolNumberScheme()
{
    const qvQuorvexFacade* facade = GetController()->GetHostFacade();
    if (!facade)
        return;
    qvQuorvexColorScheme& scheme = List().GetHostScheme(ToolNumber);
    // A job without tools leaves the scheme untouched, whereas the operations' scheme is stored
    // even for an empty list.
    if (const auto numbers = ListToolNumbers(facade->GetOperations()); !numbers.empty())
        StoreEntries(AssignColors(numbers, ListEntries(scheme)), scheme);
}

void qvVrfBarColorization::ResetOperationScheme()
{
    // ReadScheme also forgets the list's stored copy, which SaveToParams would otherwise write in
    // place of the rebuilt scheme.
    ReadScheme(OperationNumber, {});
    BuildOperationNumberScheme();
}

void qvVrfBarColorization::ResetToolScheme()
{
    ReadScheme(ToolNumber, {});
    BuildToolNumberScheme();
}

void qvVrfBarColorization::SetRemovedMaterialDefault()
{
    // A copy left here would be saved instead of the default, as GetSchemeText looks at the copies
    // first.
    List().ForgetStoredColors(RemovedMaterial);
    StoreEntries({kRemovedMaterialDefault}, List().GetHostScheme(RemovedMaterial));
}

// Null gives an empty text, just as ColorSchemeToText does for a mode without a scheme.
misc::qvstring qvVrfBarColorization::ColorMapToText(const ColorMap* entries)
{
    return entries ? FormatSchemeText(ListEntries(*entries)) : misc::qvstring();
}

misc::qvstring qvVrfBarColorization::ColorSchemeToText(const qvQuorvexColorScheme* scheme)
{
    return scheme ? FormatSchemeText(ListEntries(*scheme)) : misc::qvstring();
}

// Replaces the whole map, so none of its old entries are merged with the parsed ones. A null
// pointer makes Require throw.
void qvVrfBarColorization::TextToColorMap(misc::qvstring text, ColorMap* entries, ColorizationMode mode)
{
    Require(entries) = ToColorMap(ParseSchemeText(text, mode));
}

void qvVrfBarColorization::TextToColorScheme(misc::qvstring text, qvQuorvexColorScheme* scheme, ColorizationMode mode)
{
    StoreEntries(ParseSchemeText(text, mode), Require(scheme));
}

// The index counts in the order of ListEntries, from 0. One outside the list makes at throw before
// any of the four outputs is written.
void qvVrfBarColorization::GetColorMapEntry(const ColorMap& entries, int index, float& key, float& red, float& green,
                                            float& blue)
{
    const SchemeEntry entry = ListEntries(entries).at(index);
    key = entry.key;
    red = entry.red;
    green = entry.green;
    blue = entry.blue;
}
