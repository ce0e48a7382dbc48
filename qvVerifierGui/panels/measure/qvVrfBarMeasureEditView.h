#pragma once

#include "qvVerifierGui/panels/qvVrfGridView.h"

// The grid below the list of parts: what the evaluation has found, and the direction to move the part along. It does
// not react to edits: the evaluation reads the cells when it runs.
class qvVrfBarMeasureEditView : public qvVrfGridView
{
public:
    static const CRuntimeClass kRuntimeClass;
    const CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    qvVrfBarMeasureEditView() : qvVrfGridView({500, 170}) {}

    // Builds the grid anew, without a result, a direction or angles.
    void FillEvaluationGrid(bool redraw);
    void DisableGrid();
    void EnableGrid();

    misc::qvstring GetAxisName() const;
    // In degrees; 0 for a cell without a number.
    double GetTilt() const;
    double GetTurn() const;
    void ShowResult(const misc::qvstring& freeDirections, const misc::qvstring& axisName);

private:
    void SetGridTextColor(COLORREF color);
};
