#include "qvVerifierGui/panels/colorization/ColorSchemeText.h"

#include "foundation/errors/qvException.h"
#include "foundation/text/Conversions.h"
#include "foundation/text/qvTokenizer.h"

#include <cmath>

namespace
{

constexpr wchar_t kOpenTopWord[] = L"max";
constexpr std::size_t kChannelCount = 3;
// Six decimals are what every reader of these texts has known. The exact value of the smallest float has 149.
constexpr unsigned short kFewestKeyDecimals = 6;
constexpr unsigned short kMostKeyDecimals = 149;

misc::qvstring NumberText(float value)
{
    return misc::ToString(value, 0);
}

float ReadNumber(const misc::qvstring& field, float fallback)
{
    try
    {
        float value = fallback;
        misc::FromString(field, value);
        return std::isfinite(value) ? value : fallback;
    }
    catch (const misc::qvException&)
    {
        return fallback;
    }
}

// Six decimals keep a length in millimetres, not the same length in inches: a key takes as many as it needs to be read
// back as it was.
misc::qvstring KeyText(float key)
{
    misc::qvstring text = misc::ToString(key, kFewestKeyDecimals);
    for (unsigned short decimals = kFewestKeyDecimals + 1;
         std::isfinite(key) && ReadNumber(text, NAN) != key && decimals <= kMostKeyDecimals; ++decimals)
        text = misc::ToString(key, decimals);
    return text;
}

misc::qvTokenizer::Tokens Split(const misc::qvstring& text, const wchar_t* delimiter)
{
    misc::qvTokenizer tokenizer(delimiter, L"\"", true);
    tokenizer.Tokenize(text);
    return tokenizer.GetTokens();
}

} // namespace

misc::qvstring FormatSchemeText(const std::vector<SchemeEntry>& entries)
{
    misc::qvstring text;
    for (const SchemeEntry& entry : entries)
    {
        text += entry.key == kOpenTop ? kOpenTopWord : KeyText(entry.key);
        for (const float channel : {entry.red, entry.green, entry.blue})
            text += L"," + NumberText(channel);
        text += L';';
    }
    return text;
}

std::vector<SchemeEntry> ParseSchemeText(const misc::qvstring& text, ColorizationMode mode)
{
    std::vector<SchemeEntry> entries;
    misc::qvTokenizer::Tokens parts = Split(text, L";");
    for (misc::qvstring& part : parts)
    {
        const misc::qvTokenizer::Tokens fields = Split(part.Trim(L" \r\n\t"), L",");
        const bool hasKeys = fields.size() % (kChannelCount + 1) == 0;
        if (!hasKeys && fields.size() % kChannelCount != 0)
            continue;

        for (auto field = fields.begin(); field != fields.end(); field += kChannelCount)
        {
            float key = &part == &parts.back() ? kOpenTop : static_cast<float>(entries.size() + 1);
            // The word for the open top is no number, and so leaves the key as it is.
            if (hasKeys)
                key = ReadNumber(*field++, key);
            entries.push_back({key, ReadNumber(field[0], 0), ReadNumber(field[1], 0), ReadNumber(field[2], 0)});
            if (mode == ColorizationMode::RemovedMaterial)
                return entries;
        }
    }
    return entries;
}
