/*
 * Lists the keys of the operation and tool schemes and gives each key a colour. The sets sort the
 * numbers and drop duplicates, so the keys come in the same order as the rows of ListOperationRows
 * and ListToolRows, one key to a row. AssignColors works by that order too.
 */
#include "qvVerifierGui/panels/colorization/JobSchemes.h"

#include "qvVerifierGui/panels/colorization/JobRows.h"

#include <set>

namespace
{

constexpr COLORREF kPalette[] = {RGB(255, 243, 217), RGB(170, 216, 230), RGB(255, 251, 217), RGB(199, 189, 236),
                                 RGB(244, 255, 221), RGB(217, 193, 238), RGB(237, 254, 204), RGB(231, 185, 236),
                                 RGB(208, 252, 154), RGB(245, 194, 213), RGB(194, 245, 207), RGB(255, 230, 221)};

SchemeEntry PaletteEntry(std::size_t position)
{
    // The palette repeats after its twelve colours, so position 12 takes the first again.
    // AssignColors sets the key afterwards.
    const COLORREF color = kPalette[position % std::size(kPalette)];
    return {0, ByteToChannel(GetRValue(color)), ByteToChannel(GetGValue(color)), ByteToChannel(GetBValue(color))};
}

} // namespace

std::vector<std::uint32_t> ListOperationKeys(const opCollection::qvQuorvexOperationList& operations, bool legacy)
{
    std::set<std::uint32_t> keys;
    std::uint32_t position = 0;
    // The position is raised before it is used, so keys start at 1, while ListOperationRows counts
    // from 0.
    for (const opCollection::qvQuorvexOperation& operation : operations)
        keys.insert(legacy ? operation.GetOperationNumber() : ++position);
    return {keys.begin(), keys.end()};
}

std::vector<std::uint32_t> ListToolNumbers(const opCollection::qvQuorvexOperationList& operations)
{
    std::set<std::uint32_t> numbers;
    for (const opCollection::qvQuorvexOperation& operation : operations)
    {
        for (auto tool = operation.GetToolsBegin(); tool != operation.GetToolsEnd(); ++tool)
            numbers.insert(tool->GetNumber());
    }
    return {numbers.begin(), numbers.end()};
}

std::vector<SchemeEntry> AssignColors(const std::vector<std::uint32_t>& numbers,
                                      const std::vector<SchemeEntry>& previous)
{
    std::map<float, SchemeEntry> previousByKey;
    for (const SchemeEntry& entry : previous)
        previousByKey.try_emplace(entry.key, entry);

    std::vector<SchemeEntry> entries;
    auto kept = previousByKey.begin();
    for (const std::uint32_t number : numbers)
    {
        // Colours go by rank, not by number: with previous keys 5 and 9, the new numbers 1, 2 and
        // 3 get the colour of 5, that of 9 and the palette's third.
        entries.push_back(kept != previousByKey.end() ? (kept++)->second : PaletteEntry(entries.size()));
        entries.back().key = static_cast<float>(number);
    }
    return entries;
}

std::vector<int> ListLabelIndices(const opCollection::qvQuorvexOperationList& operations, bool legacy)
{
    // A report knows an operation only by its number, which stands for the first operation that has it.
    std::vector<int> indices;
    // Each row has a first index, since it is made for an operation that is then added to it.
    for (const OperationRow& row : ListOperationRows(operations, legacy))
        indices.push_back(operations.GetOperationIndex(operations.begin()[row.indices.front()].GetOperationNumber()));
    return indices;
}
