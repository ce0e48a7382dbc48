// Saving the stock. The verifier writes the file; this chooses the format.
#include "qvVerifierGui/core/qvVerifierGUIController.h"

#include "platform/host_api/qvQuorvexFacade.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "qvVerifierGui/core/StockFiles.h"

#include <algorithm>
#include <limits>

void qvVerifierGUIController::SaveStockWithDialog()
{
    // TODO(panel): show the save dialog; the resolution that it keeps is m_settings.stlResolution.
}

void qvVerifierGUIController::SaveStock(misc::qvstring path, double tolerance)
{
    if (IsStlPath(path))
        SaveStockAsSTL(path, tolerance);
    else
        SaveStockNative(path);
}

void qvVerifierGUIController::SaveStockAsSTL(misc::qvstring path, double tolerance)
{
    const double resolution = tolerance > 0 ? std::min<double>(tolerance, std::numeric_limits<float>::max()) : 0.0;
    misc::qvAutoPointer<qvQuorvexVerifierData> mesh;
    RequireVerifier().ExportStl(mesh, path, static_cast<float>(resolution));
}

void qvVerifierGUIController::SaveStockNative(misc::qvstring path)
{
    RequireVerifier().SaveStock(path);
}

double qvVerifierGUIController::GetDefaultSTLResolution() const
{
    return RequireHostFacade().GetTargetTolerance() / 10.0;
}
