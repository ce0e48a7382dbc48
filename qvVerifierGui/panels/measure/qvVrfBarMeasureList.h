// The list of the stock's parts, in which the one to evaluate is ticked: the control, its dialog and the dialog's view.
#pragma once

#include "qvVerifierGui/panels/colorization/qvColorSchemeListCtrl.h"
#include "qvVerifierGui/panels/qvVrfDialog.h"
#include "qvVerifierGui/panels/qvVrfDialogView.h"
#include "qvVerifierGui/resources/ResourceIds.h"

class qvIKeltResizer;
class qvIKeltToolbar;
class qvVrfBarMeasureEditView;

// Its rows are parts, not the scheme's entries: the scheme only supplies their colours.
class qvVrfBarMeasureColorListCtrl : public qvColorSchemeListCtrl
{
public:
    // The dialog makes the columns.
    void BuildColumns() override {}
    void SetColumnLayout(bool /*checkBoxes*/) override { qvColorSchemeListCtrl::SetColumnLayout(true); }

    // Takes the scheme's colours, none for null, and leaves the rows as they are.
    void SetColorScheme(qvQuorvexColorScheme* scheme, bool redraw);
    void SetPartRow(int row, COLORREF color, const CString& partId, const CString& remark);
};

// At most one row is ticked. Ticking a row evaluates its part, and unticking it ends the evaluation.
class qvVrfBarMeasureList : public qvVrfDialog
{
public:
    static const CRuntimeClass kRuntimeClass;
    const CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    void CreateInView(WindowRef view) { CreateAsChild(IDD_COLOR_LIST, view); }
    void SetEditView(qvVrfBarMeasureEditView* editView) { m_editView = editView; }
    void SetToolbar(qvIKeltToolbar* toolbar) { m_toolbar = toolbar; }

    qvVrfBarMeasureColorListCtrl& GetColorList() { return m_colorList; }
    // Counted from 1; 0 when no row is ticked.
    int GetCheckedRow() const;
    // While it is set, changes of the rows have no effect.
    void SetSuppressItemChange(bool suppress) { m_suppressItemChange = suppress; }

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(DataExchange& exchange) override { exchange.Control(IDC_COLOR_LIST, m_colorList); }
    bool OnInitDialog() override;
    void Relayout(UINT sizeType, int width, int height) override;

private:
    void OnPaint();
    void OnItemChanged(NMLISTVIEW& change);
    void OnRowChecked(int row);
    void OnRowUnchecked();
    void OnDestroy();
    void UpdateToolbar() const;

    qvIKeltResizer* m_resizer = nullptr;
    qvVrfBarMeasureColorListCtrl m_colorList;
    qvVrfBarMeasureEditView* m_editView = nullptr;
    qvIKeltToolbar* m_toolbar = nullptr;
    bool m_suppressItemChange = false;
};

class qvVrfBarMeasureListView : public qvVrfDialogView<qvVrfBarMeasureList>
{
public:
    static const CRuntimeClass kRuntimeClass;
    const CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }
};
