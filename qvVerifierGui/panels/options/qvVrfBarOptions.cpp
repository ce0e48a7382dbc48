// The bar's window, its exchange with the host, the data model and the tool parts.
#include "qvVerifierGui/panels/options/qvVrfBarOptions.h"

#include "platform/host_api/qvIKeltGuiService.h"
#include "platform/host_api/qvIKeltToolbar.h"
#include "platform/host_api/qvIKeltTooltip.h"
#include "platform/host_api/qvQuorvexFacade.h"
#include "platform/host_api/qvQuorvexView.h"
#include "qvVerifierGui/core/CommandTable.h"
#include "qvVerifierGui/core/ErrorReports.h"
#include "qvVerifierGui/core/HostModuleState.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/panels/options/ControlText.h"
#include "qvVerifierGui/resources/ResourceIds.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace
{

using Params = qvQuorvexVerificationParams;

constexpr float kInitialStockExtent = 100;
constexpr int kPositionsPerTick = 10;

constexpr ControlText kControlTexts[] = {
    {IDC_ACCURACY_MODE, kTextAccuracy},
    {IDC_ACCURACY_LOW, kTextAccuracyLow},
    {IDC_ACCURACY_MEDIUM, kTextAccuracyMedium},
    {IDC_ACCURACY_HIGH, kTextAccuracyHigh},
    {IDC_PRECISION_MODE, kTextPrecision},
    {IDC_DATA_MODEL_GROUP, kTextDataModel},
    {IDC_CHECK_GROUP, kTextCheck},
    {IDC_FLUTE_LABEL, kTextFlute},
    {IDC_SHAFT_LABEL, kTextShaft},
    {IDC_ARBOR_LABEL, kTextArbor},
    {IDC_HOLDER_LABEL, kTextHolder},
    {IDC_ACCURACY_GROUP, kTextAccuracy},
};

// An entry of the data-model list. Without a representation the host chooses.
struct DataModelChoice
{
    TextId text;
    std::optional<MachineKind> representation;
};

// A position in this array is also an entry number in the combo box: ShowTexts adds the texts in
// this order, OnDataModelChange uses the selected number as an index, and ShowDataModel turns a
// found position back into an entry. Entry 2 shows the five-axis text and gives ThreePlusTwoAxis.
constexpr DataModelChoice kDataModels[] = {
    {kTextDataModelAutomatic, std::nullopt},
    {kTextDataModelThreeAxis, MachineKind::ThreeAxis},
    {kTextDataModelFiveAxis, MachineKind::ThreePlusTwoAxis},
};

} // namespace

const CRuntimeClass qvVrfBarOptions::kRuntimeClass{"qvVrfBarOptions", &CDialog::kRuntimeClass};

// m_scale starts with the general default sizes. The two other sets only wait here: LoadAccuracy
// replaces them with the stored ones, and SelectAccuracySizes copies one of them into the scale.
qvVrfBarOptions::qvVrfBarOptions()
    : m_scale{kInitialStockExtent,
              {Params::GetDefaultAccuracySizeMin(), Params::GetDefaultAccuracySizeMed(),
               Params::GetDefaultAccuracySizeMax()}},
      m_sizes3{Params::GetDefaultAccuracySizeMin3(), Params::GetDefaultAccuracySizeMed3(),
               Params::GetDefaultAccuracySizeMax3()},
      m_sizes32{Params::GetDefaultAccuracySizeMin32(), Params::GetDefaultAccuracySizeMed32(),
                Params::GetDefaultAccuracySizeMax32()}
{
}

const MessageMap& qvVrfBarOptions::GetMessageMap() const
{
    using Bar = qvVrfBarOptions;
    // clang-format off
    static const auto map = MessageMap::Of<Bar>(qvVrfBar::GetMessageMap(),
        on::Control(EN_KILLFOCUS, IDC_PRECISION, &Bar::OnPrecisionKillFocus),
        on::Notify(UDN_DELTAPOS, IDC_PRECISION_SPIN, &Bar::OnPrecisionSpin),
        on::Command(ID_SAVE_STOCK, &Bar::OnSaveStock),
        on::Update(ID_SAVE_STOCK, &Bar::OnUpdateSaveStock),
        on::Command(ID_PARAMETERS, &Bar::OnParameters),
        on::Update(ID_PARAMETERS, &Bar::OnUpdateParameters),
        on::Command(IDC_ACCURACY_MODE, &Bar::OnAccuracyRadio),
        on::Command(IDC_PRECISION_MODE, &Bar::OnPrecisionRadio),
        on::Scroll(WM_HSCROLL, &Bar::OnHScroll),
        on::Message(WM_DESTROY, &Bar::OnDestroy),
        on::Control(CBN_SELCHANGE, IDC_DATA_MODEL, &Bar::OnDataModelChange),
        on::Control(CBN_SELCHANGE, IDC_FLUTE, &Bar::OnFluteChange),
        on::Control(CBN_SELCHANGE, IDC_SHAFT, &Bar::OnShaftChange),
        on::Control(CBN_SELCHANGE, IDC_ARBOR, &Bar::OnArborChange),
        on::Control(CBN_SELCHANGE, IDC_HOLDER, &Bar::OnHolderChange));
    // clang-format on
    return map;
}

void qvVrfBarOptions::Create(int)
{
    CreateInPane(IDD_OPTIONS_BAR);
}

void qvVrfBarOptions::DoDataExchange(DataExchange& exchange)
{
    // The limits make the exchange fail for a typed value outside them. CommitPrecisionEdit relies
    // on that to put the member's value back in the field.
    exchange.Float(IDC_PRECISION, m_precision, kMinPrecision, kMaxPrecision);
    exchange.Control(IDC_PRECISION_SPIN, m_spin);
    // The trackbar exists only from OnInitDialog until OnDestroy, and an exchange outside that
    // time must not touch it.
    if (m_trackbar)
        exchange.Control(IDC_ACCURACY_SLIDER, *m_trackbar);
}

bool qvVrfBarOptions::OnInitDialog()
{
    qvIKeltGuiService& guiService = Controller().GetGuiService();
    {
        // The first data exchange attaches it.
        const ScopedHostModuleState hostState;
        m_trackbar = guiService.CreateTrackbar();
    }
    qvVrfBar::OnInitDialog();

    m_spin.SetRange(kFirstSpinPos, kLastSpinPos);
    m_spin.SetPos(kFirstSpinPos);
    m_accuracyPos = Params::GetDEFAccuracyMiddlePos();
    Trackbar().SetRange(Params::GetDEFAccuracyMinPos(), Params::GetDEFAccuracyMaxPos());
    Trackbar().SetPos(m_accuracyPos);
    Trackbar().SetTicFreq(kPositionsPerTick);

    m_toolTip = guiService.CreateTooltip(this);
    m_toolbar = guiService.CreateToolbar(this, IDR_OPTIONS_TOOLBAR_16, IDR_OPTIONS_TOOLBAR_24, GetClientRect().right);
    Require(m_toolbar).SetCaptionProvider(CommandCaption, true);

    try
    {
        ShowTexts();
    }
    catch (...)
    {
        // The controls that were not reached keep the template's words.
    }
    Require(m_toolTip).AddTool(Trackbar().Handle(), kToolTipsSection);

    AttachToPane(true);
    RegisterLayout();
    return true;
}

// Meant to run once for a window: the lists are appended to, so a second call would double their
// entries.
void qvVrfBarOptions::ShowTexts()
{
    for (const ControlText& control : kControlTexts)
        control.ShowIn(*this);
    for (const DataModelChoice& choice : kDataModels)
        AddComboText(IDC_DATA_MODEL, choice.text);
    // OnToolPartChange passes the selected entry number to Choose, and EntryOf gives one back to
    // select, so the texts must go in the order of part.choices.
    for (const ToolPart& part : ToolParts())
    {
        for (const ToolPartChoice& choice : part.choices)
            AddComboText(part.listId, choice.text);
    }
}

void qvVrfBarOptions::AddComboText(int comboId, TextId text)
{
    ComboBoxRef(GetDlgItem(comboId)).AddString(GetGUIText(text).ToAnsi());
}

void qvVrfBarOptions::RegisterLayout()
{
    qvIKeltDockPane& pane = GetPane();
    pane.AddToLayout(m_toolbar->GetWindow(), qvKeltAnchor::Top);
    for (const int id : {IDC_DATA_MODEL, IDC_FLUTE, IDC_SHAFT, IDC_ARBOR, IDC_HOLDER, IDC_ACCURACY_GROUP,
                         IDC_DATA_MODEL_GROUP, IDC_CHECK_GROUP, IDC_ACCURACY_MEDIUM})
        pane.AddToLayout(GetDlgItem(id).Handle(), qvKeltAnchor::Top);
    pane.AddToLayout(GetDlgItem(IDC_ACCURACY_HIGH).Handle(), qvKeltAnchor::TopRight);
    pane.AddToLayout(Trackbar().Handle(), qvKeltAnchor::Top);
}

void qvVrfBarOptions::OnDestroy()
{
    // The controls are read before anything is torn down, since the exchange needs them and the
    // trackbar. This keeps a precision that was typed but not yet committed by leaving the field.
    ReadControls();
    qvVrfBar::OnDestroy();

    const ScopedHostModuleState hostState;
    qvIKeltGuiService& guiService = Controller().GetGuiService();
    // Each member is already null when its release call starts, so nothing that runs during the
    // release can reach the object through the bar.
    guiService.ReleaseToolbar(std::exchange(m_toolbar, nullptr));
    guiService.ReleaseTrackbar(std::exchange(m_trackbar, nullptr));
    guiService.ReleaseTooltip(std::exchange(m_toolTip, nullptr));
}

void qvVrfBarOptions::ReadControls()
{
    // A very small or large stock gives a precision that the exchange would refuse, though nobody has typed it.
    if (IsPrecisionInRange(m_precision))
        ControlsToMembers();
}

void qvVrfBarOptions::EnableUI(bool enable, bool updateToolbar)
{
    RunLoggedSteps(L"qvVrfBarOptions::EnableUI", [&](unsigned& step) {
        const ScopedHostModuleState hostState;
        step = 1;
        // Must be set before UpdateButtons, because the update handlers of both toolbar commands
        // read m_enabled.
        m_enabled = enable;
        step = 10;
        if (updateToolbar)
        {
            step = 20;
            Require(m_toolbar).UpdateButtons();
        }
        step = 30;
        EnableControls(enable);
    });
}

void qvVrfBarOptions::EnableControls(bool enable)
{
    // The data-model list has a lock of its own: it stays off while m_dataModelEnable is false,
    // even when the other controls are enabled.
    for (const int id : {IDC_PRECISION_MODE, IDC_PRECISION, IDC_ACCURACY_MODE, IDC_ACCURACY_SLIDER, IDC_ACCURACY_LOW,
                         IDC_ACCURACY_MEDIUM, IDC_ACCURACY_HIGH, IDC_PRECISION_SPIN, IDC_DATA_MODEL_GROUP,
                         IDC_DATA_MODEL, IDC_CHECK_GROUP, IDC_FLUTE, IDC_SHAFT, IDC_ARBOR, IDC_HOLDER})
        GetDlgItem(id).EnableWindow(enable && (id != IDC_DATA_MODEL || m_dataModelEnable));
    // The loop has just enabled the controls of both modes, and UpdateModeControls turns off those
    // of the mode not chosen. It must not run when disabling, as it would switch the chosen mode's
    // controls on again.
    if (enable)
        UpdateModeControls();
}

void qvVrfBarOptions::RefreshToolbarTexts()
{
    Require(m_toolbar).SetCaptionProvider(CommandCaption, false);
}

void qvVrfBarOptions::SyncFromView()
{
    m_representation = Controller().RequireView().GetMachineKind();
    // The verifier may be another one.
    m_inForce.reset();
    // Until RefreshFromHost measures the stock, precisions are worked out for an extent of 1.
    m_scale.stockExtent = 1;
    // The radio buttons are set first because SyncAccuracyAndPrecision reads them: with accuracy
    // chosen, the precision is worked out from the position and not the other way round.
    CheckModeRadio(false);
    SyncAccuracyAndPrecision();
    UpdateModeControls();
    // The bar's own choice of parts goes to the view before the masks are read back. In the other
    // order the view's masks would overwrite a choice loaded from the parameters.
    ApplyToolPartMasks();
    SyncToolPartsFromView();
    ShowDataModel();
}

void qvVrfBarOptions::RefreshFromHost()
{
    qvQuorvexView& view = Controller().RequireView();
    UpdateStockExtent();
    if (m_autoModel)
        m_representation = view.GetAutoMachineKind();
    // Each step feeds the next: the representation picks the sizes, the sizes and the stock extent
    // tie position and precision together, and only then is the precision sent.
    SelectAccuracySizes();
    SyncAccuracyAndPrecision();
    SendPrecision();
    view.SetMachineKind(m_representation);

    quorvex::qvIQuorvexVerification& verification = Controller().RequireHostFacade().GetVerificationService();
    const int instance = Controller().GetInstanceIndex();
    verification.SetShowForUncut(m_showForUncut, instance);
    verification.SetMaxGougesShown(m_maxGougesShown, instance);
    verification.SetMaxExcessesShown(m_maxExcessesShown, instance);

    ApplyToolPartMasks();
    SyncToolPartsFromView();
    m_toolChangeCounter = 0;
}

void qvVrfBarOptions::NotifySettingsChanged() const
{
    Controller().RequireView().OnSettingsChanged();
}

void qvVrfBarOptions::OnDataModelChange()
{
    const int entry = ComboBoxRef(GetDlgItem(IDC_DATA_MODEL)).GetCurSel();
    if (entry < 0 || entry >= std::ssize(kDataModels))
        return;

    const qvQuorvexView& view = Controller().RequireView();
    const std::optional<MachineKind> chosen = kDataModels[entry].representation;
    m_autoModel = !chosen;
    const MachineKind representation = chosen ? *chosen : view.GetAutoMachineKind();
    // The host is told only if the kind in use would change. Choosing the automatic entry while
    // the view already has the kind that the host would pick sets m_autoModel but sends no notice.
    // The view gets the new kind in RefreshFromHost.
    if (representation != view.GetMachineKind())
        NotifySettingsChanged();
    m_representation = representation;
}

void qvVrfBarOptions::ShowDataModel()
{
    // An empty representation equals no kind, so the automatic entry cannot match once a model has
    // been chosen by hand.
    const auto found = std::ranges::find_if(kDataModels, [this](const DataModelChoice& choice) {
        return m_autoModel ? !choice.representation : choice.representation == m_representation;
    });
    const int entry = found == std::end(kDataModels) ? -1 : static_cast<int>(found - kDataModels);
    ComboBoxRef(GetDlgItem(IDC_DATA_MODEL)).SetCurSel(entry);
}

void qvVrfBarOptions::OnToolPartChange(int bit)
{
    // The result is used without a test for a miss, so each bit passed in must belong to an entry
    // of ToolParts().
    const ToolPart& part = *std::ranges::find(ToolParts(), bit, &ToolPart::bit);
    m_toolParts.Choose(part, ComboBoxRef(GetDlgItem(part.listId)).GetCurSel());
    // Unlike the accuracy and the data model, the masks go to the view at once, and before the
    // notice, so that the host finds them in place.
    ApplyToolPartMasks();
    NotifySettingsChanged();
}

void qvVrfBarOptions::ApplyToolPartMasks() const
{
    qvQuorvexView& view = Controller().RequireView();
    view.SetCutMask(m_toolParts.cut);
    view.SetCheckMask(m_toolParts.check);
}

void qvVrfBarOptions::SyncToolPartsFromView()
{
    const qvQuorvexView& view = Controller().RequireView();
    m_toolParts.check = view.GetCheckMask() & kAllToolParts;
    // Bits outside kAllToolParts are dropped, and the flute counts as cutting in any case: a cut
    // mask of 0 from the view becomes kToolPartFlute alone. Only the bar's copy changes here.
    m_toolParts.cut = (view.GetCutMask() & kAllToolParts) | kToolPartFlute;
    for (const ToolPart& part : ToolParts())
        ComboBoxRef(GetDlgItem(part.listId)).SetCurSel(m_toolParts.EntryOf(part));
}
