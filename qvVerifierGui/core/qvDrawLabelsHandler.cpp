/*
 * Builds label texts by filling Boost.Format strings, one per slot, and ending each line with a
 * semicolon. A slot is a text's distance from kTextLabelGouge; the same number indexes the own
 * wordings, the handler's formats and its kept parses. ReplaceUnfitLibraryFormats checks a new
 * library and leaves flags that all handlers share. LoadLabelFormats then copies the texts, and
 * SetLabelFormats can overwrite most of them. Unit texts are fetched anew for each header or
 * distance.
 */
#include "qvVerifierGui/core/qvDrawLabelsHandler.h"

#include "foundation/errors/qvException.h"
#include "foundation/text/Conversions.h"
#include "qvVerifierGui/core/GuiTexts.h"
#include "qvVerifierGui/core/ShownNumbers.h"

#include <boost/format.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

constexpr wchar_t kLineEnd = L';';
constexpr unsigned kMostValues = 3;

// How many values each slot is given, and the plug-in's own wording of it, which stands in for a library's text that
// does not take them.
struct Slot
{
    unsigned valueCount;
    const wchar_t* ownText;
};
// The rows must stay in the order of the text numbers from kTextLabelGouge on, since SlotOf finds
// a row by subtraction. The count and the own wording must both fit the values that the Format
// methods feed to that slot.
constexpr std::array<Slot, kLabelFormatCount> kSlots = {{{0, L"Gouge"},
                                                         {0, L"Excess"},
                                                         {0, L"Point"},
                                                         {3, L"X %1$.3f  Y %2$.3f  Z %3$.3f"},
                                                         {1, L"Deviation: %1$.4f"},
                                                         {1, L"Deviation before offset: %1$.4f"},
                                                         {1, L"Deviation with offset: %1$.4f"},
                                                         {1, L"Part: %1%"},
                                                         {1, L"Operation: %1%"},
                                                         {1, L"Tool: %1%"},
                                                         {1, L"Move: %1%"},
                                                         {0, L"Distance"},
                                                         {1, L"Distance: %1$.4f"},
                                                         {1, L"Index: %1%"},
                                                         {0, L" (mm)"},
                                                         {0, L" (in)"}}};

// The FormatTexts hold a text in this place that no slot takes; the others fill the slots in order.
constexpr std::size_t kDroppedFormatText = 7;

// The slots whose library text was put aside when the library was loaded.
std::array<bool, kLabelFormatCount> replacedSlots{};

// Parsing a format costs as much as using it, and a report can hold very many labels, so the last parse is kept.
class Parser
{
public:
    // The result refers to the kept format and holds until the next Parse. clear() drops the
    // values of the previous label but not the parsed text. If parsing throws, emplace leaves
    // m_format empty, so the old m_text cannot pass for a match next time.
    boost::wformat& Parse(const misc::qvstring& text)
    {
        if (!m_format || text != m_text)
        {
            m_format.emplace(text.GetWString());
            m_text = text;
        }
        return m_format->clear();
    }

private:
    misc::qvstring m_text;
    std::optional<boost::wformat> m_format;
};

unsigned SlotOf(TextId format)
{
    return format.number - kTextLabelGouge.number;
}

misc::qvstring GetSlotText(unsigned slot)
{
    return replacedSlots[slot] ? misc::qvstring(kSlots[slot].ownText) : GetGUIText(kTextLabelGouge + slot);
}

TextId UnitTextOf(bool metric)
{
    return metric ? kTextLabelUnitMetric : kTextLabelUnitInch;
}

misc::qvstring GetUnitText(bool metric)
{
    return GetSlotText(SlotOf(UnitTextOf(metric)));
}

bool TakesValues(const misc::qvstring& text, unsigned valueCount)
{
    try
    {
        return qvDrawLabelsHandler::VerifyForBoostFormat(text, valueCount);
    }
    catch (const misc::qvException&)
    {
        return false;
    }
}

// The distance is formatted, and then read again as a format with the unit behind it.
misc::qvstring FormatDistance(const misc::qvstring& format, float distance)
{
    // With the format "L %1$.1f%%%%" and 2.5 this gives "L 2.5%%", which the second formatting
    // turns into "L 2.5%".
    return (boost::wformat(format.GetWString()) % distance).str();
}

misc::qvstring DescribeValueCount(unsigned count)
{
    if (count == 0)
        return L"no value";
    return misc::ToString(count) + (count == 1 ? L" value" : L" values");
}

[[noreturn]] void ThrowUnfitFormat(const wchar_t* reason, const misc::qvstring& text, unsigned valueCount)
{
    throw misc::qvException(0, misc::qvstring(L"qvDrawLabelsHandler::VerifyForBoostFormat failed!\n") + reason +
                                   L"\nText :" + text + L".\nNumber of arguments expected: " +
                                   misc::ToString(valueCount));
}

} // namespace

// Each slot has its own parser because a label moves from slot to slot with its lines, and a
// single shared parse would be thrown away each time. Const methods write to these parsers, so two
// threads must not format with the same handler at once.
struct qvDrawLabelsHandler::Parsers
{
    std::array<Parser, kLabelFormatCount> slots;
};

qvDrawLabelsHandler::qvDrawLabelsHandler() : m_parsers(std::make_unique<Parsers>()) {}

// Defined here, where Parsers is complete, because unique_ptr has to delete one.
qvDrawLabelsHandler::~qvDrawLabelsHandler() = default;

void qvDrawLabelsHandler::LoadLabelFormats()
{
    for (unsigned slot = 0; slot < kLabelFormatCount; ++slot)
        m_formats[slot] = GetSlotText(slot);
}

void qvDrawLabelsHandler::SetLabelFormats(const FormatTexts& texts)
{
    auto formats = m_formats;
    std::size_t slot = 0;
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        // VerifyForBoostFormat throws instead of returning false, so the dropped text alone is
        // passed over, and an error leaves m_formats untouched. Texts 0 to 6 go to slots 0 to 6
        // and texts 8 to 13 to slots 7 to 12; slots 13 to 15 keep what they had.
        if (i != kDroppedFormatText && VerifyForBoostFormat(texts[i], kSlots[slot].valueCount))
            formats[slot++] = texts[i];
    }
    m_formats = std::move(formats);
}

std::vector<misc::qvstring> qvDrawLabelsHandler::ReplaceUnfitLibraryFormats()
{
    std::array<std::optional<misc::qvstring>, kLabelFormatCount> texts;
    for (unsigned slot = 0; slot < kLabelFormatCount; ++slot)
    {
        try
        {
            texts[slot] = GetGUIText(kTextLabelGouge + slot);
        }
        catch (const misc::qvException&)
        {
            // Left out: the loading of the formats reports it.
        }
        // Set for every slot, also to false, so that no flag of the library before stays. A
        // missing text counts as not replaced.
        replacedSlots[slot] = texts[slot] && !TakesValues(*texts[slot], kSlots[slot].valueCount);
    }

    // What the distance's first formatting leaves, a percent sign among it, must be a format of no value.
    const unsigned distance = SlotOf(kTextLabelDistance);
    bool unfitResult = false;
    if (texts[distance] && !replacedSlots[distance])
    {
        // Taking one value is not enough here: "%1$.1f%%" does so, but leaves "1.0%", whose
        // percent sign opens a directive when the text is read again. Both units are tried, in the
        // wording that will be used, since either can be asked for later.
        const misc::qvstring length = FormatDistance(*texts[distance], 1.0f);
        for (const bool metric : {true, false})
        {
            const unsigned unit = SlotOf(UnitTextOf(metric));
            const misc::qvstring unitText =
                replacedSlots[unit] ? misc::qvstring(kSlots[unit].ownText) : texts[unit].value_or(L"");
            unfitResult = unfitResult || !TakesValues(length + unitText, 0);
        }
        replacedSlots[distance] = unfitResult;
    }

    std::vector<misc::qvstring> lines;
    for (unsigned slot = 0; slot < kLabelFormatCount; ++slot)
    {
        if (!replacedSlots[slot])
            continue;
        const TextId format = kTextLabelGouge + slot;
        misc::qvstring line = misc::qvstring(L"[") + format.section + L"] " + misc::ToString(format.number) + L" \"" +
                              *texts[slot] + L"\" must take " + DescribeValueCount(kSlots[slot].valueCount);
        if (slot == distance && unfitResult)
            line += L", and a percent sign is written %%%% in it";
        lines.push_back(std::move(line));
    }
    return lines;
}

template <class... Values>
misc::qvstring qvDrawLabelsHandler::FormatLine(TextId format, const Values&... values) const
{
    const std::size_t slot = SlotOf(format);
    misc::qvstring line = (m_parsers->slots[slot].Parse(m_formats[slot]) % ... % values).str();
    // Only a value with a minus sign can come out as "-0".
    const bool negative = (std::signbit(static_cast<double>(values)) || ...);
    // With four decimals -0.00001 comes out as "-0.0000", which has to lose its sign; without a
    // negative value the search is spared.
    return AppendLabelLine(negative ? WithoutSignsOfZero(std::move(line)) : std::move(line));
}

misc::qvstring qvDrawLabelsHandler::FormatHeader(TextId format, bool metric) const
{
    const std::size_t slot = SlotOf(format);
    // Format and unit are joined before parsing, so "Gouge" and " (mm)" give "Gouge (mm);". A
    // change of unit changes the joined text and so leads to a new parse.
    return AppendLabelLine(m_parsers->slots[slot].Parse(m_formats[slot] + GetUnitText(metric)).str());
}

misc::qvstring qvDrawLabelsHandler::FormatPosition(const Point& point) const
{
    return FormatLine(kTextLabelPosition, point.x, point.y, point.z);
}

misc::qvstring qvDrawLabelsHandler::FormatDeviation(float deviation, float offset, float withOffset) const
{
    if (offset == 0.0f)
        return FormatLine(kTextLabelDeviation, deviation);
    // With the own wordings, a deviation of 0.25 and an offset of 0.1 show 0.2500 and then 0.3500
    // for a report entry, but 0.2500 and then 0.1500 for a picked point.
    return FormatLine(kTextLabelDeviationBeforeOffset, deviation) +
           FormatLine(kTextLabelDeviationAfterOffset, withOffset);
}

void qvDrawLabelsHandler::FormatDeviationText(const Entry& entry, float offset, misc::qvstring& result) const
{
    result += FormatPosition(entry.position);
    result += FormatDeviation(entry.deviation, offset, offset + entry.deviation);
    if (entry.toolNumber >= 0)
    {
        result += FormatLine(kTextLabelTool, entry.toolNumber);
        result += FormatLine(kTextLabelOperation, entry.operationNumber);
    }
}

misc::qvstring qvDrawLabelsHandler::FormatGougeLabel(const Entry& entry, float offset, bool metric) const
{
    misc::qvstring result = FormatHeader(kTextLabelGouge, metric);
    FormatDeviationText(entry, offset, result);
    return result;
}

misc::qvstring qvDrawLabelsHandler::FormatExcessLabel(const Entry& entry, float offset, bool metric) const
{
    misc::qvstring result = FormatHeader(kTextLabelExcess, metric);
    FormatDeviationText(entry, offset, result);
    return result;
}

misc::qvstring qvDrawLabelsHandler::FormatPointLabel(const Point& point, float value, float offset,
                                                     std::int32_t instanceIndex, ColorizationMode mode,
                                                     std::int32_t markedPart, std::int32_t operation, std::int32_t tool,
                                                     bool metric) const
{
    misc::qvstring result = FormatHeader(kTextLabelPoint, metric);
    result += FormatPosition(point);
    // Like a report's deviation, a picked value is from the target; its second line takes the offset off where a
    // report's adds it.
    result += mode == ColorizationMode::MarkParts ? FormatLine(kTextLabelMarkedPart, markedPart)
                                                  : FormatDeviation(value, offset, value - offset);
    // The operation decides here, not the tool as in a report entry: operation 0 leaves out both
    // lines, while tool 0 in an entry is shown.
    if (operation > 0)
    {
        result += FormatLine(kTextLabelTool, tool);
        result += FormatLine(kTextLabelOperation, operation);
    }
    result += FormatLine(kTextLabelIndex, instanceIndex);
    return result;
}

misc::qvstring qvDrawLabelsHandler::FormatPartLabel(const Point& point, std::uint32_t partNumber) const
{
    return FormatPosition(point) + FormatLine(kTextLabelIndex, partNumber);
}

misc::qvstring qvDrawLabelsHandler::FormatDistanceLabel(float distance, bool metric) const
{
    // Formatted twice: a percent sign has to be written as four in this format, and as two in the unit text.
    const misc::qvstring length = FormatDistance(m_formats[SlotOf(kTextLabelDistance)], distance);
    // Parsed anew each time, because the distance is part of this text and a kept parse would
    // seldom match.
    return AppendLabelLine(boost::wformat((length + GetUnitText(metric)).GetWString()).str());
}

misc::qvstring qvDrawLabelsHandler::AppendLabelLine(misc::qvstring text)
{
    text += kLineEnd;
    return text;
}

// Tries the format out with the floats 1, 2 and 3, as far as valueCount goes. Boost.Format throws
// while being fed when there are more values than places, and in str() when there are fewer: "%1%
// %2%" with one value fails there. A place used twice needs one value.
bool qvDrawLabelsHandler::VerifyForBoostFormat(const misc::qvstring& text, unsigned valueCount)
{
    if (valueCount > kMostValues)
        ThrowUnfitFormat(L"Can't test this number of arguments!", text, valueCount);
    try
    {
        boost::wformat format(text.GetWString());
        for (unsigned value = 1; value <= valueCount; ++value)
            format % static_cast<float>(value);
        format.str();
    }
    catch (...)
    {
        // Parse errors and wrong counts alike become a qvException, the one type that TakesValues
        // catches.
        ThrowUnfitFormat(L"Number of arguments not suficient!", text, valueCount);
    }
    return true;
}

// Both results are carried on, not reset, so one pair can run over many labels and has to start at
// 0. "ab;cde;" adds 2 and raises `longest` to 3. Characters behind the last semicolon count for
// nothing, as a line is counted at its end.
void qvDrawLabelsHandler::CountLabelLines(const misc::qvstring& text, std::uint32_t& count, std::int32_t& longest)
{
    std::int32_t length = 0;
    for (const wchar_t unit : text.GetWString())
    {
        if (unit != kLineEnd)
        {
            ++length;
            continue;
        }
        ++count;
        longest = std::max(longest, std::exchange(length, 0));
    }
}
