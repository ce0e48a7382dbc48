// Saving the stock. The verifier writes the file; this chooses the format.
#include "qvVerifierGui/core/qvVerifierGUIController.h"

#include "platform/host_api/qvQuorvexFacade.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "platform/windowing/Feedback.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/qvCustomDialogSaveSTL.h"
#include "qvVerifierGui/core/StockFiles.h"
#include "qvVerifierGui/panels/measure/qvVrfBarMeasure.h"

#include <algorithm>
#include <limits>

void qvVerifierGUIController::SaveStockWithDialog()
{
    const qvResourceHandleGuard resources;
    qvCustomDialogSaveSTL dialog(false, kDefaultStockExtension, kDefaultStockName,
                                 OFN_OVERWRITEPROMPT | OFN_ENABLETEMPLATE, BuildFileDialogFilter(), {}, 0);
    const double defaultResolution = GetDefaultSTLResolution();
    // A stored resolution of 0 means that none has been chosen, so the default is proposed.
    dialog.SetTolerance(m_settings.stlResolution > 0 ? m_settings.stlResolution : defaultResolution);
    dialog.SetDefaultTolerance(defaultResolution);
    if (dialog.DoModal() != IDOK)
        return;

    // The whole stock is saved, with every part in its place.
    GetMeasureBar().ResetEvaluation();
    const WaitCursor waitCursor;
    // Remembered before the file is written, so it survives a save that fails. It is kept even if
    // the user left the default, but the save then gets 0: a custom 0.02 is both stored and passed
    // on, while a default of 0.01 is stored and passed as 0.
    m_settings.stlResolution = dialog.GetTolerance();
    // A name that gives no extension, such as "dot.", is written in the chosen type's format, as the dialog showed.
    SaveStockInFormat(IsStlExtension(dialog.GetFileExt()), dialog.GetPathName(),
                      dialog.IsCustomResolution() ? m_settings.stlResolution : 0);
}

// Here the path alone decides the format, whereas the dialog goes by the extension it reports.
void qvVerifierGUIController::SaveStock(misc::qvstring path, double tolerance)
{
    SaveStockInFormat(IsStlPath(path), path, tolerance);
}

void qvVerifierGUIController::SaveStockInFormat(bool stl, const misc::qvstring& path, double tolerance)
{
    if (stl)
        SaveStockAsSTL(path, tolerance);
    else
        SaveStockNative(path);
}

void qvVerifierGUIController::SaveStockAsSTL(misc::qvstring path, double tolerance)
{
    // Limited because the verifier takes a float, and converting a larger double is undefined:
    // 1e40 becomes the largest float. Zero, negative values and NaN all become 0.
    const double resolution = tolerance > 0 ? std::min<double>(tolerance, std::numeric_limits<float>::max()) : 0.0;
    misc::qvAutoPointer<qvQuorvexVerifierData> mesh;
    RequireVerifier().ExportStl(mesh, path, static_cast<float>(resolution));
}

void qvVerifierGUIController::SaveStockNative(misc::qvstring path)
{
    RequireVerifier().SaveStock(path);
}

// A tenth of the host's target tolerance, so 0.1 gives 0.01. Needs the host facade.
double qvVerifierGUIController::GetDefaultSTLResolution() const
{
    return RequireHostFacade().GetTargetTolerance() / 10.0;
}
