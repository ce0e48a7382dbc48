#pragma once

#include "platform/windowing/CFileDialog.h"
#include "qvVerifierGui/core/NumberField.h"

// The file dialog that saves the stock, with a check box and a field for the resolution of an STL file.
class qvCustomDialogSaveSTL : public CFileDialog
{
public:
    static const CRuntimeClass kRuntimeClass;
    const CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    // The extra controls come from the resource module that is current now.
    qvCustomDialogSaveSTL(bool open, const CString& defaultExtension, const CString& fileName, DWORD flags,
                          const CString& filter, WindowRef owner, DWORD structureSize);

    // The box starts ticked when the tolerance is positive and is not the default.
    void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    void SetDefaultTolerance(double tolerance) { m_defaultTolerance = tolerance; }

    // What the field held, whether or not the box was ticked: the value proposed, whole, while it shows that.
    double GetTolerance() const { return m_tolerance; }
    bool IsCustomResolution() const { return m_customResolution; }

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    bool OnFileNameOK() override;
    void OnTypeChange() override;

private:
    void OnCustomResolutionClicked();

    double m_tolerance = 0;
    NumberField m_shownTolerance;
    double m_defaultTolerance = 0;
    bool m_customResolution = false;
};
