/*
 * Keeps the labels of each owner in a list and selects them by patterns on their names. A pattern
 * that is empty or ends in an underscore is a plain prefix; any other must not be followed by a
 * further digit, so that label 1 is not taken for label 12. Removing, showing and styling labels
 * all use these rules. Drawing is left to the simulation, and a change shows there only after a
 * render.
 */
#include "sample_host/library/LabelStore.h"

#include "sample_host/library/Simulation.h"

#include <string_view>

namespace host
{
namespace
{

bool IsPrefix(std::wstring_view pattern)
{
    return pattern.empty() || pattern.back() == L'_';
}

// Whether the pattern stands at that position of the name without cutting a number in two.
bool MatchesAt(std::wstring_view name, std::size_t position, std::wstring_view pattern)
{
    if (!name.substr(position).starts_with(pattern))
        return false;
    const std::size_t end = position + pattern.size();
    // "Hole1" matches "Hole1" and "Hole1_a" but not "Hole12", whereas "Hole_" matches "Hole_12".
    return IsPrefix(pattern) || end == name.size() || name[end] < L'0' || name[end] > L'9';
}

bool MatchesStart(const misc::qvstring& name, const misc::qvstring& pattern)
{
    return MatchesAt(name.GetWString(), 0, pattern.GetWString());
}

bool MatchesAnywhere(const misc::qvstring& name, const misc::qvstring& pattern)
{
    // A prefix counts only at the start of the name. The empty pattern therefore matches every
    // name, even an empty one, which the loop below would not.
    if (IsPrefix(pattern.GetWString()))
        return MatchesStart(name, pattern);
    for (std::size_t position = 0; position < name.GetLength(); ++position)
    {
        if (MatchesAt(name.GetWString(), position, pattern.GetWString()))
            return true;
    }
    return false;
}

} // namespace

void LabelStore::AddLabel(misc::qvstring name, mmedia::qvLabelData data, bool visible, misc::qvstring owner)
{
    m_labelsByOwner[owner].push_back({std::move(name), std::move(data), visible});
}

bool LabelStore::RemoveLabels(misc::qvstring name, misc::qvstring owner)
{
    // An empty name removes all labels of the owner. The result tells whether any label went.
    return std::erase_if(m_labelsByOwner[owner], [&](const Label& label) { return MatchesStart(label.name, name); }) >
           0;
}

void LabelStore::EnableLabels(misc::qvstring namePart, bool show, misc::qvstring owner)
{
    // The empty prefix lets every name through, so the name part alone decides.
    EnableLabels({}, std::move(namePart), show, std::move(owner));
}

void LabelStore::EnableLabels(misc::qvstring prefix, misc::qvstring filter, bool show, misc::qvstring owner)
{
    for (Label& label : m_labelsByOwner[owner])
    {
        // Labels that fail either test keep their visibility, so calls can build on one another.
        if (MatchesStart(label.name, prefix) && MatchesAnywhere(label.name, filter))
            label.visible = show;
    }
}

void LabelStore::AddLabelAppearance(misc::qvstring prefix, const mmedia::qvLabelAppearance& appearance)
{
    m_appearances[prefix] = appearance;
}

void LabelStore::RenderScene()
{
    m_simulation.RenderScene();
}

const std::vector<Label>& LabelStore::GetLabels(const misc::qvstring& owner) const
{
    // Static, so that the reference returned for an unknown owner stays valid.
    static const std::vector<Label> kNone;
    const auto found = m_labelsByOwner.find(owner);
    return found == m_labelsByOwner.end() ? kNone : found->second;
}

const mmedia::qvLabelAppearance* LabelStore::FindAppearance(const misc::qvstring& labelName) const
{
    // The first prefix that matches wins, even if a later one is longer.
    for (const auto& [prefix, appearance] : m_appearances)
    {
        if (MatchesStart(labelName, prefix))
            return &appearance;
    }
    return nullptr;
}

} // namespace host
