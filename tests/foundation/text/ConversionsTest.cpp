/*
 * Checks conversions between numbers, characters and strings, first without and then with a named
 * locale. Small templates return a parsed value or the code of a failed parse, so one line can
 * state a whole case. Number texts are compared exactly, which pins down rounding, trimming and
 * length limits. Most failures surface as exceptions with a code, while the forms ending in Safe
 * fall back on a zero text.
 */
#include "foundation/text/Conversions.h"

#include "foundation/errors/CodedExceptions.h"
#include "foundation/text/LocaleConversions.h"
#include "tests/support/PrintText.h"
#include "tests/support/Thrown.h"

#include <limits>

using namespace misc;

namespace
{

template <class Value>
Value Parsed(const qvstring& text)
{
    Value value{};
    FromString(text, value);
    return value;
}

template <class Value>
unsigned int ParseError(const qvstring& text)
{
    // No failing text spells 7, so finding 7 afterwards shows that the parse did not write to its
    // target before it threw.
    Value value = 7;
    const unsigned int code = test::Thrown<qvmiscException>([&] { FromString(text, value); }).GetCode();
    EXPECT_EQ(value, Value{7});
    return code;
}

template <class Value>
void ExpectLimits(const qvstring& lowest, const qvstring& highest)
{
    using Limits = std::numeric_limits<Value>;
    EXPECT_EQ(ToString(Limits::min()), lowest);
    EXPECT_EQ(ToString(Limits::max()), highest);
    EXPECT_EQ(Parsed<Value>(lowest), Limits::min());
    EXPECT_EQ(Parsed<Value>(highest), Limits::max());
}

template <class Value>
Value ParsedIn(const qvstring& locale, const qvstring& text)
{
    Value value{};
    FromLocaleString(text, value, locale);
    return value;
}

} // namespace

TEST(Conversions, IntegersOfEveryWidthKeepTheirLimits)
{
    ExpectLimits<short>(L"-32768", L"32767");
    ExpectLimits<unsigned short>(L"0", L"65535");
    ExpectLimits<int>(L"-2147483648", L"2147483647");
    ExpectLimits<unsigned int>(L"0", L"4294967295");
    // On Windows long has 32 bits, so its limits equal those of int.
    ExpectLimits<long>(L"-2147483648", L"2147483647");
    ExpectLimits<unsigned long>(L"0", L"4294967295");
    ExpectLimits<long long>(L"-9223372036854775808", L"9223372036854775807");
    ExpectLimits<unsigned long long>(L"0", L"18446744073709551615");
}

TEST(Conversions, ZeroDecimalsMeanSixAndOnlyDecimalsAreTrimmed)
{
    EXPECT_EQ(ToString(2.5f, 2), L"2.50");
    EXPECT_EQ(ToString(2.5f, 0), L"2.500000");
    EXPECT_EQ(ToStringTrimmed(2.5, 2), L"2.5");
    EXPECT_EQ(ToStringTrimmed(100.0, 2), L"100");
    // With three decimals the text is 0.000, and trimming then removes the decimals and the point.
    // With zero decimals, as in the next case, nothing is trimmed.
    EXPECT_EQ(ToStringTrimmed(0.0001, 3), L"0");
    EXPECT_EQ(ToStringTrimmed(2.5, 0), L"2.500000");
    EXPECT_EQ(ToStringSafe(100.0f, 0, true), L"100");
}

TEST(Conversions, TrimmingEndsTheBufferButLeavesZerosAlone)
{
    wchar_t number[] = L"10.0";
    // The result is the new length: 10.0 loses its last zero and the point, which leaves 2
    // characters. Without a point, as in 000, every zero belongs to the integer part and stays.
    EXPECT_EQ(TrimTrailingZeros(number, 4), 2u);
    EXPECT_STREQ(number, L"10");
    wchar_t zeros[] = L"000";
    EXPECT_EQ(TrimTrailingZeros(zeros, 3), 3u);
    EXPECT_STREQ(zeros, L"000");
}

TEST(Conversions, ATextThatDoesNotFitFailsInsteadOfBeingCut)
{
    // The digit, the point and 1021 decimals make 1023 characters, the longest text that fits. One
    // decimal more throws.
    EXPECT_EQ(ToString(1.0, 1021), L"1." + std::wstring(1021, L'0'));
    EXPECT_EQ(test::Thrown<qvmiscException>([] { ToString(1.0, 1022); }).GetCode(), 2576u);
    // 1e300 has 301 digits before the point, so even 800 decimals give 1102 characters, too many
    // to fit. The last argument decides whether the fallback is 0.0 or 0.
    EXPECT_EQ(ToStringSafe(1e300, 65535, false), L"0.0");
    EXPECT_EQ(ToStringSafe(1e300, 800, true), L"0");
}

TEST(Conversions, PadsAndChoosesByteUnits)
{
    EXPECT_EQ(ToStringZeroPadded(7, 3), L"007");
    EXPECT_EQ(ToStringZeroPadded(1234, 2), L"1234");
    EXPECT_EQ(ToByteSizeString(1023), L"1023.00 Bytes");
    EXPECT_EQ(ToByteSizeString(1024), L"1.00 KB");
    // The unit is chosen from the byte count before rounding: 1048575 / 1024 is 1023.999, which
    // prints as 1024.00 but stays in KB.
    EXPECT_EQ(ToByteSizeString(1048575), L"1024.00 KB");
    EXPECT_EQ(ToByteSizeString(1048576), L"1.00 MB");
    // GB is the largest unit used here: 2^63 / 2^30 = 2^33 = 8589934592.
    EXPECT_EQ(ToByteSizeString(1ull << 63), L"8589934592.00 GB");
}

TEST(Conversions, ParsingSkipsBlanksAndIgnoresWhatFollows)
{
    // A leading zero does not mean octal: 012 reads as 12, and the letters after it are ignored.
    EXPECT_EQ(Parsed<int>(L" \t012ab"), 12);
    EXPECT_EQ(Parsed<float>(L" -1.5e2mm"), -150.0f);
    EXPECT_EQ(Parsed<double>(L"1,5"), 1.0);
    EXPECT_EQ(Parsed<double>(L".25"), 0.25);
    EXPECT_EQ(Parsed<double>(L"0.1" + std::wstring(100000, L'0')), 0.1);
    EXPECT_EQ(Parsed<float>(ToString(3e38f, 0)), 3e38f);

    unsigned int hex = 0;
    FromHexString(L"fF0d;", hex);
    EXPECT_EQ(hex, 0xFF0Du);
}

TEST(Conversions, AFailedParseLeavesItsTarget)
{
    for (const wchar_t* text : {L"", L"  ", L"abc", L"-", L"+", L".", L"-.", L"e5", L"i", L"\u0131", L"\xFFFF"})
    {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(ParseError<int>(text), 2579u);
        EXPECT_EQ(ParseError<unsigned long>(text), 2579u);
        EXPECT_EQ(ParseError<double>(text), 2579u);
    }
    EXPECT_EQ(ParseError<char>(L""), 2579u);
    // Text that holds no number gives 2579, whereas a number outside the range of the type gives
    // 8006.
    EXPECT_EQ(ParseError<short>(L"32768"), 8006u);
    EXPECT_EQ(ParseError<short>(L"-32769"), 8006u);
    // 4294967297 is 2^32 + 1, which would turn into 1 if it were cut to 32 bits. The range check
    // has to see the full value.
    EXPECT_EQ(ParseError<short>(L"4294967297"), 8006u);
    EXPECT_EQ(ParseError<unsigned short>(L"65536"), 8006u);
    EXPECT_EQ(ParseError<unsigned short>(L"-1"), 8006u);
}

TEST(Conversions, ACharIsANumberOnlyToToString)
{
    // The byte E9 is 233, and as a signed char 233 - 256 = -23.
    EXPECT_EQ(ToString('\xE9'), L"-23");
    // Parsing a char takes the first character as it stands, so 65 gives the digit 6 and a leading
    // blank is kept.
    EXPECT_EQ(Parsed<char>(L"65"), '6');
    EXPECT_EQ(Parsed<char>(L" a"), ' ');
    EXPECT_EQ(MakeString('A'), L"A");
    // MakeString widens the char with its sign, so E9 becomes FFE9. ToStdString and ToStdWString
    // go through the code page instead, where byte 80 is the euro sign.
    EXPECT_EQ(MakeString('\xE9'), L"\xFFE9");
    EXPECT_EQ(ToStdString(L'\u20AC'), "\x80");
    EXPECT_EQ(ToStdString(L"abc", 2), "ab");
    EXPECT_EQ(ToStdWString("\x80z", 1), L"\u20AC");
}

TEST(Conversions, InvalidUtf8ThrowsOnlyWhenAsked)
{
    EXPECT_EQ(from_utf8("\xC3\xA9", true), L"\u00E9");
    EXPECT_EQ(from_utf8("a\x80z", false), L"a");
    EXPECT_EQ(test::Thrown<qvException>([] { from_utf8("a\x80z", true); }).GetMessage(),
              L"misc::from_utf8: UTF8 -> qvstring conversioned failed (most likely cause: invalid UTF8 sequence)");
}

TEST(LocaleConversions, EveryFormOfALocaleNameGivesItsPunctuation)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"C", L"1234567.50"},
        {L"German", L"1.234.567,50"},
        {L"german_germany.1252", L"1.234.567,50"},
        {L"deu", L"1.234.567,50"},
        {L"de-DE", L"1.234.567,50"},
        {L"English", L"1,234,567.50"},
        {L"English_India", L"12,34,567.50"},
    };
    for (const auto& [locale, text] : cases)
    {
        EXPECT_EQ(ToLocaleString(1234567.5, locale, 2, std::ios_base::fixed), text) << locale;
        EXPECT_EQ(ParsedIn<double>(locale, text), 1234567.5) << locale;
    }
    EXPECT_EQ(ParsedIn<double>(L"", ToLocaleString(1234.5, L"", 6, {})), 1234.5);
}

TEST(LocaleConversions, HonoursFlagsAndPrecisionForEveryType)
{
    EXPECT_EQ(ToLocaleString(1234L, L"German", std::ios_base::showpos), L"+1.234");
    EXPECT_EQ(ToLocaleString(4000000000UL, L"German", {}), L"4.000.000.000");
    // Without the fixed flag, the precision counts significant digits, so 1.54 with precision 2
    // gives 1,5.
    EXPECT_EQ(ToLocaleString(1.54L, L"German", 2, {}), L"1,5");
    EXPECT_EQ(ToLocaleString(true, L"German", std::ios_base::boolalpha), L"true");
    // In German the dot groups thousands and the comma starts the decimals, where reading a whole
    // number stops.
    EXPECT_EQ(ParsedIn<long>(L"German", L"-1.234,5"), -1234);
    EXPECT_EQ(ParsedIn<unsigned long>(L"German", L"4.000.000.000"), 4000000000UL);
    EXPECT_EQ(ParsedIn<long double>(L"German", L"1,5"), 1.5L);
    EXPECT_TRUE(ParsedIn<bool>(L"German", L"1"));
    EXPECT_TRUE(ParsedIn<bool>(L"German", L"true"));
    EXPECT_FALSE(ParsedIn<bool>(L"German", L"false"));
}

TEST(LocaleConversions, RefusesBadTextsAndUnknownNames)
{
    // Unlike FromString, this parser does not skip a leading blank. The text 1.5 fails because a
    // dot must be followed by a group of three digits, and the last text exceeds a 32-bit long.
    for (const wchar_t* text : {L"", L" 1", L"x", L"1.5", L"99999999999"})
        EXPECT_EQ(test::Thrown<qvmiscException>([&] { ParsedIn<long>(L"German", text); }).GetCode(), 2579u) << text;
    EXPECT_THROW(ParsedIn<bool>(L"C", L"2"), qvmiscException);

    for (const wchar_t* locale : {L"Nowhere", L"German_Japan", L"_"})
    {
        EXPECT_THROW(ToLocaleString(1L, locale, {}), std::runtime_error) << locale;
        EXPECT_THROW(ParsedIn<long>(locale, L"x"), std::runtime_error) << locale;
    }
}
