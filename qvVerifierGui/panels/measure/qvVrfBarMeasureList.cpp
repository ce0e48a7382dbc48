/*
 * Shows the stock's parts as rows with check boxes and turns a tick into an evaluation. The list
 * reports each change to OnItemChanged, which singles out real changes of a check box and passes
 * them on. A ticked row unticks the others, enables the grid and has the measurement bar evaluate
 * the part; unticking the last one resets the evaluation. Whoever rebuilds the rows has to
 * suppress these reports meanwhile, and the edit view must have been set before a row is ticked or
 * unticked.
 */
#include "qvVerifierGui/panels/measure/qvVrfBarMeasureList.h"

#include "platform/host_api/qvIKeltResizer.h"
#include "platform/host_api/qvIKeltToolbar.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasureEditView.h"

namespace
{

// The values are the column indices, so OnInitDialog inserts the columns in this order.
enum Column
{
    kCheckColumn,
    kColorColumn,
    kPartIdColumn,
    kRemarkColumn
};

constexpr int kColorColumnWidth = 20;
constexpr int kHeadingMargins = 20;

// As wide as its heading. The list's own sizing would give the last column what room is left, and there is none yet.
void InsertHeadedColumn(const CListCtrl& list, Column column, TextId heading)
{
    const CString text = GetGUIText(heading).ToAnsi();
    list.InsertColumn(column, text, LVCFMT_LEFT, list.GetStringWidth(text) + kHeadingMargins);
}

} // namespace

const CRuntimeClass qvVrfBarMeasureList::kRuntimeClass{"qvVrfBarMeasureList", &CDialog::kRuntimeClass};

const CRuntimeClass qvVrfBarMeasureListView::kRuntimeClass{"qvVrfBarMeasureListView", &CView::kRuntimeClass,
                                                           CRuntimeClass::Make<qvVrfBarMeasureListView>};

void qvVrfBarMeasureColorListCtrl::SetColorScheme(qvQuorvexColorScheme* scheme, bool redraw)
{
    m_scheme = scheme;
    LoadFromScheme();
    SetColumnLayout(true);
    if (redraw)
        RedrawWindow();
}

// The colour is stored as the row's item data; the colour column gets no text.
void qvVrfBarMeasureColorListCtrl::SetPartRow(int row, COLORREF color, const CString& partId, const CString& remark)
{
    SetItemText(row, kCheckColumn, "");
    SetItemText(row, kPartIdColumn, partId);
    SetItemText(row, kRemarkColumn, remark);
    SetItemData(row, color);
}

const MessageMap& qvVrfBarMeasureList::GetMessageMap() const
{
    static const auto map = MessageMap::Of<qvVrfBarMeasureList>(
        qvVrfDialog::GetMessageMap(), on::Message(WM_PAINT, &qvVrfBarMeasureList::OnPaint),
        on::Notify(LVN_ITEMCHANGED, IDC_COLOR_LIST, &qvVrfBarMeasureList::OnItemChanged),
        on::Message(WM_DESTROY, &qvVrfBarMeasureList::OnDestroy));
    return map;
}

bool qvVrfBarMeasureList::OnInitDialog()
{
    qvVrfDialog::OnInitDialog();

    m_colorList.MoveWindow(GetClientRect(), false);
    // Columns the control may already have are removed, so that the four inserted below get the
    // indices of Column.
    m_colorList.DeleteAllColumns();
    // The list stays hidden until the bar's ShowModeControls shows it for the evaluation.
    m_colorList.SetVisible(false);
    m_colorList.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE |
                                 LVS_EX_UNDERLINEHOT);
    m_colorList.SetController(GetController());
    m_colorList.SetMode(ColorListKind::Numbers, kTextColumnNumber.number, 0, JobRowSource::Operations);
    m_colorList.SetReadOnly(false);
    m_colorList.SetRangeDisplay(false);
    m_colorList.SetAscending(true);

    InsertHeadedColumn(m_colorList, kCheckColumn, kTextColumnSelect);
    m_colorList.InsertColumn(kColorColumn, "", LVCFMT_LEFT, kColorColumnWidth);
    InsertHeadedColumn(m_colorList, kPartIdColumn, kTextColumnPartId);
    InsertHeadedColumn(m_colorList, kRemarkColumn, kTextColumnPartNote);

    m_resizer = GetController()->GetGuiService().CreateResizer(this);
    GetDlgItem(IDC_COLOR_LIST_HINT).SetVisible(false);
    Require(m_resizer).AddControl(m_colorList.Handle(), qvKeltAnchor::Fill);
    return true;
}

void qvVrfBarMeasureList::Relayout(UINT, int width, int height)
{
    // The resizer is null before OnInitDialog and after OnDestroy, and an empty size is ignored.
    if (m_resizer && width > 0 && height > 0)
        m_resizer->Resize(width, height);
}

void qvVrfBarMeasureList::OnPaint()
{
    qvVrfDialog::OnPaint();
    UpdateToolbar();
}

void qvVrfBarMeasureList::OnDestroy()
{
    // The member is cleared as the resizer is given back, so a later Relayout can't use it.
    GetController()->GetGuiService().ReleaseResizer(std::exchange(m_resizer, nullptr));
    qvVrfDialog::OnDestroy();
}

void qvVrfBarMeasureList::UpdateToolbar() const
{
    if (m_toolbar)
        m_toolbar->UpdateButtons();
}

int qvVrfBarMeasureList::GetCheckedRow() const
{
    for (int row = 0; row < m_colorList.GetItemCount(); ++row)
    {
        if (m_colorList.GetCheck(row))
            return row + 1;
    }
    return 0;
}

void qvVrfBarMeasureList::OnItemChanged(NMLISTVIEW& change)
{
    if (m_suppressItemChange)
        return;
    // Selecting a row may report its check box too, unchanged.
    const UINT box = change.uNewState & LVIS_STATEIMAGEMASK;
    // Only a change of the check box's bits counts. Clicking a row changes its selected state but
    // leaves these bits alike in both states, so just the toolbar is updated.
    if ((change.uChanged & LVIF_STATE) && box != (change.uOldState & LVIS_STATEIMAGEMASK))
    {
        if (box == CListCtrl::kCheckedState)
            OnRowChecked(change.iItem);
        else if (box == CListCtrl::kUncheckedState)
            OnRowUnchecked();
    }
    UpdateToolbar();
}

// Each row unticked here comes back through OnItemChanged while the new row is still ticked.
// OnRowUnchecked therefore finds a ticked row and doesn't reset the evaluation, but it does
// disable the grid.
void qvVrfBarMeasureList::OnRowChecked(int row)
{
    // This comes back as OnRowUnchecked, so the grid is enabled only afterwards.
    for (int other = 0; other < m_colorList.GetItemCount(); ++other)
    {
        if (other != row)
            m_colorList.SetCheck(other, false);
    }
    Require(m_editView).EnableGrid();
    m_colorList.RedrawWindow();
    // The axes and the grid's tilted direction are only tested, not applied, and what is left of
    // the previous part is reset first.
    GetController()->GetMeasureBar().EvaluatePart(/*testAxes=*/true, /*testTilted=*/true, /*apply=*/false,
                                                  /*reset=*/true);
}

// The evaluation ends only when no row is ticked any more. When the tick merely moves to another
// row, EvaluatePart does the reset.
void qvVrfBarMeasureList::OnRowUnchecked()
{
    if (GetCheckedRow() == 0)
    {
        GetController()->GetMeasureBar().ResetEvaluation();
        GetController()->RedrawView();
    }
    Require(m_editView).DisableGrid();
}
