/*
 * Puts a check box and a resolution field into the classic file dialog and reads them back when a
 * file name is accepted. Both tolerances have to be set before the dialog opens, because
 * OnInitDialog fills the field from them. Afterwards m_tolerance and m_customResolution hold the
 * answer. A change of file type enables the two controls for STL alone.
 */
#include "qvVerifierGui/core/qvCustomDialogSaveSTL.h"

#include "foundation/text/Conversions.h"
#include "platform/windowing/MessageMap.h"
#include "qvVerifierGui/core/StockFiles.h"
#include "qvVerifierGui/resources/ResourceIds.h"

#include <cmath>

namespace
{

// The bound is absolute: 0.001 and 0.0010000000001 differ by 1e-13 and count as the same.
bool IsSameTolerance(double first, double second)
{
    return std::abs(first - second) <= 1e-12;
}

} // namespace

const CRuntimeClass qvCustomDialogSaveSTL::kRuntimeClass{"qvCustomDialogSaveSTL", &CFileDialog::kRuntimeClass};

qvCustomDialogSaveSTL::qvCustomDialogSaveSTL(bool open, const CString& defaultExtension, const CString& fileName,
                                             DWORD flags, const CString& filter, WindowRef owner, DWORD structureSize)
    : CFileDialog(open, defaultExtension, fileName, flags | OFN_ENABLETEMPLATE, filter, owner, structureSize),
      m_shownTolerance(IDC_SAVE_RESOLUTION)
{
    // Only the classic look shows a template.
    m_vistaStyle = false;
    SetTemplate(IDD_SAVE_STOCK);
}

const MessageMap& qvCustomDialogSaveSTL::GetMessageMap() const
{
    static const auto map = MessageMap::Of<qvCustomDialogSaveSTL>(
        CFileDialog::GetMessageMap(),
        on::Command(IDC_SAVE_CUSTOM_RESOLUTION, &qvCustomDialogSaveSTL::OnCustomResolutionClicked));
    return map;
}

bool qvCustomDialogSaveSTL::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    // Written as a negation so that NaN falls back to the default too, as 0 and negative values
    // do.
    if (!(m_tolerance > 0))
        m_tolerance = m_defaultTolerance;
    m_shownTolerance.Show(*this, m_tolerance, misc::ToStringTrimmed(m_tolerance, 0).ToAnsi());
    CheckDlgButton(IDC_SAVE_CUSTOM_RESOLUTION, !IsSameTolerance(m_tolerance, m_defaultTolerance));
    // CheckDlgButton sends no click, so the handler is called here to bring m_customResolution and
    // the field into line with the box.
    OnCustomResolutionClicked();
    return true;
}

bool qvCustomDialogSaveSTL::OnFileNameOK()
{
    m_customResolution = IsDlgButtonChecked(IDC_SAVE_CUSTOM_RESOLUTION);
    // The field shows six decimals, fewer than a resolution in inches has: an untouched field keeps the whole value,
    // and the default stays the default.
    if (!m_shownTolerance.IsUntouched(*this))
        m_tolerance = ReadTypedResolution(GetDlgItem(IDC_SAVE_RESOLUTION).GetWideText(), m_defaultTolerance);
    return CFileDialog::OnFileNameOK();
}

void qvCustomDialogSaveSTL::OnTypeChange()
{
    CFileDialog::OnTypeChange();
    const bool stl = IsStlExtension(GetFileExt());
    // A disabled box keeps its tick and m_customResolution is left alone, so going back to STL
    // enables the field again if it was ticked.
    GetDlgItem(IDC_SAVE_CUSTOM_RESOLUTION).EnableWindow(stl);
    GetDlgItem(IDC_SAVE_RESOLUTION).EnableWindow(stl && m_customResolution);
}

void qvCustomDialogSaveSTL::OnCustomResolutionClicked()
{
    m_customResolution = IsDlgButtonChecked(IDC_SAVE_CUSTOM_RESOLUTION);
    GetDlgItem(IDC_SAVE_RESOLUTION).EnableWindow(m_customResolution);
}
