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

// How many values each of the FormatTexts takes. The one without a count is dropped.
constexpr std::array<std::optional<unsigned>, 14> kValueCounts = {0, 0, 0, 3, 1, 1, 1, std::nullopt, 1, 1, 1, 1, 0, 1};

// Parsing a format costs as much as using it, and a report can hold very many labels, so the last parse is kept.
class Parser
{
public:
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

std::size_t SlotOf(TextId format)
{
    return format.number - kTextLabelGouge.number;
}

misc::qvstring GetUnitText(bool metric)
{
    return GetGUIText(metric ? kTextLabelUnitMetric : kTextLabelUnitInch);
}

[[noreturn]] void ThrowUnfitFormat(const wchar_t* reason, const misc::qvstring& text, unsigned valueCount)
{
    throw misc::qvException(0, misc::qvstring(L"qvDrawLabelsHandler::VerifyForBoostFormat failed!\n") + reason +
                                   L"\nText :" + text + L".\nNumber of arguments expected: " +
                                   misc::ToString(valueCount));
}

} // namespace

struct qvDrawLabelsHandler::Parsers
{
    std::array<Parser, kLabelFormatCount> slots;
};

qvDrawLabelsHandler::qvDrawLabelsHandler() : m_parsers(std::make_unique<Parsers>()) {}

qvDrawLabelsHandler::~qvDrawLabelsHandler() = default;

void qvDrawLabelsHandler::LoadLabelFormats()
{
    for (unsigned slot = 0; slot < kLabelFormatCount; ++slot)
        m_formats[slot] = GetGUIText(kTextLabelGouge + slot);
}

void qvDrawLabelsHandler::SetLabelFormats(const FormatTexts& texts)
{
    auto formats = m_formats;
    auto slot = formats.begin();
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        if (kValueCounts[i] && VerifyForBoostFormat(texts[i], *kValueCounts[i]))
            *slot++ = texts[i];
    }
    m_formats = std::move(formats);
}

template <class... Values>
misc::qvstring qvDrawLabelsHandler::FormatLine(TextId format, const Values&... values) const
{
    const std::size_t slot = SlotOf(format);
    misc::qvstring line = (m_parsers->slots[slot].Parse(m_formats[slot]) % ... % values).str();
    // Only a value with a minus sign can come out as "-0".
    const bool negative = (std::signbit(static_cast<double>(values)) || ...);
    return AppendLabelLine(negative ? WithoutSignsOfZero(std::move(line)) : std::move(line));
}

misc::qvstring qvDrawLabelsHandler::FormatHeader(TextId format, bool metric) const
{
    const std::size_t slot = SlotOf(format);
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
    // A picked value includes the offset, which a reported deviation does not.
    result += mode == ColorizationMode::MarkParts ? FormatLine(kTextLabelMarkedPart, markedPart)
                                                  : FormatDeviation(value, offset, value - offset);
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
    const std::wstring length = (boost::wformat(m_formats[SlotOf(kTextLabelDistance)].GetWString()) % distance).str();
    return AppendLabelLine(boost::wformat(length + GetUnitText(metric).GetWString()).str());
}

misc::qvstring qvDrawLabelsHandler::AppendLabelLine(misc::qvstring text)
{
    text += kLineEnd;
    return text;
}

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
        ThrowUnfitFormat(L"Number of arguments not suficient!", text, valueCount);
    }
    return true;
}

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
