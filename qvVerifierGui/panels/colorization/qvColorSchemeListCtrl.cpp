// The colour list's columns and entries.
#include "qvVerifierGui/panels/colorization/qvColorSchemeListCtrl.h"

#include "platform/host_api/qvQuorvexColorScheme.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "platform/windowing/Feedback.h"
#include "platform/windowing/MessageMap.h"
#include "qvVerifierGui/core/ErrorReports.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/panels/colorization/JobRows.h"
#include "qvVerifierGui/panels/colorization/SchemeBuilders.h"

namespace
{

constexpr DWORD kListStyle = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_UNDERLINEHOT;
// A list view gives its header control the id 0, which the header's notifications carry.
constexpr UINT kHeaderId = 0;

constexpr int kCheckBoxWidth = 32;
constexpr int kColorWidth = 18;
constexpr int kValueWidth = 65;
constexpr int kNameWidth = 200;
constexpr int kDetailWidth = 125;

CString Heading(unsigned number)
{
    return GetGUIText(kDialogsSection, number).ToAnsi();
}

// The stock DC brush takes its colour from the device context, so no brush has to be created and
// deleted for each cell.
void PaintSwatch(HDC canvas, const RECT& cell, COLORREF color)
{
    ::SetDCBrushColor(canvas, color);
    ::FillRect(canvas, &cell, static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)));
}

} // namespace

const MessageMap& qvColorSchemeListCtrl::GetMessageMap() const
{
    using Self = qvColorSchemeListCtrl;
    // Built at the first call and then shared by the lists of this class. The tracking
    // notification comes in an ANSI or a Unicode form, depending on the header, so both lead to
    // the same handler.
    static const auto map = MessageMap::Of<Self>(
        qvVrfListCtrl::GetMessageMap(), on::Message(WM_HSCROLL, &Self::OnHScroll),
        on::Message(WM_VSCROLL, &Self::OnVScroll), on::Message(WM_MOUSEWHEEL, &Self::OnMouseWheel),
        on::Mouse(WM_LBUTTONDOWN, &Self::OnLButtonDown), on::Mouse(WM_LBUTTONDBLCLK, &Self::OnLButtonDblClk),
        on::Key(WM_KEYDOWN, &Self::OnKeyDown), on::Reflected(LVN_ENDLABELEDITA, &Self::OnEndLabelEdit),
        on::Reflected(NM_CUSTOMDRAW, &Self::OnCustomDraw),
        on::Notify(HDN_BEGINTRACKA, kHeaderId, &Self::OnHeaderBeginTrack),
        on::Notify(HDN_BEGINTRACKW, kHeaderId, &Self::OnHeaderBeginTrack));
    return map;
}

void qvColorSchemeListCtrl::SetMode(ColorListKind kind, unsigned firstText, unsigned secondText, JobRowSource rowSource)
{
    m_kind = kind;
    m_firstText = firstText;
    m_secondText = secondText;
    m_rowSource = rowSource;
}

// The check box layout is settled before the columns are made, since BuildColumns reads
// m_hasCheckBoxColumn and the indices in m_columns. The entries are loaded before FillRows. The
// pointer is stored even when it is null, and ApplyToScheme then writes nothing.
void qvColorSchemeListCtrl::Reset(qvQuorvexColorScheme* scheme, bool redraw, bool rebuildColumns)
{
    RunLoggedSteps(L"qvColorSchemeListCtrl::Reset", [&](unsigned& step) {
        step = 1;
        m_scheme = scheme;
        step = 10;
        SetColumnLayout(false);
        step = 20;
        if (m_scheme)
        {
            step = 30;
            DeleteAllItems();
            step = 40;
            if (ShowsJobItems())
            {
                step = 50;
                SetColumnLayout(true);
            }
            EnsureColumns(rebuildColumns);
            step = 70;
            LoadFromScheme();
            step = 80;
            FillRows();
        }
        step = 90;
        if (redraw)
        {
            step = 100;
            RedrawWindow();
        }
    });
}

// With a null scheme the given entries are still shown, unlike in Reset, but ApplyToScheme has
// nowhere to write them.
void qvColorSchemeListCtrl::SetScheme(qvQuorvexColorScheme* scheme, const ColorMap& entries, bool redraw,
                                      bool rebuildColumns)
{
    m_scheme = scheme;
    m_entries = entries;
    DeleteAllItems();
    SetColumnLayout(ShowsJobItems());
    EnsureColumns(rebuildColumns);
    FillRows();
    if (redraw)
        RedrawWindow();
}

// Check boxes take column 0, which moves the others one to the right: the colour goes from 0 to 1,
// the first text from 1 to 2. Code that writes or paints cells therefore has to take its indices
// from m_columns. Columns that already exist are not touched here.
void qvColorSchemeListCtrl::SetColumnLayout(bool checkBoxes)
{
    SetExtendedStyle(checkBoxes ? kListStyle | LVS_EX_CHECKBOXES : kListStyle);
    m_hasCheckBoxColumn = checkBoxes;
    m_columns = checkBoxes ? Columns{1, 2, 3, 4} : Columns{};
}

void qvColorSchemeListCtrl::BuildColumns()
{
    DeleteAllColumns();
    if (m_hasCheckBoxColumn)
        InsertColumn(0, Heading(kTextColumnShow.number), LVCFMT_LEFT, kCheckBoxWidth);
    // Columns go in from left to right. A list view puts a column whose index lies past the end
    // right behind the last one, so in another order the positions would not match m_columns.
    InsertColumn(m_columns.color, "", LVCFMT_LEFT, kColorWidth);

    switch (m_kind)
    {
    case ColorListKind::ValueClasses:
        InsertColumn(m_columns.first, Heading(m_firstText), LVCFMT_RIGHT, kValueWidth);
        break;
    case ColorListKind::Numbers:
        InsertColumn(m_columns.first, Heading(m_firstText), LVCFMT_CENTER, kValueWidth);
        break;
    case ColorListKind::JobItems:
        InsertColumn(m_columns.first, Heading(m_secondText), LVCFMT_CENTER, kValueWidth);
        InsertColumn(m_columns.second, Heading(m_firstText), LVCFMT_CENTER, kNameWidth);
        if (m_rowSource == JobRowSource::Tools)
            InsertColumn(m_columns.third, Heading(m_firstText + 1), LVCFMT_CENTER, kDetailWidth);
        // This column depends on the mode and on the host's numbering, so a change of either shows
        // only after the columns are built again.
        if (Controller().GetColorizationMode() == ColorizationMode::OperationNumber && UsesLegacyNumbering())
            InsertColumn(m_columns.third, Heading(m_firstText + kLegacyColumnOffset), LVCFMT_CENTER, kDetailWidth);
        break;
    case ColorListKind::NamedRows:
        InsertColumn(m_columns.first, "", LVCFMT_CENTER, kNameWidth);
        break;
    }
    if (m_rangeDisplay)
        InsertColumn(m_columns.second, Heading(m_firstText + 1), LVCFMT_RIGHT, kValueWidth);
}

// Existing columns keep their headings and widths unless a rebuild is asked for, so a new kind or
// new texts from SetMode need one to show up here.
void qvColorSchemeListCtrl::EnsureColumns(bool rebuild)
{
    if (rebuild || GetColumnCount() <= 0)
        BuildColumns();
}

void qvColorSchemeListCtrl::LoadFromScheme()
{
    m_entries = m_scheme ? ToColorMap(ListEntries(*m_scheme)) : ColorMap();
}

void qvColorSchemeListCtrl::ApplyToScheme() const
{
    if (m_scheme)
        StoreEntries(ListEntries(m_entries), *m_scheme);
}

int qvColorSchemeListCtrl::GetEntryIndex(int row) const
{
    const int count = static_cast<int>(m_entries.size());
    if (row < 0 || row >= count)
        return -1;
    // With 5 entries in descending order, row 0 gives 4, the largest key, and row 4 gives 0.
    return Ascends() ? row : count - 1 - row;
}

float qvColorSchemeListCtrl::GetRowValue(int row) const
{
    // A real key can be 0 too, so the result alone does not tell that a row has no entry;
    // GetEntryIndex does.
    const int index = GetEntryIndex(row);
    return index < 0 ? 0 : std::next(m_entries.begin(), index)->first;
}

void qvColorSchemeListCtrl::GetRowColor(int row, double& red, double& green, double& blue) const
{
    // Read from the row's item data and not from m_entries, so it also works for rows that the
    // list's owner wrote.
    ColorToFractions(static_cast<COLORREF>(GetItemData(row)), red, green, blue);
}

void qvColorSchemeListCtrl::GetRowEntry(int row, float& key, double& red, double& green, double& blue) const
{
    key = GetRowValue(row);
    GetRowColor(row, red, green, blue);
}

void qvColorSchemeListCtrl::GetValueRange(float& minimum, float& maximum) const
{
    const ValueRange range = RangeOfKeys(m_entries);
    minimum = range.minimum;
    maximum = range.maximum;
}

// Regenerating discards the present entries. Fitting starts from them and ignores step, offset and
// colorCount.
void qvColorSchemeListCtrl::BuildDefaultScheme(ColorizationMode mode, float step, float offset, float a, float b,
                                               bool regenerate, int colorCount)
{
    ReplaceEntries(regenerate ? DefaultEntries(mode, {step, offset, a, b, colorCount})
                              : FittedEntries(m_entries, mode, a, b));
}

void qvColorSchemeListCtrl::RescaleScheme(float lo, float hi)
{
    ReplaceEntries(RescaledEntries(m_entries, lo, hi));
}

void qvColorSchemeListCtrl::RescaleAroundZero(float lo, float hi)
{
    ReplaceEntries(EntriesRescaledAroundZero(m_entries, lo, hi));
}

void qvColorSchemeListCtrl::ApplyDeviationRange(ColorizationMode mode)
{
    const WaitCursor wait;
    if (m_entries.size() <= 1)
        return;
    qvQuorvexVerifier& verifier = Controller().RequireVerifier();
    // The comparison's offset counts here whatever the mode. It goes into both limits, and the
    // offset passed on is 0: an offset of 0.5 and a found range of -1 to 2 give the limits -0.5
    // and 2.5.
    const float offset = Require(verifier.GetColorScheme(ColorizationMode::Comparison)).GetOffset();
    ValueRange range;
    verifier.GetDeviationRange(mode, &range.minimum, &range.maximum);
    // A range without extent leaves the entries as they are.
    if (range.minimum < range.maximum)
        BuildDefaultScheme(mode, 0, 0, offset + range.minimum, offset + range.maximum, true, 0);
}

// Without a result the rows stay and the controller hears nothing. Otherwise the rows are written
// first, so the controller finds the list up to date when it is told.
void qvColorSchemeListCtrl::ReplaceEntries(std::optional<ColorMap> entries)
{
    if (!entries)
        return;
    m_entries = std::move(*entries);
    FillRows();
    Controller().OnColorSchemeChanged(false);
}

// Windows calls this in stages, and each answer decides which stages follow: the list asks for its
// rows, and a row for its cells. A selected row also asks for a call after it has been painted.
LRESULT qvColorSchemeListCtrl::OnCustomDraw(NMLVCUSTOMDRAW& draw)
{
    const int row = static_cast<int>(draw.nmcd.dwItemSpec);
    const auto color = static_cast<COLORREF>(draw.nmcd.lItemlParam);
    switch (draw.nmcd.dwDrawStage)
    {
    case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        draw.clrText = RGB(0, 0, 0);
        // The highlight covers the colour of the very row that is being edited, so that one is painted again.
        return GetItemState(row, LVIS_SELECTED) ? CDRF_NOTIFYSUBITEMDRAW | CDRF_NOTIFYPOSTPAINT
                                                : CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        // Set for each cell, because the swatch's background would otherwise carry over to the
        // cells painted after it.
        draw.clrTextBk = draw.iSubItem == m_columns.color ? color : GetBkColor();
        return CDRF_DODEFAULT;
    case CDDS_ITEMPOSTPAINT:
        // LVIR_LABEL keeps the rectangle to the one cell. In column 0, where the colour stands
        // without check boxes, LVIR_BOUNDS would cover the whole row.
        PaintSwatch(draw.nmcd.hdc, GetSubItemRect(row, m_columns.color, LVIR_LABEL), color);
        return CDRF_DODEFAULT;
    default:
        return CDRF_DODEFAULT;
    }
}

qvVerifierGUIController& qvColorSchemeListCtrl::Controller() const
{
    return Require(GetController());
}

// Named rows ignore SetAscending, except with a range display, where the flag decides as it does
// for the other kinds.
bool qvColorSchemeListCtrl::Ascends() const
{
    return m_ascending || (m_kind == ColorListKind::NamedRows && !m_rangeDisplay);
}

// Goes by the controller's mode, while BuildColumns goes by m_kind. The two have to agree for the
// check boxes to appear beside the job columns.
bool qvColorSchemeListCtrl::ShowsJobItems() const
{
    const ColorizationMode mode = Controller().GetColorizationMode();
    return mode == ColorizationMode::ToolNumber || mode == ColorizationMode::OperationNumber;
}

bool qvColorSchemeListCtrl::UsesLegacyNumbering() const
{
    // The leading colons pick the free function; the bare name would find this member, which takes
    // no argument.
    return ::UsesLegacyNumbering(Controller().RequireHostFacade());
}
