#include "foundation/system/qvKeyCombination.h"

#include "tests/support/PrintText.h"

using namespace misc;

TEST(KeyNames, NameAndKeyFindEachOther)
{
    const std::pair<const wchar_t*, qvVKey> cases[] = {
        {L"A", {65, false}},       {L"PgUp", {33, true}},     {L"NumPgUp", {33, false}}, {L"Enter", {13, false}},
        {L"NumEnter", {13, true}}, {L"Left\\", {226, false}}, {L"=", {187, false}},      {L"lrMouse", {768, false}},
    };
    for (const auto& [name, key] : cases)
    {
        EXPECT_EQ(VKeyFromName(name), key) << name;
        EXPECT_EQ(VKeyToName(key), name);
    }
    EXPECT_EQ(qvKeyCombination::CodeFromName(L"+"), 187u);
    EXPECT_EQ(qvKeyCombination::NameFromCode(45), L"NumIns");
    EXPECT_FALSE(VKeyFromName(L"pgup").IsValid());
    EXPECT_EQ(VKeyToName({144, false}), L"");
}

TEST(KeyNames, NoNameIsShadowedByAnother)
{
    int named = 0;
    for (unsigned int code = 0; code < 0x8000; ++code)
    {
        for (const qvVKey key : {qvVKey(code, false), qvVKey(code, true)})
        {
            const qvstring name = VKeyToName(key);
            named += !name.IsEmpty() && VKeyFromName(name) == key;
        }
    }
    EXPECT_EQ(named, 117);
}

TEST(KeyCombination, WritesItsModifiersInOneOrder)
{
    EXPECT_EQ(qvKeyCombination(65, 7).GetText(), L"Ctrl+Shift+Alt+A");
    EXPECT_EQ(qvKeyCombination(65, kModifierShift).GetText(), L"Shift+A");
    EXPECT_EQ(qvKeyCombination(300, kModifierCtrl).GetText(), L"Ctrl+");
}

TEST(KeyCombination, TheExtendedBitReachesTheKeyOnlyFromACode)
{
    qvKeyCombination keys(33, kModifierExtended);
    EXPECT_EQ(keys.GetText(), L"PgUp");
    EXPECT_NE(keys, qvKeyCombination(qvVKey(33, true)));
    keys.SetKeyCode(33);
    EXPECT_EQ(keys.GetText(), L"NumPgUp");
    EXPECT_EQ(keys, qvKeyCombination(qvVKey(33, false), kModifierExtended));
}
