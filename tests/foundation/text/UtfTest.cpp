/*
 * Checks the conversions between UTF-8, UTF-16 and UTF-32 at three levels: ranges with explicit
 * ends, whole strings and single characters. One helper runs a range converter and returns its
 * result, the input used and the output, so a case shows exactly where a conversion stopped. Valid
 * text is compared with what Windows produces, while broken text is tried in the strict and
 * lenient modes.
 */
#include "foundation/text/Utf.h"

#include "win32/Win32.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace misc;
using namespace std::string_literals;

namespace
{

// The result, the number of input units used and the output.
template <class In, class Out>
std::tuple<UtfResult, int, std::basic_string<Out>> Convert(UtfResult (*converter)(const In*&, const In*, Out*&, Out*,
                                                                                  UtfMode),
                                                           const std::type_identity_t<std::basic_string<In>>& input,
                                                           UtfMode mode, std::size_t room = 16)
{
    std::basic_string<Out> output(room, 0);
    const In* in = input.data();
    Out* out = output.data();
    // The converter moves both pointers, so their distance from the start gives the units read and
    // written.
    const UtfResult result = converter(in, in + input.size(), out, out + room, mode);
    output.resize(out - output.data());
    return {result, in - input.data(), output};
}

} // namespace

TEST(Utf, EveryCharacterConvertsInAllSixDirectionsAsWindowsHasIt)
{
    std::u32string utf32;
    // Surrogates are left out because they are not characters: 0x110000 - 0x800 = 1112064 code
    // points remain.
    for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint)
    {
        if (codePoint < 0xD800 || codePoint > 0xDFFF)
            utf32 += codePoint;
    }
    std::wstring utf16;
    ASSERT_TRUE(Utf32ToUtf16(utf32, utf16));
    std::string utf8(4 * utf32.size(), '\0');
    // No character needs more than 4 bytes, hence the buffer size. The flag makes Windows reject a
    // lone surrogate instead of replacing it, so a wrong UTF-16 text would show up in the
    // comparisons.
    utf8.resize(::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), static_cast<int>(utf16.size()),
                                      utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr));

    std::string bytes;
    std::wstring units;
    std::u32string codePoints;
    // The output strings are used again and again, so each call must replace the old content and
    // not append to it.
    EXPECT_TRUE(Utf32ToUtf8(utf32, bytes) && bytes == utf8);
    EXPECT_TRUE(Utf16ToUtf8(utf16, bytes) && bytes == utf8);
    EXPECT_TRUE(Utf8ToUtf16(utf8, units) && units == utf16);
    EXPECT_TRUE(Utf8ToUtf32(utf8, codePoints) && codePoints == utf32);
    EXPECT_TRUE(Utf16ToUtf32(utf16, codePoints) && codePoints == utf32);
}

TEST(Utf, IllFormedUtf8StopsAtItsLeadByteInBothModes)
{
    // The cases cover a stray trail byte, overlong forms, an encoded surrogate, a value above
    // 10FFFF and a bad trail byte. Length is judged before content: FC announces 6 bytes and gets
    // 5, so it counts as truncated despite its bad trail bytes, while FF with 5 bytes after it is
    // invalid.
    const std::pair<std::string, UtfResult> cases[] = {
        {"\x80", UtfInvalidInput},         {"\xC0\x80", UtfInvalidInput},
        {"\xE0\x9F\xBF", UtfInvalidInput}, {"\xF0\x8F\xBF\xBF", UtfInvalidInput},
        {"\xED\xA0\x80", UtfInvalidInput}, {"\xF4\x90\x80\x80", UtfInvalidInput},
        {"\xE6\x97z", UtfInvalidInput},    {"\xF8\x80\x90\x80\x80", UtfInvalidInput},
        {"\xFFzzzzz", UtfInvalidInput},    {"\xE6\x97", UtfInputTruncated},
        {"\xFCzzzz", UtfInputTruncated},
    };
    for (const auto& [bytes, result] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(bytes));
        // The leading a is converted, so a count of 1 shows that the input stopped at the lead
        // byte.
        EXPECT_EQ(Convert(Utf8ToUtf32Range, "a" + bytes, UtfLenient), std::tuple(result, 1, U"a"s));
        EXPECT_EQ(Convert(Utf8ToUtf16Range, "a" + bytes, UtfStrict), std::tuple(result, 1, L"a"s));
    }
}

TEST(Utf, LoneSurrogatesPassOnlyInTheLenientMode)
{
    EXPECT_EQ(Convert(Utf16ToUtf32Range, L"\xD800z", UtfLenient), std::tuple(UtfOk, 2, U"\xD800z"s));
    EXPECT_EQ(Convert(Utf16ToUtf32Range, L"\xD800z", UtfStrict), std::tuple(UtfInvalidInput, 0, U""s));
    EXPECT_EQ(Convert(Utf16ToUtf8Range, L"\xDC00", UtfLenient), std::tuple(UtfOk, 1, "\xED\xB0\x80"s));
    EXPECT_EQ(Convert(Utf16ToUtf8Range, L"a\xDC00", UtfStrict), std::tuple(UtfInvalidInput, 1, "a"s));
    // A high surrogate at the very end may still be waiting for its second half, so even the
    // lenient mode calls it truncated.
    EXPECT_EQ(Convert(Utf16ToUtf8Range, L"a\xD800", UtfLenient), std::tuple(UtfInputTruncated, 1, "a"s));
    // Towards UTF-16 a lone surrogate is replaced by FFFD, but towards UTF-8 it is encoded as
    // three bytes.
    EXPECT_EQ(Convert(Utf32ToUtf16Range, U"\xD800", UtfLenient), std::tuple(UtfOk, 1, L"\xFFFD"s));
    EXPECT_EQ(Convert(Utf32ToUtf16Range, U"\xD800", UtfStrict), std::tuple(UtfInvalidInput, 0, L""s));
    EXPECT_EQ(Convert(Utf32ToUtf8Range, U"\xD800", UtfLenient), std::tuple(UtfOk, 1, "\xED\xA0\x80"s));
}

TEST(Utf, ValuesBeyondUnicodeDoNotStopAConversion)
{
    const std::u32string text{0x110000, U'z'};
    EXPECT_EQ(Convert(Utf32ToUtf16Range, text, UtfLenient), std::tuple(UtfOk, 2, L"\xFFFDz"s));
    // The strict mode drops the value and goes on, so z is still written, but the result remembers
    // the bad input. UTF-8 output reports it even in the lenient mode, after writing a
    // replacement.
    EXPECT_EQ(Convert(Utf32ToUtf16Range, text, UtfStrict), std::tuple(UtfInvalidInput, 2, L"z"s));
    EXPECT_EQ(Convert(Utf32ToUtf8Range, text, UtfLenient), std::tuple(UtfInvalidInput, 2, "\xEF\xBF\xBDz"s));
}

TEST(Utf, AFullOutputNeverHoldsHalfACharacter)
{
    // The emoji needs two UTF-16 units and only one is left after a, so neither is written and the
    // input stays in front of it.
    EXPECT_EQ(Convert(Utf8ToUtf16Range, "a\xF0\x9F\x98\x80", UtfStrict, 2), std::tuple(UtfOutputFull, 1, L"a"s));
    EXPECT_EQ(Convert(Utf16ToUtf8Range, L"a\U0001F600", UtfStrict, 4), std::tuple(UtfOutputFull, 1, "a"s));
    EXPECT_EQ(Convert(Utf8ToUtf32Range, "ab", UtfStrict, 1), std::tuple(UtfOutputFull, 1, U"a"s));
}

TEST(Utf, WholeStringsKeepWhatWasConverted)
{
    std::u32string codePoints;
    EXPECT_FALSE(Utf8ToUtf32("a\x80z", codePoints));
    EXPECT_EQ(codePoints, U"a");
    // This form clears its output on failure, while the one above keeps the part before the bad
    // byte.
    EXPECT_FALSE(Utf8BytesToUtf32("a\x80z", 3, codePoints));
    EXPECT_EQ(codePoints, U"");

    std::wstring units;
    // The bad byte behind the NUL still makes the call fail, although the output ends before the
    // NUL.
    EXPECT_FALSE(Utf8ToUtf16UpToNul("a\0b\x80"s, units));
    EXPECT_EQ(units, L"a");
    EXPECT_TRUE(Utf8ToUtf16("", units));
    EXPECT_EQ(units, L"");
}

TEST(Utf, SingleCharactersBecomeStringsWholeOrNotAtAll)
{
    std::string bytes;
    EXPECT_TRUE(CodePointToUtf8(0x1F600, bytes) && bytes == "\xF0\x9F\x98\x80");
    EXPECT_TRUE(!CodePointToUtf8(0x110000, bytes) && bytes.empty());
    EXPECT_TRUE(Utf16PairToUtf8(L"\u65E5\u672C", bytes) && bytes == "\xE6\x97\xA5\xE6\x9C\xAC");
    // The letter alone would convert, but the unpaired surrogate behind it fails the whole call
    // and empties the output.
    EXPECT_TRUE(!Utf16PairToUtf8(L"a\xD83D", bytes) && bytes.empty());
    EXPECT_TRUE(Utf16UnitToUtf8(0xE9, bytes) && bytes == "\xC3\xA9");

    std::wstring units;
    EXPECT_TRUE(CodePointToUtf16(0x1F600, units) && units == L"\xD83D\xDE00");
}

TEST(Utf, ACodePointIsGivenEvenWhenMoreInputFollows)
{
    char32_t codePoint = 0;
    EXPECT_TRUE(Utf16PairToCodePoint(L"\xD83D\xDE00", codePoint) && codePoint == 0x1F600);
    // Two units that form two characters return false, yet the first character is delivered. A
    // lone surrogate, as in the next case, leaves the variable untouched.
    EXPECT_TRUE(!Utf16PairToCodePoint(L"xy", codePoint) && codePoint == U'x');
    EXPECT_TRUE(!Utf16UnitToCodePoint(0xD83D, codePoint) && codePoint == U'x');
    EXPECT_TRUE(!Utf8CharToCodePoint("AB", 2, codePoint) && codePoint == U'A');
    // Empty input counts as success and is marked by kNoCodePoint.
    EXPECT_TRUE(Utf8CharToCodePoint(nullptr, 0, codePoint) && codePoint == kNoCodePoint);
}
