// The schemes that have one colour for each operation or tool of the job.
#pragma once

#include "platform/host_api/qvQuorvexOperation.h"
#include "qvVerifierGui/panels/colorization/ColorMap.h"

#include <cstdint>
#include <vector>

// The keys of the two schemes, ascending. Without legacy numbering an operation's is its position from 1.
std::vector<std::uint32_t> ListOperationKeys(const opCollection::qvQuorvexOperationList& operations, bool legacy);
std::vector<std::uint32_t> ListToolNumbers(const opCollection::qvQuorvexOperationList& operations);

// One entry for each number. They take the previous colours in the order of their keys, and then the default colours
// of their positions.
std::vector<SchemeEntry> AssignColors(const std::vector<std::uint32_t>& numbers,
                                      const std::vector<SchemeEntry>& previous);

// For each row of the operation scheme, the index that the report labels of its operations are named by.
std::vector<int> ListLabelIndices(const opCollection::qvQuorvexOperationList& operations, bool legacy);
