/*
 * Runs the dialog for the section plane, for saving at tool changes and for the gouge and excess
 * settings. The values live in m_values: ReadFields brings them in from the controls, WriteFields
 * puts them back, and OnOK closes the dialog only once they have passed its checks. Moving the
 * slider computes a shift and, if the plane is on, shows it in the view at once. Warnings can set
 * off further slider messages, so m_previewHeld blocks the preview while fields are being checked.
 */
#include "qvVerifierGui/panels/options/qvVerifierAdvancedProperties.h"

#include "foundation/system/qvMeasurable.h"
#include "foundation/text/Conversions.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "platform/windowing/CFileDialog.h"
#include "platform/windowing/HandlerErrors.h"
#include "platform/windowing/MessageMap.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/core/Scopes.h"
#include "qvVerifierGui/core/StockFiles.h"
#include "qvVerifierGui/panels/options/ControlText.h"
#include "qvVerifierGui/resources/ResourceIds.h"

#include <limits>
#include <span>

namespace
{

constexpr unsigned short kShownDecimals = 6;
// Posted by OnSlide to this same dialog and handled by ReleaseSlider.
constexpr UINT kMsgReleaseSlider = WM_APP;

constexpr ControlText kSettingTexts[] = {
    {IDC_SECTION_GROUP, kTextSectionPlane},
    {IDC_SECTION_ENABLE, kTextSectionEnable},
    {IDC_SECTION_NORMAL_LABEL, kTextSectionNormal},
    {IDC_SECTION_SHIFT_LABEL, kTextSectionShift},
    {IDC_SAVE_RESULTS_GROUP, kTextSaveResults},
    {IDC_SAVE_AT_TOOL_CHANGE, kTextSaveAtToolChange},
    {IDC_GOUGE_EXCESS_GROUP, kTextGougeExcessSettings},
    {IDC_TARGET_OFFSET_LABEL, kTextTargetOffset},
    {IDC_THRESHOLD_LABEL, kTextThreshold},
    {IDC_SHOW_FOR_UNCUT, kTextShowForUncut},
};

constexpr ControlText kButtonTexts[] = {
    {IDC_TOOL_CHANGE_CUSTOM_RESOLUTION, kTextCustomResolution},
    {IDC_DEFAULT, kTextDefault},
    {IDOK, kTextOk},
    {IDCANCEL, kTextCancel},
};

} // namespace

const CRuntimeClass qvVerifierAdvancedProperties::kRuntimeClass{"qvVerifierAdvancedProperties",
                                                                &CDialog::kRuntimeClass};

qvVerifierAdvancedProperties::qvVerifierAdvancedProperties(WindowRef parent)
    : CDialog(IDD_PARAMETERS, parent), m_shownOffset(IDC_TARGET_OFFSET), m_shownThreshold(IDC_THRESHOLD),
      m_shownResolution(IDC_TOOL_CHANGE_RESOLUTION)
{
}

const MessageMap& qvVerifierAdvancedProperties::GetMessageMap() const
{
    using Dialog = qvVerifierAdvancedProperties;
    // clang-format off
    static const auto map = MessageMap::Of<Dialog>(CDialog::GetMessageMap(),
        on::Scroll(WM_HSCROLL, &Dialog::OnHScroll),
        on::Message(kMsgReleaseSlider, &Dialog::ReleaseSlider),
        on::Command(IDC_TOOL_CHANGE_BROWSE, &Dialog::OnBrowse),
        on::Command(IDC_DEFAULT, &Dialog::OnDefault),
        on::Command(IDC_TOOL_CHANGE_CUSTOM_RESOLUTION, &Dialog::UpdateResolutionField),
        on::Command(IDC_SAVE_AT_TOOL_CHANGE, &Dialog::UpdateSaveControls),
        on::Control(EN_KILLFOCUS, IDC_TOOL_CHANGE_PATH, &Dialog::UpdateCustomResolutionBox),
        on::Control(EN_UPDATE, IDC_TOOL_CHANGE_PATH, &Dialog::UpdateCustomResolutionBox));
    // clang-format on
    return map;
}

// The resolution is not among these: it is read only when its box is ticked.
void qvVerifierAdvancedProperties::DoDataExchange(DataExchange& exchange)
{
    // The same list serves both directions: ControlsToMembers reads through it and
    // MembersToControls writes through it.
    exchange.Float(IDC_SECTION_NORMAL_X, m_values.normal.x);
    exchange.Float(IDC_SECTION_NORMAL_Y, m_values.normal.y);
    exchange.Float(IDC_SECTION_NORMAL_Z, m_values.normal.z);
    exchange.Float(IDC_SECTION_SHIFT, m_values.shift);
    exchange.Check(IDC_SECTION_ENABLE, m_values.sectionPlaneOn);
    exchange.Control(IDC_SECTION_SLIDER, m_slider);
    // The host converts both at a change of units, where one that the other units cannot hold would turn infinite. A
    // negative threshold has a warning of its own.
    const float longest = measures::GetLongestLength(m_controller ? m_controller->GetDisplayUnitSystem() : 0);
    exchange.Float(IDC_TARGET_OFFSET, m_values.offset, -longest, longest);
    exchange.Float(IDC_THRESHOLD, m_values.threshold, std::numeric_limits<float>::lowest(), longest);
    exchange.Check(IDC_SHOW_FOR_UNCUT, m_values.showForUncut);
    exchange.Check(IDC_SAVE_AT_TOOL_CHANGE, m_values.saveAtToolChange);
    exchange.Text(IDC_TOOL_CHANGE_PATH, m_values.path);
}

bool qvVerifierAdvancedProperties::ReadFields()
{
    if (!ControlsToMembers())
        return false;
    // The offset and threshold are shown with limited decimals, so reading their text back would
    // shorten a value the user never edited. An untouched field therefore gives back the number it
    // was shown with.
    const auto keepUntouched = [this](NumberField& field, float& value) {
        if (field.IsUntouched(*this))
            value = static_cast<float>(field.GetNumber());
    };
    keepUntouched(m_shownOffset, m_values.offset);
    keepUntouched(m_shownThreshold, m_values.threshold);
    return true;
}

// The exchange writes a number in full.
void qvVerifierAdvancedProperties::WriteFields()
{
    MembersToControls();
    // Puts the short texts back over the full numbers just written. The resolution needs no such
    // step, since the exchange leaves it alone.
    m_shownOffset.ShowAgain(*this);
    m_shownThreshold.ShowAgain(*this);
}

bool qvVerifierAdvancedProperties::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Has to come before ShowTexts, which shows the resolution.
    if (m_values.resolution <= 0)
        m_values.resolution = m_defaults.resolution;

    TextId reached = kTextParameters;
    // A missing text costs a warning but does not keep the dialog from opening.
    try
    {
        ShowTexts(reached);
        UpdateSaveControls();
    }
    catch (...)
    {
        ShowWarning(FormatCString("Can't load resource file entries for section  %s  at position  %u",
                                  misc::qvstring(reached.section).GetAnsiCStr(), reached.number));
    }
    return true;
}

void qvVerifierAdvancedProperties::ShowTexts(TextId& reached)
{
    const auto show = [&](std::span<const ControlText> controls) {
        for (const ControlText& control : controls)
        {
            // Noted before the text is fetched, so that when ShowIn throws, the warning in
            // OnInitDialog names the text that failed.
            reached = control.text;
            control.ShowIn(*this);
        }
    };
    // The caller has already set reached to this text, so a failure here is reported correctly
    // too.
    SetWindowText(GetGUIText(kTextParameters).ToAnsi());
    show(kSettingTexts);
    ShowOffsetThresholdAndResolution();
    show(kButtonTexts);
}

void qvVerifierAdvancedProperties::ShowNumber(int id, double value) const
{
    SetDlgItemText(id, misc::ToString(value, kShownDecimals).ToAnsi());
}

void qvVerifierAdvancedProperties::ShowNumber(NumberField& field, double value)
{
    field.Show(*this, value, misc::ToString(value, kShownDecimals).ToAnsi());
}

void qvVerifierAdvancedProperties::ShowOffsetThresholdAndResolution()
{
    ShowNumber(m_shownOffset, m_values.offset);
    ShowNumber(m_shownThreshold, m_values.threshold);
    ShowNumber(m_shownResolution, m_values.resolution);
}

// Resets the numbers in both the members and the fields, but the two check boxes only on screen;
// their members follow at the next ReadFields. The settings for saving at a tool change keep their
// state, apart from the resolution.
void qvVerifierAdvancedProperties::OnDefault()
{
    m_values.offset = m_defaults.offset;
    m_values.threshold = m_defaults.threshold;
    m_values.resolution = m_defaults.resolution;
    ShowOffsetThresholdAndResolution();

    m_values.normal = kDefaultSectionNormal;
    m_values.shift = kDefaultSectionShift;
    ShowNumber(IDC_SECTION_NORMAL_X, m_values.normal.x);
    ShowNumber(IDC_SECTION_NORMAL_Y, m_values.normal.y);
    ShowNumber(IDC_SECTION_NORMAL_Z, m_values.normal.z);
    ShowNumber(IDC_SECTION_SHIFT, m_values.shift);

    CheckDlgButton(IDC_SHOW_FOR_UNCUT, true);
    CheckDlgButton(IDC_SECTION_ENABLE, false);
}

void qvVerifierAdvancedProperties::OnOK()
{
    // Until OK has taken them, the fields are no plane to show.
    const ScopedValue held(m_previewHeld, true);
    if (!ReadFields())
        return;
    // An untouched field keeps the full value in m_values, because its text may have fewer digits.
    if (IsDlgButtonChecked(IDC_TOOL_CHANGE_CUSTOM_RESOLUTION) && !m_shownResolution.IsUntouched(*this))
        m_values.resolution =
            ReadTypedResolution(GetDlgItem(IDC_TOOL_CHANGE_RESOLUTION).GetWideText(), m_defaults.resolution);
    if (!CheckNormal())
        return;
    // The exchange lets negative numbers through so that they get this message. The dialog stays
    // open, as it does after every other refusal here.
    if (m_values.threshold < 0)
    {
        ShowWarning(L"Please use values equal or greater than zero as Relative Threshold for Gouge&Excess Report");
        return;
    }
    EndDialog(IDOK);
}

// The controls form a chain: the save box enables the path, an enabled STL path enables the custom
// resolution box, and that box, when ticked, enables the resolution field. Each step reads the
// enabled state set by the one before, so a change has to be carried from its own link down to the
// end.
void qvVerifierAdvancedProperties::UpdateSaveControls()
{
    const bool saving = IsDlgButtonChecked(IDC_SAVE_AT_TOOL_CHANGE);
    for (const int id : {IDC_TOOL_CHANGE_PATH, IDC_TOOL_CHANGE_BROWSE})
        GetDlgItem(id).EnableWindow(saving);
    UpdateCustomResolutionBox();
}

void qvVerifierAdvancedProperties::UpdateCustomResolutionBox()
{
    const WindowRef path = GetDlgItem(IDC_TOOL_CHANGE_PATH);
    const bool savingStl = path.IsWindowEnabled() && IsStlPath(TrimPath(path.GetWideText()));
    GetDlgItem(IDC_TOOL_CHANGE_CUSTOM_RESOLUTION).EnableWindow(savingStl);
    UpdateResolutionField();
}

void qvVerifierAdvancedProperties::UpdateResolutionField()
{
    // The tick alone is not enough, since a disabled box keeps its tick.
    const bool custom = GetDlgItem(IDC_TOOL_CHANGE_CUSTOM_RESOLUTION).IsWindowEnabled() &&
                        IsDlgButtonChecked(IDC_TOOL_CHANGE_CUSTOM_RESOLUTION);
    GetDlgItem(IDC_TOOL_CHANGE_RESOLUTION).EnableWindow(custom);
}

void qvVerifierAdvancedProperties::OnBrowse()
{
    const qvResourceHandleGuard resources;
    CFileDialog dialog(false, kDefaultStockExtension, kDefaultStockName, OFN_OVERWRITEPROMPT, BuildFileDialogFilter());
    if (dialog.DoModal() != IDOK)
        return;

    // Goes into the control first, so that ReadFields picks it up with the other fields.
    GetDlgItem(IDC_TOOL_CHANGE_PATH).SetWideText(CompletedStockPath(dialog.GetPathName(), dialog.GetFileExt()));
    // After a refused field, writing the members back would undo what the user has entered behind it.
    if (ReadFields())
        WriteFields();
    // Needed even after a refused field, because the new path may have changed to or from STL.
    UpdateCustomResolutionBox();
}

void qvVerifierAdvancedProperties::OnHScroll(UINT, HWND control)
{
    // While a check or its warning is running, slider messages get just the default handling, so
    // no second preview starts inside the first.
    if (control == m_slider.Handle() && !m_previewHeld)
        OnSlide();
    else
        Default();
}

void qvVerifierAdvancedProperties::OnSlide()
{
    // A warning takes the mouse from the slider, which then reports once more and may never see the button come up.
    const ScopedValue held(m_previewHeld, true);
    if (!ReadFields() || !CheckNormal())
    {
        // Posted, not sent, so that it runs after this scroll message has been dealt with.
        PostMessage(kMsgReleaseSlider);
        return;
    }

    // The slider's position is taken as a percentage of the way through the box, and the shift
    // typed before is overwritten.
    m_values.shift = ShiftAtPercent(m_stockBox, m_values.normal, m_slider.GetPos());
    WriteFields();
    // With the plane off, the new shift appears in its field but the view stays as it is.
    if (m_values.sectionPlaneOn && m_controller)
    {
        m_controller->RequireVerifier().SetSectionPlane(m_values.normal, m_values.shift, true);
        m_controller->RedrawView();
    }
    Default();
}

// This has to wait for its turn: after a click beside the thumb, the slider takes the mouse only once it has reported.
void qvVerifierAdvancedProperties::ReleaseSlider()
{
    // The button message below can make the slider report again, which would otherwise lead back
    // into OnSlide and repeat the warning.
    const ScopedValue held(m_previewHeld, true);
    m_slider.SendMessage(WM_LBUTTONUP);
    // If the button came up during the warning, the slider believes that it has let go already.
    if (::GetCapture() == m_slider.Handle())
        CallWindows(::ReleaseCapture);
}

bool qvVerifierAdvancedProperties::CheckNormal()
{
    // Kept in a variable because the normal is replaced before the message is chosen. The other
    // refusal concerns size: a normal of length 1e38 with a box reaching to 1000 needs a shift
    // near 1e41, beyond the largest float of about 3.4e38.
    const bool zero = m_values.normal == cadcam::qvTPoint3d<float>{};
    // A normal so long that the plane's shift overflows would put the whole stock on one side of the plane.
    if (!zero && HasFiniteShifts(m_stockBox, m_values.normal))
        return true;
    // The default is in the fields before the warning appears, so the user sees what took the
    // place of the refused normal. The shift is left as it was.
    m_values.normal = kDefaultSectionNormal;
    WriteFields();
    ShowWarning(zero ? L"Please do not use a zero length vector." : L"Please use a shorter normal vector.");
    return false;
}
