#include "foundation/text/LocaleConversions.h"

#include "foundation/errors/CodedExceptions.h"
#include "win32/Win32.h"

#include <algorithm>
#include <climits>
#include <locale>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

// The standard library of this toolchain knows only the "C" locale, so the punctuation comes from Windows.
namespace misc
{
namespace
{

std::wstring LocaleInfo(const std::wstring& locale, LCTYPE type)
{
    wchar_t text[128];
    return ::GetLocaleInfoEx(locale.c_str(), type, text, std::size(text)) ? text : L"";
}

bool SameName(const std::wstring& left, const std::wstring& right)
{
    return !left.empty() && ::CompareStringOrdinal(left.c_str(), -1, right.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// A language's own locale ("de") comes before those of its countries ("de-AT").
std::vector<std::wstring> SystemLocales()
{
    std::vector<std::wstring> locales;
    const auto collect = [](LPWSTR name, DWORD, LPARAM list) -> BOOL {
        if (*name)
            reinterpret_cast<std::vector<std::wstring>*>(list)->emplace_back(name);
        return TRUE;
    };
    ::EnumSystemLocalesEx(collect, LOCALE_ALL, reinterpret_cast<LPARAM>(&locales), nullptr);
    std::ranges::sort(locales);
    return locales;
}

std::optional<std::wstring> FindWindowsLocale(const std::wstring& name)
{
    if (name.empty())
    {
        wchar_t user[LOCALE_NAME_MAX_LENGTH] = L"";
        ::GetUserDefaultLocaleName(user, LOCALE_NAME_MAX_LENGTH);
        return user;
    }

    const std::size_t underscore = name.find(L'_');
    const std::wstring language = name.substr(0, underscore);
    const std::wstring country = underscore == name.npos ? L"" : name.substr(underscore + 1);
    for (const std::wstring& locale : SystemLocales())
    {
        const auto has = [&](const std::wstring& part, LCTYPE english, LCTYPE abbreviated) {
            return SameName(part, LocaleInfo(locale, english)) || SameName(part, LocaleInfo(locale, abbreviated));
        };
        if (SameName(name, locale))
            return locale;
        if (has(language, LOCALE_SENGLISHLANGUAGENAME, LOCALE_SABBREVLANGNAME) &&
            (country.empty() || has(country, LOCALE_SENGLISHCOUNTRYNAME, LOCALE_SABBREVCTRYNAME)))
            return locale;
    }
    return std::nullopt;
}

// Windows ends the sizes with ";0" when the last one repeats. For the standard library it repeats unless stopped.
std::string GroupSizes(const std::wstring& windowsSizes)
{
    std::string sizes;
    for (const wchar_t digit : windowsSizes)
    {
        if (digit == L'0')
            return sizes;
        if (digit != L';')
            sizes += static_cast<char>(digit - L'0');
    }
    return sizes + static_cast<char>(CHAR_MAX);
}

class WindowsPunctuation : public std::numpunct<wchar_t>
{
public:
    explicit WindowsPunctuation(const std::wstring& locale)
        : m_point(LocaleInfo(locale, LOCALE_SDECIMAL)), m_separator(LocaleInfo(locale, LOCALE_STHOUSAND)),
          m_grouping(m_separator.empty() ? "" : GroupSizes(LocaleInfo(locale, LOCALE_SGROUPING)))
    {
    }

private:
    wchar_t do_decimal_point() const override { return m_point.empty() ? L'.' : m_point[0]; }
    wchar_t do_thousands_sep() const override { return m_separator[0]; }
    std::string do_grouping() const override { return m_grouping; }

    std::wstring m_point;
    std::wstring m_separator;
    std::string m_grouping;
};

// Only a code page goes: a country's name may hold a point too.
std::wstring WithoutCodePage(const std::wstring& name)
{
    const std::size_t point = name.rfind(L'.');
    const bool hasCodePage = point != name.npos && point + 1 < name.size() && name[point + 1] != L' ';
    return hasCodePage ? name.substr(0, point) : name;
}

std::locale NamedLocale(const qvstring& name)
{
    if (name == L"C")
        return std::locale::classic();

    const std::optional<std::wstring> locale = FindWindowsLocale(WithoutCodePage(name.GetWString()));
    if (!locale)
        throw std::runtime_error("bad locale name: " + name.ToAnsi());
    // The locale owns the facet.
    return {std::locale::classic(), new WindowsPunctuation(*locale)};
}

template <class Value>
qvstring Write(Value value, const qvstring& locale, std::ios_base::fmtflags flags,
               std::optional<std::streamsize> precision = std::nullopt)
{
    std::wostringstream stream;
    stream.imbue(NamedLocale(locale));
    stream.setf(flags);
    if (precision)
        stream.precision(*precision);
    stream << value;
    return stream.str();
}

template <class Value>
Value Read(const qvstring& text, const qvstring& locale,
           std::initializer_list<std::ios_base::fmtflags> attempts = {std::ios_base::dec})
{
    const std::locale named = NamedLocale(locale);
    for (const std::ios_base::fmtflags flags : attempts)
    {
        std::wistringstream stream(text.GetWString());
        stream.imbue(named);
        stream.flags(flags);
        if (Value value; stream >> value)
            return value;
    }
    throw qvmiscException(qvmiscException::kStringToValueFailed);
}

} // namespace

qvstring ToLocaleString(long value, const qvstring& locale, std::ios_base::fmtflags flags)
{
    return Write(value, locale, flags);
}

qvstring ToLocaleString(unsigned long value, const qvstring& locale, std::ios_base::fmtflags flags)
{
    return Write(value, locale, flags);
}

qvstring ToLocaleString(bool value, const qvstring& locale, std::ios_base::fmtflags flags)
{
    return Write(value, locale, flags);
}

qvstring ToLocaleString(double value, const qvstring& locale, std::streamsize precision, std::ios_base::fmtflags flags)
{
    return Write(value, locale, flags, precision);
}

qvstring ToLocaleString(long double value, const qvstring& locale, std::streamsize precision,
                        std::ios_base::fmtflags flags)
{
    return Write(value, locale, flags, precision);
}

void FromLocaleString(const qvstring& text, long& target, const qvstring& locale)
{
    target = Read<long>(text, locale);
}

void FromLocaleString(const qvstring& text, unsigned long& target, const qvstring& locale)
{
    target = Read<unsigned long>(text, locale);
}

void FromLocaleString(const qvstring& text, double& target, const qvstring& locale)
{
    target = Read<double>(text, locale);
}

void FromLocaleString(const qvstring& text, long double& target, const qvstring& locale)
{
    target = Read<long double>(text, locale);
}

void FromLocaleString(const qvstring& text, bool& target, const qvstring& locale)
{
    target = Read<bool>(text, locale, {std::ios_base::dec, std::ios_base::boolalpha});
}

} // namespace misc
