/*
 * Implements the view double as a recorder: each method first writes its name to the shared log,
 * with the argument if it is a setter, and then reads or stores a field where there is one. No
 * method calls another, so an entry in the log stands for one call from outside. Getters are
 * logged too, which matters to a test that compares the whole log.
 */
#include "tests/doubles/ScriptedView.h"

namespace test
{

void ScriptedView::Redraw()
{
    m_log.Record("Redraw");
}

void ScriptedView::SetGougesAfterFF(bool value)
{
    // The log entry is the only trace of the value, as no field holds it.
    m_log.Record("SetGougesAfterFF", value);
}

void ScriptedView::ApplyGougesAfterFF(bool value)
{
    m_log.Record("ApplyGougesAfterFF", value);
}

MachineKind ScriptedView::GetMachineKind() const
{
    m_log.Record("GetMachineKind");
    return machineKind;
}

void ScriptedView::SetMachineKind(MachineKind value)
{
    // Changes only the chosen kind. The answer of GetAutoMachineKind stays as the test set it.
    m_log.Record("SetMachineKind", value);
    machineKind = value;
}

MachineKind ScriptedView::GetAutoMachineKind() const
{
    m_log.Record("GetAutoMachineKind");
    return autoMachineKind;
}

misc::qvstring ScriptedView::GetName() const
{
    m_log.Record("GetName");
    return name;
}

void ScriptedView::SetAttached(bool value)
{
    m_log.Record("SetAttached", value);
}

void ScriptedView::SetActive(bool value)
{
    m_log.Record("SetActive", value);
}

qvQuorvexFacade* ScriptedView::GetHostFacade() const
{
    m_log.Record("GetHostFacade");
    return facade;
}

ColorizationMode ScriptedView::GetColorizationMode() const
{
    m_log.Record("GetColorizationMode");
    return colorizationMode;
}

void ScriptedView::SetColorizationMode(ColorizationMode value)
{
    // Storing the mode triggers neither Redraw nor RefreshMarkedParts, so entries for those come
    // from the code under test.
    m_log.Record("SetColorizationMode", value);
    colorizationMode = value;
}

void ScriptedView::RefreshMarkedParts()
{
    m_log.Record("RefreshMarkedParts");
}

bool ScriptedView::IsComparisonAvailable() const
{
    m_log.Record("IsComparisonAvailable");
    return comparisonAvailable;
}

float ScriptedView::GetGradientStep() const
{
    m_log.Record("GetGradientStep");
    return gradientStep;
}

float ScriptedView::GetDeviationStep() const
{
    m_log.Record("GetDeviationStep");
    return deviationStep;
}

void ScriptedView::GetStockBox(float& minX, float& minY, float& minZ, float& maxX, float& maxY, float& maxZ) const
{
    // One entry covers all six outputs. With the default fields the caller receives 0, 0, 0 and
    // 100, 60, 20.
    m_log.Record("GetStockBox");
    minX = stockMin.x;
    minY = stockMin.y;
    minZ = stockMin.z;
    maxX = stockMax.x;
    maxY = stockMax.y;
    maxZ = stockMax.z;
}

int ScriptedView::GetCheckMask() const
{
    m_log.Record("GetCheckMask");
    return checkMask;
}

void ScriptedView::SetCheckMask(int value)
{
    m_log.Record("SetCheckMask", value);
    checkMask = value;
}

int ScriptedView::GetCutMask() const
{
    m_log.Record("GetCutMask");
    return cutMask;
}

void ScriptedView::SetCutMask(int value)
{
    m_log.Record("SetCutMask", value);
    cutMask = value;
}

void ScriptedView::OnSettingsChanged()
{
    m_log.Record("OnSettingsChanged");
}

void ScriptedView::OnShowForUncutChanged()
{
    m_log.Record("OnShowForUncutChanged");
}

void ScriptedView::GetPickKeyBinding(misc::qvKeyCombination& binding) const
{
    m_log.Record("GetPickKeyBinding");
    binding = pickKey;
}

} // namespace test
