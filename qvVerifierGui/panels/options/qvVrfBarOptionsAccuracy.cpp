// The trackbar and the hidden precision controls, and how each follows the other.
#include "qvVerifierGui/panels/options/qvVrfBarOptions.h"

#include "platform/host_api/qvQuorvexVerifier.h"
#include "platform/host_api/qvQuorvexView.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/panels/options/StockBox.h"
#include "qvVerifierGui/resources/ResourceIds.h"

void qvVrfBarOptions::OnHScroll(UINT, HWND control)
{
    if (control != Trackbar().Handle())
        return;
    m_accuracyPos = Trackbar().GetPos();
    ApplyAccuracyPos();
    NotifySettingsChanged();
}

void qvVrfBarOptions::OnPrecisionSpin(NMUPDOWN& step)
{
    // The notice arrives before the spin moves: iPos is where it stands and iDelta the step, so 5
    // and 1 give position 6. Only the field is updated, because the spin has yet to take the step
    // itself.
    m_precision = PrecisionFromSpinPos(step.iPos + step.iDelta);
    MembersToControls();
    NotifySettingsChanged();
}

void qvVrfBarOptions::CommitPrecisionEdit()
{
    if (!GetController())
        return;
    // Kept for comparison, so that leaving the field without a change does not notify the host. A
    // text that the exchange refuses is replaced by the member's value, also without a notice.
    const float previous = m_precision;
    if (!ControlsToMembers())
        MembersToControls();
    else if (m_precision != previous)
    {
        m_spin.SetPos(SpinPosFromPrecision(m_precision));
        NotifySettingsChanged();
    }
}

void qvVrfBarOptions::OnAccuracyRadio()
{
    // m_precisionMode still holds the mode from before the click, so clicking the button that is
    // already chosen does nothing.
    if (m_precisionMode)
        OnModeChanged();
}

void qvVrfBarOptions::OnPrecisionRadio()
{
    if (!m_precisionMode)
        OnModeChanged();
}

void qvVrfBarOptions::OnModeChanged()
{
    ReadControls();
    UpdateModeControls();
    if (m_precisionMode)
    {
        ApplyAccuracyPos();
        return;
    }
    // This call may also change m_precision to the value that belongs to the position, so
    // ShowPrecision has to come after it.
    m_accuracyPos = AccuracyPosFromPrecision(m_precision);
    Trackbar().SetPos(m_accuracyPos);
    ShowPrecision();
}

void qvVrfBarOptions::CheckModeRadio(bool precisionMode)
{
    // This does not touch m_precisionMode. UpdateModeControls has to follow to take the mode from
    // the buttons.
    CheckDlgButton(IDC_ACCURACY_MODE, !precisionMode);
    CheckDlgButton(IDC_PRECISION_MODE, precisionMode);
}

void qvVrfBarOptions::UpdateModeControls()
{
    m_precisionMode = IsDlgButtonChecked(IDC_PRECISION_MODE);
    for (const int id : {IDC_PRECISION, IDC_PRECISION_SPIN})
        GetDlgItem(id).EnableWindow(m_precisionMode);
    for (const int id : {IDC_ACCURACY_SLIDER, IDC_ACCURACY_LOW, IDC_ACCURACY_MEDIUM, IDC_ACCURACY_HIGH})
        GetDlgItem(id).EnableWindow(!m_precisionMode);
    Invalidate();
}

int qvVrfBarOptions::AccuracyPosFromPrecision(float& precision) const
{
    const AccuracyLevel level = FindAccuracyLevel(m_scale, precision);
    precision = level.precision;
    return level.position;
}

void qvVrfBarOptions::ApplyAccuracyPos()
{
    Trackbar().SetPos(m_accuracyPos);
    m_precision = PrecisionFromAccuracyPos(m_scale, m_accuracyPos);
    ShowPrecision();
}

void qvVrfBarOptions::ShowPrecision()
{
    MembersToControls();
    m_spin.SetPos(SpinPosFromPrecision(m_precision));
}

void qvVrfBarOptions::SyncAccuracyAndPrecision()
{
    // The button is read instead of m_precisionMode, which SyncFromView brings up to date only
    // afterwards. In precision mode the precision keeps its exact value and just the position
    // follows.
    if (IsDlgButtonChecked(IDC_PRECISION_MODE))
        m_accuracyPos = FindAccuracyLevel(m_scale, m_precision).position;
    else
        m_precision = PrecisionFromAccuracyPos(m_scale, m_accuracyPos);
    Trackbar().SetPos(m_accuracyPos);
    MembersToControls();
}

void qvVrfBarOptions::UpdateStockExtent()
{
    m_scale.stockExtent = StockExtent(ReadStockBox(Controller().RequireView()), m_representation);
}

void qvVrfBarOptions::SelectAccuracySizes()
{
    // A representation other than these two leaves the scale's sizes as they are.
    if (m_representation == MachineKind::ThreeAxis)
        m_scale.sizes = m_sizes3;
    else if (m_representation == MachineKind::ThreePlusTwoAxis)
    {
        const bool threeAxisJob =
            m_autoModel && Controller().RequireView().GetAutoMachineKind() == MachineKind::ThreeAxis;
        m_scale.sizes = threeAxisJob ? m_sizes3 : m_sizes32;
    }
}

void qvVrfBarOptions::SendPrecision()
{
    if (!IsPrecisionInRange(m_precision))
        return;
    qvQuorvexVerifier& verifier = Controller().RequireVerifier();
    try
    {
        verifier.SetPrecision(m_precision);
        // Reached only if SetPrecision did not throw, so m_inForce holds nothing but accepted
        // pairs. If position 40 was accepted and 60 is then refused, the code below puts 40 and
        // its precision back.
        m_inForce = AccuracyLevel{m_accuracyPos, m_precision};
        return;
    }
    catch (...)
    {
        ::OutputDebugStringA(FormatCString("BRAKONGUI: Precision too high %g\n", m_precision).c_str());
    }
    // The bar shows, and will store, the precision that the verifier still works with.
    if (m_inForce)
    {
        m_accuracyPos = m_inForce->position;
        m_precision = m_inForce->precision;
        Trackbar().SetPos(m_accuracyPos);
        ShowPrecision();
    }
}
