/*
 * Wraps the list dialog in a view by way of qvVrfDialogView, and supplies the class record from
 * which the framework can create that view at run time.
 */
#pragma once

#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationList.h"
#include "qvVerifierGui/panels/qvVrfDialogView.h"

// The upper row of the colorization bar's splitter.
class qvVrfBarColorizationListView : public qvVrfDialogView<qvVrfBarColorizationList>
{
public:
    static const CRuntimeClass kRuntimeClass;
    const CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }
};

inline const CRuntimeClass qvVrfBarColorizationListView::kRuntimeClass{
    "qvVrfBarColorizationListView", &CView::kRuntimeClass, CRuntimeClass::Make<qvVrfBarColorizationListView>};
