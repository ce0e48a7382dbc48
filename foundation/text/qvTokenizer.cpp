#include "foundation/text/qvTokenizer.h"

#include <algorithm>
#include <string_view>

namespace misc
{
namespace
{

bool Contains(const qvstring& set, wchar_t character)
{
    return set.GetWString().find(character) != std::wstring::npos;
}

// Cuts the text before the next `mark` from `rest`, drops the mark, and returns that text. Without a mark it is all.
std::wstring_view TakeUpTo(std::wstring_view& rest, std::wstring_view mark)
{
    const std::wstring_view taken = rest.substr(0, mark.empty() ? rest.size() : rest.find(mark));
    rest.remove_prefix(std::min(rest.size(), taken.size() + mark.size()));
    return taken;
}

} // namespace

qvTokenizer::qvTokenizer(const qvstring& splitAt, const qvstring& quotes, bool anyOf) : m_anyOf(anyOf), m_quotes(quotes)
{
    (anyOf ? m_delimiters : m_separator) = splitAt;
}

void qvTokenizer::SetDelimiters(const qvstring& delimiters)
{
    m_delimiters = delimiters;
    m_anyOf = true;
}

void qvTokenizer::SetSeparator(const qvstring& separator)
{
    m_separator = separator;
    m_anyOf = false;
}

void qvTokenizer::Tokenize(const qvstring& text)
{
    // The text may be one of our own tokens.
    const std::wstring copy = text.ToWString();
    if (m_anyOf)
        SplitAtDelimiters(copy);
    else
        SplitAtSeparator(copy);
}

void qvTokenizer::SplitAtDelimiters(const std::wstring& text)
{
    m_tokens.clear();
    qvstring token;
    const auto endToken = [&] {
        if (!token.IsEmpty())
            m_tokens.push_back(std::exchange(token, qvstring()));
    };

    bool quoted = false;
    for (const wchar_t character : text)
    {
        if (!quoted && Contains(m_delimiters, character))
            endToken();
        else if (Contains(m_quotes, character))
            quoted = !quoted;
        else
            token += character;
    }
    endToken();
}

void qvTokenizer::SplitAtSeparator(const std::wstring& text)
{
    const std::wstring_view separator = m_separator.GetWString();
    const std::wstring_view quote = m_quotes.GetWString();
    std::wstring_view rest = text;
    while (!rest.empty())
    {
        const std::wstring_view start = rest;
        const std::wstring_view head = TakeUpTo(rest, separator);
        if (head.empty())
            continue;

        // Where no separator is left to protect, quotes are ordinary text.
        const bool isLast = head.size() == start.size();
        if (isLast || quote.empty() || head.find(quote) == head.npos)
        {
            m_tokens.emplace_back(std::wstring(head));
            continue;
        }

        rest = start;
        std::wstring token(TakeUpTo(rest, quote));
        token += TakeUpTo(rest, quote);
        token += TakeUpTo(rest, separator);
        m_tokens.emplace_back(std::move(token));
    }
}

} // namespace misc
