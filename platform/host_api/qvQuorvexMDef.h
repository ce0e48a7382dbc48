// The machine definition, as far as it holds the colours of the tools.
#pragma once

#include "foundation/text/qvstring.h"
#include "platform/host_api/KeltApi.h"

#include <cstddef>
#include <cstdint>

struct QV_KELT_API qvQuorvexMDefNode
{
    static constexpr std::int32_t kKindTool = 20;

    // A node that the host owns, to be given back with Free.
    static qvQuorvexMDefNode* Alloc();
    static void Free(qvQuorvexMDefNode* node);

    std::int32_t kind;
    misc::qvstring name;
    std::byte reservedA[196];
    std::uint32_t color; // a COLORREF, like the second
    std::byte reservedB[144];
    std::uint32_t secondColor;
};
static_assert(offsetof(qvQuorvexMDefNode, name) == 8 && offsetof(qvQuorvexMDefNode, color) == 268 &&
              offsetof(qvQuorvexMDefNode, secondColor) == 416);

class qvQuorvexMDef
{
public:
    // Fills in the node that has this one's kind and name; throws when there is none.
    virtual void GetNodeData(qvQuorvexMDefNode* node) const = 0;
    // Replaces the node that has this one's kind and name; throws when there is none.
    virtual void SetNodeData(const qvQuorvexMDefNode* node) = 0;

protected:
    ~qvQuorvexMDef() = default;
};
