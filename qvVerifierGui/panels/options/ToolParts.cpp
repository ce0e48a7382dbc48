/*
 * Translates between the entries of each tool part's list, the two bit masks for checking and
 * cutting, and the host's stored settings. One table row per part joins its bit, its list and its
 * getters and setters, so the mask methods can treat the parts alike. Load fills the masks, Choose
 * and EntryOf serve the lists, and Save writes the masks back.
 */
#include "qvVerifierGui/panels/options/ToolParts.h"

#include "qvVerifierGui/resources/ResourceIds.h"

#include <algorithm>

namespace
{

using Params = qvQuorvexVerificationParams;

// An entry's index in the list is its index here, so the order must match the one in which the
// list is filled.
constexpr ToolPartChoice kFluteChoices[] = {
    {kTextToolPartCuts, false, true},
    {kTextToolPartCheckedAndCuts, true, true},
};

constexpr ToolPartChoice kOtherChoices[] = {
    {kTextToolPartIgnored, false, false},
    {kTextToolPartCuts, false, true},
    {kTextToolPartChecked, true, false},
};

// clang-format off
constexpr ToolPart kToolParts[] = {
    {kToolPartFlute, IDC_FLUTE, kFluteChoices,
     {&Params::IsCheckEdge, &Params::SetCheckEdge}, {&Params::IsCutEdge, &Params::SetCutEdge}},
    {kToolPartShaft, IDC_SHAFT, kOtherChoices,
     {&Params::IsCheckNCEdge, &Params::SetCheckNCEdge}, {&Params::IsCutNCEdge, &Params::SetCutNCEdge}},
    {kToolPartArbor, IDC_ARBOR, kOtherChoices,
     {&Params::IsCheckArbor, &Params::SetCheckArbor}, {&Params::IsCutArbor, &Params::SetCutArbor}},
    {kToolPartHolder, IDC_HOLDER, kOtherChoices,
     {&Params::IsCheckHolder, &Params::SetCheckHolder}, {&Params::IsCutHolder, &Params::SetCutHolder}},
};
// clang-format on

} // namespace

std::span<const ToolPart> ToolParts()
{
    return kToolParts;
}

void ToolPartMasks::Choose(const ToolPart& part, int entry)
{
    // This also drops the -1 that a list without a selection reports.
    if (0 <= entry && entry < std::ssize(part.choices))
        Set(part, part.choices[entry].checked, part.choices[entry].cuts);
}

int ToolPartMasks::EntryOf(const ToolPart& part) const
{
    const bool checked = check & part.bit;
    const bool cuts = cut & part.bit;
    const auto found = std::ranges::find_if(part.choices, [&](const ToolPartChoice& choice) {
        // For a checked part the cut bit is ignored, so a shaft that is checked and cuts shows
        // entry 2. A flute that neither is checked nor cuts matches nothing and shows entry 0,
        // while its masks stay as they are until Choose is called.
        return choice.checked == checked && (checked || choice.cuts == cuts);
    });
    return found == part.choices.end() ? 0 : static_cast<int>(found - part.choices.begin());
}

void ToolPartMasks::Load(const Params& params)
{
    for (const ToolPart& part : kToolParts)
        Set(part, (params.*part.checked.get)(), (params.*part.cuts.get)());
}

void ToolPartMasks::Save(Params& params) const
{
    for (const ToolPart& part : kToolParts)
        (params.*part.checked.set)(check & part.bit);
    for (const ToolPart& part : kToolParts)
        (params.*part.cuts.set)(cut & part.bit);
}

void ToolPartMasks::Set(const ToolPart& part, bool checked, bool cuts)
{
    // Touches just this part's bit, so the other parts keep theirs.
    check = checked ? check | part.bit : check & ~part.bit;
    cut = cuts ? cut | part.bit : cut & ~part.bit;
}
