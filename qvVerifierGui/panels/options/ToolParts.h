// The four parts of a tool, each with its list in the options bar and its stored settings.
#pragma once

#include "platform/host_api/qvQuorvexVerificationParams.h"
#include "qvVerifierGui/resources/TextIds.h"

#include <span>

inline constexpr int kAllToolParts = kToolPartFlute | kToolPartShaft | kToolPartArbor | kToolPartHolder;

// An entry of a part's list.
struct ToolPartChoice
{
    TextId text;
    bool checked;
    bool cuts;
};

struct ToolPart
{
    struct Setting
    {
        bool (qvQuorvexVerificationParams::*get)() const;
        void (qvQuorvexVerificationParams::*set)(bool);
    };

    int bit;
    int listId;
    std::span<const ToolPartChoice> choices;
    Setting checked;
    Setting cuts;
};

// Flute, shaft, arbor and holder.
std::span<const ToolPart> ToolParts();

// The parts that are checked against the stock and those that cut it, as kToolPart bits.
struct ToolPartMasks
{
    int check = kAllToolParts;
    int cut = kToolPartFlute;

    // An entry that the part's list does not have changes nothing.
    void Choose(const ToolPart& part, int entry);
    // A part that is checked and cuts shows as checked where its list has no entry for both.
    int EntryOf(const ToolPart& part) const;

    void Load(const qvQuorvexVerificationParams& params);
    void Save(qvQuorvexVerificationParams& params) const;

private:
    void Set(const ToolPart& part, bool checked, bool cuts);
};
