// The instance's section of the ini file, and handing it to a verifier that has become ready.
#include "qvVerifierGui/core/qvVerifierGUIController.h"

#include "foundation/errors/qvException.h"
#include "foundation/files/FileSystem.h"
#include "foundation/files/IniFile.h"
#include "foundation/files/qvFileName.h"
#include "foundation/text/Conversions.h"
#include "platform/host_api/qvQuorvexVerificationParams.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "platform/host_api/qvQuorvexView.h"
#include "qvVerifierGui/core/qvVrfLabels.h"
#include "qvVerifierGui/core/StockFiles.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorization.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationEditView.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"
#include "qvVerifierGui/panels/options/qvVrfBarOptions.h"

#include <cmath>
#include <utility>

namespace
{

// A tolerance that is no finite number has no sense, and is left to the verifier.
float FiniteOrUnset(float tolerance)
{
    // ApplyTolerances and ScaleLengths both skip kUnsetTolerance, so a NaN or an infinity from the
    // file goes no further than this.
    return std::isfinite(tolerance) ? tolerance : kUnsetTolerance;
}

} // namespace

// Counts the decimals needed to show values of this precision: one, plus one for each
// multiplication by ten that it takes to reach 1. 0.05 goes to 0.5 and then to 5, two steps, which
// gives 3; a precision of 1 or more gives 1.
int DecimalsForPrecision(float precision)
{
    // Written as a negation so that NaN ends here too, along with zero and negative values. Zero
    // would otherwise keep the loop below running for ever, as multiplying never raises it to 1.
    if (!(precision > 0.0f))
        return 0;
    int decimals = 1;
    for (; precision < 1.0f; precision *= 10.0f)
        ++decimals;
    return decimals;
}

misc::qvstring qvVerifierGUIController::GetIniFilePath() const
{
    // Nothing is attached, so there is no file to sit beside; the caller gets an empty path.
    if (m_attachName.IsEmpty())
        return {};
    misc::qvFileName file(m_attachName);
    // The settings lie next to the attached file under the same name: "part.abc" leads to
    // "part.ini" in the same folder.
    file.SetExtension(L"ini");
    return file.GetFullPath();
}

misc::qvstring qvVerifierGUIController::GetIniSection() const
{
    const misc::qvstring section = L"verifier";
    // Instances that share a file are kept apart by section: "verifier" for the first one,
    // "verifier2" for instance 2.
    return IsFirstInstance() ? section : section + misc::ToString(m_instanceIndex);
}

// Each overload supplies one more piece, first the path, then the section, then the parameter
// object, and the last one does the work.
void qvVerifierGUIController::LoadParams()
{
    LoadParams(GetIniFilePath());
}

void qvVerifierGUIController::LoadParams(const misc::qvstring& iniPath)
{
    LoadParams(iniPath, GetIniSection());
}

void qvVerifierGUIController::LoadParams(const misc::qvstring& iniPath, const misc::qvstring& section)
{
    LoadParams(qvQuorvexVerificationParams(iniPath, section, misc::FileExists(iniPath), false));
}

void qvVerifierGUIController::LoadParams(const qvQuorvexVerificationParams& params)
{
    // Asked before anything is changed, since it may call the host: if that fails, the old
    // settings stay whole and m_paramsLoaded keeps its value.
    const int stored = GetStoredUnits(params);
    // Stays false until the panels and m_settings have all been replaced. An exception in between
    // leaves it so, and SaveParams then refuses to write the mixture.
    m_paramsLoaded = false;
    GetOptionsBar().LoadFromParams(params);
    GetMeasureBar().LoadFromParams(params);
    GetColorizationBar().LoadFromParams(params);

    // A resolution that the verifier cannot take is none: the default is proposed.
    const double stlResolution = params.GetSTLResolutionForManualSave();
    // A stlResolution of 0 means that none is chosen; SaveStockWithDialog then proposes the
    // default.
    m_settings = {.stlResolution = IsUsableResolution(stlResolution) ? stlResolution : 0,
                  .gougesAfterFF3X = params.GetEnableGetGougesAfterFFin3X(),
                  .gougesAfterFF5X = params.GetEnableGetGougesAfterFFin5X(),
                  .gougesAfterFF32X = params.GetEnableGetGougesAfterFFin32X(),
                  .indicateInvalidGougeList = params.GetIndicateInvalidGougeList(),
                  .autoQualityDraw = params.IsAutoQualityDrawEnabled(),
                  .fluteTolerance = FiniteOrUnset(params.GetFluteTolerance()),
                  .shaftTolerance = FiniteOrUnset(params.GetShaftTolerance()),
                  .arborTolerance = FiniteOrUnset(params.GetArborTolerance()),
                  .holderTolerance = FiniteOrUnset(params.GetHolderTolerance()),
                  .rapidTolerance = FiniteOrUnset(params.GetRapidTolerance())};
    // Set directly, without scaling, because the values just loaded are already in these units.
    // SetDisplayUnits below then converts from them: with a factor of 0.5, a tolerance of 0.02
    // becomes 0.01. Assigning the shown units here would make that call return early and leave the
    // lengths unconverted.
    m_displayUnits = stored;
    m_paramsLoaded = true;
    // The file's lengths are in the units stored with them; the host takes them in the units that it shows.
    SetDisplayUnits(GetShownUnits(m_displayUnits));
}

// Units that are missing or unknown in the file are taken to be those the host shows, or the
// current ones if the host gives none that are known.
int qvVerifierGUIController::GetStoredUnits(const qvQuorvexVerificationParams& params) const
{
    const int stored = params.GetDisplayUnitSystem();
    return measures::IsKnownUnits(stored) ? stored : GetShownUnits(m_displayUnits);
}

// The quiet form: without a verifier or a complete load it returns and leaves the file alone,
// whereas the overload with a path throws after an incomplete load.
void qvVerifierGUIController::SaveParams()
{
    // After an attach or a load that has failed, the panels hold defaults, another job's settings or half of these.
    if (m_verifier && m_paramsLoaded)
        SaveParams(GetIniFilePath(), false);
}

void qvVerifierGUIController::SaveParams(const misc::qvstring& iniPath, bool restoreProgramSpecificParams)
{
    // Half of a load, written to the host's file, would pass there for the whole.
    if (!m_paramsLoaded)
        throw misc::qvException(0, L"The verifier GUI's settings were loaded only in part, so they are not saved.");
    SaveParams(iniPath, GetIniSection(), restoreProgramSpecificParams);
}

void qvVerifierGUIController::SaveParams(const misc::qvstring& iniPath, const misc::qvstring& section,
                                         bool restoreProgramSpecificParams)
{
    // A nonzero keepEntries in the section protects it: nothing is written, and the caller is not
    // told.
    if (misc::ReadIniInt(section, L"keepEntries", 0, iniPath) != 0)
        return;
    qvQuorvexVerificationParams params(iniPath, section, true, false);
    // The flag is only ever switched on here; false leaves it as params has it.
    if (restoreProgramSpecificParams)
        params.SetRestoreProgramSpecificParams(true);
    GetOptionsBar().SaveToParams(params);
    GetMeasureBar().SaveToParams(params);
    GetColorizationBar().SaveToParams(params);

    params.SetSTLResolutionForManualSave(m_settings.stlResolution);
    params.SetEnableGetGougesAfterFFin3X(m_settings.gougesAfterFF3X);
    params.SetEnableGetGougesAfterFFin5X(m_settings.gougesAfterFF5X);
    params.SetEnableGetGougesAfterFFin32X(m_settings.gougesAfterFF32X);
    params.SetIndicateInvalidGougeList(m_settings.indicateInvalidGougeList);
    params.SetFluteTolerance(m_settings.fluteTolerance);
    params.SetShaftTolerance(m_settings.shaftTolerance);
    params.SetArborTolerance(m_settings.arborTolerance);
    params.SetHolderTolerance(m_settings.holderTolerance);
    params.SetRapidTolerance(m_settings.rapidTolerance);
    // Has to go with the lengths above, which are in these units. LoadParams relies on the pair to
    // convert them when the host shows other units.
    params.SetDisplayUnitSystem(m_displayUnits);
    params.WriteToIni();
}

// The order matters: the settings must be loaded before the calls near the end, which pass
// m_settings on to the view and the verifier.
void qvVerifierGUIController::OnVerifierReady()
{
    const qvQuorvexVerifier& verifier = RequireVerifier();
    EnableUI(true, true);
    m_verifierReady = true;
    GetColorizationEditView().RebuildGrid();
    LoadParams();
    // Needed although LoadParams may already have set the decimals through SetDisplayUnits, since
    // that returns early when the units do not change.
    m_valueDecimals = DecimalsForPrecision(verifier.GetPrecision());
    // Built again because the settings and the number of decimals may have changed since the call
    // above.
    GetColorizationEditView().RebuildGrid();

    GetOptionsBar().OnVerifierReady();
    GetMeasureBar().OnVerifierReady();
    GetColorizationBar().OnVerifierReady();

    ApplyGougesAfterFF();
    GetLabels().AddLabelAppearances();
    ApplyTolerances();
    if (m_settings.autoQualityDraw && GetHostFacade())
        RunProcess(m_autoQualityDraw);
}

// Hands the view just the one setting that belongs to its current kind of machine: on a five-axis
// machine gougesAfterFF5X counts and the other two are ignored. A kind that is not in the table
// leaves the view as it is.
void qvVerifierGUIController::ApplyGougesAfterFF()
{
    const std::pair<MachineKind, bool> settings[] = {{MachineKind::ThreeAxis, m_settings.gougesAfterFF3X},
                                                     {MachineKind::FiveAxis, m_settings.gougesAfterFF5X},
                                                     {MachineKind::ThreePlusTwoAxis, m_settings.gougesAfterFF32X}};
    qvQuorvexView& view = RequireView();
    const MachineKind current = view.GetMachineKind();
    for (const auto& [kind, on] : settings)
    {
        if (kind == current)
        {
            view.SetGougesAfterFF(on);
            view.ApplyGougesAfterFF(on);
        }
    }
}

// Must run exactly once for each change of m_displayUnits, or the stored lengths and their units
// drift apart.
void qvVerifierGUIController::Settings::ScaleLengths(double factor)
{
    // One that the verifier could not take in these units would be proposed, and then refused as typed.
    stlResolution = ScaleResolution(stlResolution, factor);
    // Pointers, so that the loop changes the members themselves and not copies.
    for (float* tolerance : {&fluteTolerance, &shaftTolerance, &arborTolerance, &holderTolerance, &rapidTolerance})
    {
        // One that would overflow has no sense, and is left to the verifier.
        if (*tolerance != kUnsetTolerance)
            *tolerance = measures::ScaleLength(*tolerance, factor).value_or(kUnsetTolerance);
    }
}

// A tolerance that is unset causes no call, so the verifier keeps its own value for it.
void qvVerifierGUIController::ApplyTolerances()
{
    const std::pair<void (qvQuorvexVerifier::*)(float), float> tolerances[] = {
        {&qvQuorvexVerifier::SetFluteTolerance, m_settings.fluteTolerance},
        {&qvQuorvexVerifier::SetShaftTolerance, m_settings.shaftTolerance},
        {&qvQuorvexVerifier::SetArborTolerance, m_settings.arborTolerance},
        {&qvQuorvexVerifier::SetHolderTolerance, m_settings.holderTolerance},
        {&qvQuorvexVerifier::SetRapidTolerance, m_settings.rapidTolerance}};
    for (const auto& [set, tolerance] : tolerances)
    {
        // The verifier is required only once there is a value to set; with all five unset this
        // passes without one.
        if (tolerance != kUnsetTolerance)
            (RequireVerifier().*set)(tolerance);
    }
}
