// What the list colours without a scheme of its own: the stock's textures and the tools' flutes.
#include "foundation/system/qvColor.h"
#include "platform/host_api/qvIKeltToolbar.h"
#include "platform/host_api/qvQuorvexColorScheme.h"
#include "platform/host_api/qvQuorvexFacade.h"
#include "platform/host_api/qvQuorvexMDef.h"
#include "platform/host_api/qvQuorvexVerifier.h"
#include "platform/host_api/qvQuorvexView.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/panels/colorization/JobRows.h"
#include "qvVerifierGui/panels/colorization/JobSchemes.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationList.h"

#include <algorithm>
#include <memory>

namespace
{

constexpr misc::qvColor kTextureTint{1, 1, 1};

// The row is the position of the first equal key: with the keys 3, 7, 12 the key 7 gives row 1 and
// the key 5 gives kNoRow.
int FindRow(const std::vector<std::uint32_t>& keys, std::uint32_t key)
{
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? qvVrfBarColorizationList::kNoRow : static_cast<int>(found - keys.begin());
}

} // namespace

// Without a view nothing is searched and the last result stays in force. With a view but no host
// facade the textures count as not found.
void qvVrfBarColorizationList::FindWorkpieceTextures()
{
    if (!GetController()->GetView())
        return;
    const qvQuorvexFacade* facade = GetController()->GetHostFacade();
    const auto files = facade ? FindTextureFiles(facade->GetMachineFileName()) : std::nullopt;
    m_texturesFound = files.has_value();
    // A failed search also takes the held descriptor away from the verifier. After a successful
    // one, replacing an outdated descriptor is left to SwitchTextures.
    if (files)
        m_textureFiles = *files;
    else
        ReleaseTextureDescriptor();
}

// Decides both whether the drop-down offers a textured entry and whether SwitchToChosenMode
// accepts one, so the two agree as long as the drop-down is refilled when the answer changes.
bool qvVrfBarColorizationList::CanShowTextures() const
{
    const qvQuorvexView* view = GetController()->GetView();
    return m_texturesFound && view && view->GetMachineKind() == MachineKind::ThreePlusTwoAxis;
}

// Reads m_mode, so it has to run after ShowColors has set the new mode.
void qvVrfBarColorizationList::SwitchTextures()
{
    qvVerifierGUIController& controller = *GetController();
    const bool textured = IsTextured(m_mode);
    controller.RequireHostFacade().GetVerificationService().SetTexturedMode(
        textured, textured ? &kTextureTint : nullptr, controller.GetInstanceIndex());
    if (!textured)
        return;

    const qvTextureDescriptor wanted(m_textureFiles.cut, m_textureSizes.cutWidth, m_textureSizes.cutHeight,
                                     m_textureFiles.uncut, m_textureSizes.uncutWidth, m_textureSizes.uncutHeight);
    // The one that is held may be that of an earlier job.
    if (!m_textureDescriptor || *m_textureDescriptor != wanted)
    {
        // The verifier lets go of the old descriptor before the new one takes its place in
        // m_textureDescriptor.
        ReleaseTextureDescriptor();
        m_textureDescriptor = misc::MakeAutoPointer<qvTextureDescriptor>(wanted);
    }
    controller.RequireVerifier().SetTextureDescriptor(m_textureDescriptor.Get());
}

void qvVrfBarColorizationList::ReleaseTextureDescriptor()
{
    // The verifier holds a plain pointer to it.
    if (qvQuorvexVerifier* verifier = GetController()->GetVerifier(); verifier && m_textureDescriptor)
        verifier->SetTextureDescriptor(nullptr);
    // Comes after the verifier has been given null; the other order could leave it with a pointer
    // to a descriptor that is gone.
    m_textureDescriptor = nullptr;
}

// Takes the flag from the toolbar button and acts on it at once, unlike SetChangeFluteColor, which
// just notes a value.
void qvVrfBarColorizationList::ApplyToolFluteColors()
{
    m_changeFluteColor = Toolbar().IsButtonChecked(ID_FLUTE_COLOR);
    if (m_changeFluteColor)
        SetToolFluteColors();
    else
        RestoreToolFluteColors();
}

// Needs the scheme that ShowColors puts into m_currentScheme. Without it, with the panel disabled
// or without a host facade, it returns quietly and the tools keep their colours.
void qvVrfBarColorizationList::SetToolFluteColors()
{
    if (!m_currentScheme || !m_uiEnabled || !GetController()->GetHostFacade())
        return;
    // The machine is recoloured even for a tool already in the map, as the argument is evaluated
    // before try_emplace looks for the key. A red tool made blue and later green is still
    // remembered as red.
    for (const misc::qvstring& name : GetCurrentOperationToolNames())
    {
        // Only the colour that a tool had the first time is its own.
        if (const auto color = GetToolColor(name))
            m_ownToolColors.try_emplace(name, SetToolFluteColor(name, *color));
    }
}

// Goes through the remembered tools, not those of the current operation, and leaves their
// remembered colours alone.
void qvVrfBarColorizationList::ReapplyToolFluteColors()
{
    for (const auto& [name, ownColor] : m_ownToolColors)
    {
        if (const auto color = GetToolColor(name))
            SetToolFluteColor(name, *color);
    }
}

void qvVrfBarColorizationList::RestoreToolFluteColors()
{
    // One by one, so that a tool that the machine has lost does not stand in the way for ever.
    while (!m_ownToolColors.empty())
    {
        // The entry leaves the map before the host is called, so after an exception the next call
        // carries on with the following tool.
        const auto tool = m_ownToolColors.extract(m_ownToolColors.begin());
        SetToolFluteColor(tool.key(), tool.mapped());
    }
}

// Returns the colour that the tool had.
COLORREF qvVrfBarColorizationList::SetToolFluteColor(const misc::qvstring& toolName, COLORREF color)
{
    qvQuorvexMDef& machine = GetController()->RequireHostFacade().GetMDef();
    const std::unique_ptr<qvQuorvexMDefNode, void (*)(qvQuorvexMDefNode*)> node(qvQuorvexMDefNode::Alloc(),
                                                                                qvQuorvexMDefNode::Free);
    node->kind = qvQuorvexMDefNode::kKindTool;
    node->name = toolName;
    // The node is read by kind and name, and written back whole with just its two colours changed,
    // so the tool's other data is kept.
    machine.GetNodeData(node.get());
    const COLORREF previous = node->color;
    node->color = node->secondColor = color;
    machine.SetNodeData(node.get());
    return previous;
}

// Names from the operation's jobs come first; its own tool list serves when there are no jobs. A
// tool used by two jobs is listed twice, which SetToolFluteColors tolerates.
std::vector<misc::qvstring> qvVrfBarColorizationList::GetCurrentOperationToolNames() const
{
    const qvQuorvexFacade& facade = GetController()->RequireHostFacade();
    const auto operation = facade.GetCurrentOperation();
    std::vector<misc::qvstring> names;
    if (operation == facade.GetOperationsEnd())
        return names;
    for (const qvQuorvexOperationDefines::ToolJob& job : operation->GetToolJobs())
        names.push_back(job.toolName);
    if (names.empty())
    {
        for (auto tool = operation->GetToolsBegin(); tool != operation->GetToolsEnd(); ++tool)
            names.push_back(tool->GetName());
    }
    return names;
}

std::optional<COLORREF> qvVrfBarColorizationList::GetToolColor(const misc::qvstring& toolName) const
{
    const int row = GetSchemeRowOfTool(toolName);
    // The row comes from the job and the colour from the scheme, and the two may differ in length:
    // a scheme of 4 entries has no colour for row 4.
    if (!m_currentScheme || row == kNoRow || row >= m_currentScheme->GetEntryCount())
        return std::nullopt;
    SchemeEntry entry;
    m_currentScheme->GetEntry(row, &entry.key, &entry.red, &entry.green, &entry.blue);
    return ChannelsToColor(entry.red, entry.green, entry.blue);
}

int qvVrfBarColorizationList::GetSchemeRowOfTool(const misc::qvstring& toolName) const
{
    // Where the rows are not job items, each tool takes the first entry of the scheme.
    if (!Traits().ListsJobItems())
        return 0;
    const qvQuorvexFacade& facade = GetController()->RequireHostFacade();
    const opCollection::qvQuorvexOperationList& operations = facade.GetOperations();
    const auto operation = facade.GetCurrentOperation();
    if (operation == operations.end())
        return kNoRow;

    // The rows stand for tool numbers, so the name is looked up among the current operation's
    // tools, and the number found there among those of the whole job.
    if (m_mode == ColorizationMode::ToolNumber)
    {
        const auto tool =
            std::ranges::find(operation->GetToolsBegin(), operation->GetToolsEnd(), toolName, &qvQuorvexTool::GetName);
        return tool == operation->GetToolsEnd() ? kNoRow : GetToolRowOfNumber(tool->GetNumber());
    }
    // From here the tool's name plays no part: all tools of the operation share its row. Legacy
    // numbering finds that row by operation number, otherwise it is the operation's place in the
    // list.
    if (UsesLegacyNumbering(facade))
        return FindRow(ListOperationKeys(operations, true), operation->GetOperationNumber());
    return operations.GetOperationIndex(operation);
}

// Relies on the same ListToolNumbers that BuildToolNumberScheme takes its keys from, which is what
// keeps rows and scheme entries in step.
int qvVrfBarColorizationList::GetToolRowOfNumber(std::uint32_t number) const
{
    return FindRow(ListToolNumbers(GetController()->RequireHostFacade().GetOperations()), number);
}
