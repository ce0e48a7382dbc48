// The text in which the host's parameters keep a colour scheme: "key,red,green,blue;" for each entry, with channels
// from 0 to 1 and "max" as the key of the open top.
#pragma once

#include "foundation/text/qvstring.h"
#include "qvVerifierGui/panels/colorization/ColorMap.h"

#include <vector>

// Whole texts that stand in place of entries. Callers look for them first: the reader knows nothing of them.
inline constexpr wchar_t kAutomaticSchemeText[] = L"auto";
inline constexpr wchar_t kGougeExcessSchemeText[] = L"gougeExcess";

// Channels get six decimals. A key gets six or more: as many as it takes for ParseSchemeText to give it back as it was.
misc::qvstring FormatSchemeText(const std::vector<SchemeEntry>& entries);

// Never fails, and gives only finite numbers. An entry without a readable key gets its position from 1, or the open top
// when it stands in the text's last part; an unreadable channel is 0. A part between semicolons is skipped unless it
// holds whole groups of four fields, or of three without keys. The removed material has one entry at most.
std::vector<SchemeEntry> ParseSchemeText(const misc::qvstring& text, ColorizationMode mode);
