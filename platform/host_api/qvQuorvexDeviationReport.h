#pragma once

#include "platform/host_api/qvTPoint.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The gouges, or the excesses, that a run has left, for all GUI instances.
struct qvQuorvexDeviationReport
{
    struct Entry
    {
        // From the target part, in the units shown, negative below it. The label shows it as the deviation before
        // the offset, and the verification service's offset plus it as the deviation with the offset.
        float deviation = 0;
        cadcam::qvTPoint3d<float> position{};
        std::byte reservedA[4]{};
        std::uint32_t operationNumber = 0;
        std::byte reservedB[64]{};
        std::int32_t toolNumber = -1; // negative: no tool has been here
        std::uint32_t instanceIndex = 0;
        std::byte reservedC[8]{};
    };

    std::vector<Entry> entries;
};
static_assert(sizeof(qvQuorvexDeviationReport::Entry) == 104 &&
              offsetof(qvQuorvexDeviationReport::Entry, position) == 4 &&
              offsetof(qvQuorvexDeviationReport::Entry, operationNumber) == 20 &&
              offsetof(qvQuorvexDeviationReport::Entry, toolNumber) == 88 &&
              offsetof(qvQuorvexDeviationReport::Entry, instanceIndex) == 92);
