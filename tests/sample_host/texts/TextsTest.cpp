/*
 * Compares the message texts in qvVerifierTexts.dll with two sources: the written list of texts
 * and the ids in the plug-in's header. Further tests check properties that code using the texts
 * relies on, such as the number of values a label format takes and the order of the axis names.
 * Texts are looked up by section and number, and neighbouring numbers form runs that are reached
 * by adding an index to the first id.
 */
#include "foundation/resources/qvResourceDll.h"
#include "qvVerifierGui/resources/TextIds.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/format.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace
{

class Texts : public testing::Test
{
protected:
    std::wstring Text(TextId id) { return m_library.GetMessage(id.number, id.section).GetWString(); }

    misc::qvResourceDll m_library{L"qvVerifierTexts.dll"};
};

TEST_F(Texts, TheLibraryHoldsExactlyTheTextsOfTheList)
{
    std::wifstream list(TEXT_LIST);
    ASSERT_TRUE(list);

    std::size_t count = 0;
    std::wstring section;
    for (std::wstring line; std::getline(list, line);)
    {
        // The list has section headers in brackets, comments after '#', and lines with a number
        // followed by a quoted text.
        if (line.starts_with(L'['))
            section = line.substr(1, line.size() - 2);
        else if (!line.empty() && !line.starts_with(L'#'))
        {
            std::wstring expected = line.substr(line.find(L'"') + 1);
            expected.pop_back();
            boost::replace_all(expected, L"\\n", L"\n");
            boost::replace_all(expected, L"\"\"", L"\"");
            EXPECT_EQ(Text({section.c_str(), static_cast<unsigned>(std::stoul(line))}), expected);
            ++count;
        }
    }
    // The loop finds listed texts that the library lacks or words differently; equal counts rule
    // out texts that the list lacks.
    EXPECT_EQ(m_library.GetMessageMap().size(), count);
}

// Both ways round: no text is missing, and none is left over that the plug-in has no way to ask for.
TEST_F(Texts, TheIdsAndTheirRunsReachEveryTextAndNoOther)
{
#define NAMED(id) id
    const TextId named[] = {
#include "AllTexts.inc"
        kTextColumnOperation + kLegacyColumnOffset};
    // The first id of a run and its length. The loop below starts at 1, so the first id itself has
    // to be among the named ones.
    const std::pair<TextId, unsigned> runs[] = {{kTextColumnLowerLimit, 2}, {kTextColumnTool, 2},
                                                {kTextRowGouge, 3},         {kTextModifiers, 8},
                                                {kTextFirstAxis, 6},        {kTextLabelGouge, kLabelFormatCount}};

    using Keys = std::multiset<std::pair<std::wstring, unsigned>>;
    Keys asked;
    for (const TextId id : named)
        asked.emplace(id.section, id.number);
    for (const auto& [first, length] : runs)
        for (unsigned i = 1; i < length; ++i)
            if (!asked.contains({first.section, (first + i).number}))
                asked.emplace(first.section, (first + i).number);

    Keys held;
    // The map's key has the number first and the section second, the reverse of Keys.
    for (const auto& [key, stringId] : m_library.GetMessageMap())
        held.emplace(key.second.GetWString(), key.first);
    EXPECT_EQ(asked, held);
}

TEST_F(Texts, EachLabelFormatTakesItsValuesAndMakesOneLine)
{
    // How many values each format takes, in the order of the ids: the fourth takes three.
    constexpr int kValueCounts[kLabelFormatCount] = {0, 0, 0, 3, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0};
    for (unsigned i = 0; i < kLabelFormatCount; ++i)
    {
        SCOPED_TRACE(i + 1);
        boost::wformat format(Text(kTextLabelGouge + i));
        // Fatal, because boost::format throws when it is fed too many values or asked for its text
        // with too few.
        ASSERT_EQ(format.expected_args(), kValueCounts[i]);
        for (int value = 0; value < kValueCounts[i]; ++value)
            format % 1.5f;
        // A semicolon would end the line, and a percent sign would upset the distance label's second pass.
        EXPECT_EQ(format.str().find_first_of(L";%\n"), std::wstring::npos);
    }
}

TEST_F(Texts, TheTextsThatThePlugInReadsBackAreRecognisable)
{
    std::wstring axes;
    for (unsigned i = 0; i < 6; ++i)
        axes += Text(kTextFirstAxis + i);
    // Index i stands for axis i % 3, positive below 3 and negative from 3 on, so index 4 is -Y.
    EXPECT_EQ(axes, L"+X+Y+Z-X-Y-Z");

    // Equal texts would fall together in the set, and a range type could no longer be told from
    // its text.
    const std::set rangeTypes{Text(kTextRangeAutomatic), Text(kTextRangeUserDefined), Text(kTextRangeGougeExcess)};
    EXPECT_EQ(rangeTypes.size(), 3u);
}

TEST_F(Texts, EachModifierMaskNamesItsOwnKeys)
{
    // Each bit of the mask stands for one key: mask 5 is 1 + 4, so its text must contain Shift and
    // Alt but not Ctrl, and mask 0 must name none.
    const std::pair<const wchar_t*, unsigned> keys[] = {{L"Shift", 1}, {L"Ctrl", 2}, {L"Alt", 4}};
    for (unsigned mask = 0; mask < 8; ++mask)
        for (const auto& [name, bit] : keys)
            EXPECT_EQ(Text(kTextModifiers + mask).find(name) != std::wstring::npos, (mask & bit) != 0) << mask;
}

} // namespace
