#include "foundation/storage/qvWinRegParamStorage.h"

#include "foundation/storage/qvParamStorageException.h"
#include "foundation/system/SystemErrorText.h"
#include "tests/foundation/storage/PrivateRegistry.h"
#include "tests/support/PrintText.h"
#include "tests/support/Thrown.h"

#include <gmock/gmock.h>

using namespace misc;
using namespace std::string_literals;
using testing::Pair;
using testing::UnorderedElementsAre;
using Kind = qvParamStorageException::Kind;

namespace
{

constexpr const wchar_t* kKey = LR"(Software\Company\Product\Section)";

class ParamStorage : public testing::Test
{
protected:
    template <typename Value, typename Argument>
    void ExpectStored(void (qvParamStorage::*write)(const qvstring&, Argument),
                      Value (qvParamStorage::*read)(const qvstring&),
                      Value (qvParamStorage::*readOr)(const qvstring&, Argument), std::type_identity_t<Value> value,
                      const std::string& bytes)
    {
        (m_store.*write)(L"v", value);
        EXPECT_EQ(m_registry.Bytes(kKey, L"v"), bytes);
        EXPECT_EQ((m_store.*read)(L"v"), value);
        EXPECT_EQ((m_store.*readOr)(L"v", {}), value);
        EXPECT_EQ((m_store.*readOr)(L"missing", value), value);
    }

    test::PrivateRegistry m_registry;
    qvWinRegParamStorage m_store{L"Company", L"Product", L"Section"};
};

qvParamStorageException ErrorOf(const std::function<void()>& action)
{
    return test::Thrown<qvParamStorageException>(action);
}

qvstring Detail(const qvstring& start, DWORD code)
{
    return start + L" [" + SystemErrorText(code) + L"].";
}

} // namespace

TEST_F(ParamStorage, KeepsEachTypeAsItsRawBytes)
{
    using S = qvParamStorage;
    ExpectStored(&S::WriteBool, &S::ReadBool, &S::ReadBool, true, "\1");
    ExpectStored(&S::WriteFloat, &S::ReadFloat, &S::ReadFloat, 1.0f, "\0\0\x80\x3F"s);
    ExpectStored(&S::WriteDouble, &S::ReadDouble, &S::ReadDouble, -2.0, "\0\0\0\0\0\0\0\xC0"s);
    ExpectStored(&S::WriteInt, &S::ReadInt, &S::ReadInt, -2, "\xFE\xFF\xFF\xFF");
    ExpectStored(&S::WriteUInt, &S::ReadUInt, &S::ReadUInt, 0x84030201, "\1\2\3\x84");
    ExpectStored(&S::WriteInt64, &S::ReadInt64, &S::ReadInt64, -1, std::string(8, '\xFF'));
    ExpectStored(&S::WriteUInt64, &S::ReadUInt64, &S::ReadUInt64, 0x8807060504030201, "\1\2\3\4\5\6\7\x88");
    ExpectStored(&S::WriteLong, &S::ReadLong, &S::ReadLong, -2, "\xFE\xFF\xFF\xFF");
    ExpectStored(&S::WriteULong, &S::ReadULong, &S::ReadULong, 0x84030201, "\1\2\3\x84");
    ExpectStored(&S::WriteShort, &S::ReadShort, &S::ReadShort, -2, "\xFE\xFF");
    ExpectStored(&S::WriteUShort, &S::ReadUShort, &S::ReadUShort, 0x8201, "\1\x82");
    ExpectStored(&S::WriteChar, &S::ReadChar, &S::ReadChar, -2, "\xFE");
    ExpectStored(&S::WriteUChar, &S::ReadUChar, &S::ReadUChar, 0x82, "\x82");
    EXPECT_TRUE(m_store.ReadBool(L"v"));

    ExpectStored(&S::WriteString, &S::ReadString, &S::ReadString, L"", "");
    ExpectStored(&S::WriteString, &S::ReadString, &S::ReadString, L"a\u010D", "a\0\x0D\1"s);
    EXPECT_EQ(m_registry.Bytes(kKey, L"vwrps_string_length"), "\2\0\0\0"s);
}

TEST_F(ParamStorage, RefusesAValueOfAnotherSizeOrType)
{
    const DWORD number = 5;
    ::RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"dword", REG_DWORD, &number, sizeof number);
    m_store.WriteInt(L"int", 5);
    unsigned char* bytes = nullptr;

    const std::pair<std::function<void()>, qvstring> cases[] = {
        {[&] { m_store.ReadInt(L"gone"); }, Detail(L"Couldn't read registry value:gone", ERROR_FILE_NOT_FOUND)},
        {[&] { m_store.ReadShort(L"int"); }, Detail(L"Couldn't read registry value:int", ERROR_MORE_DATA)},
        {[&] { m_store.ReadInt64(L"int"); }, Detail(L"Parameter type/length mismatch:int", 0)},
        {[&] { m_store.ReadInt(L"dword"); }, Detail(L"Parameter type/length mismatch:dword", 0)},
        {[&] { m_store.ReadString(L"int"); }, Detail(L"Couldn't read string parameter:int", ERROR_FILE_NOT_FOUND)},
        {[&] { m_store.ReadBinary(L"dword", bytes); }, Detail(L"Parameter type/length mismatch:dword", 0)},
        {[&] { m_store.ReadBinary(L"gone", bytes); },
         Detail(L"Couldn't read binary parameter:gone", ERROR_FILE_NOT_FOUND)},
    };
    for (const auto& [read, detail] : cases)
        EXPECT_EQ(ErrorOf(read).GetMessage(), L"Couldn't read parameter value: (" + detail + L")");
    EXPECT_EQ(m_store.ReadInt(L"dword", 7), 7);
    EXPECT_EQ(m_store.ReadInt64(L"int", 7), 7);
}

TEST_F(ParamStorage, DistrustsTheStoredLengthOfAString)
{
    m_store.WriteString(L"s", L"abc");
    // Doubled in 32 bits, 0x80000003 would be the right size.
    const std::pair<unsigned int, DWORD> cases[] = {
        {0, ERROR_MORE_DATA}, {1, ERROR_MORE_DATA}, {2, 0}, {4, 0}, {0x7FFFFFFF, 0}, {0x80000003, 0}, {0xFFFFFFFF, 0},
    };
    for (const auto& [length, code] : cases)
    {
        m_store.WriteUInt(L"swrps_string_length", length);
        EXPECT_EQ(m_store.ReadString(L"s", L"fallback"), L"fallback") << length;
        EXPECT_EQ(ErrorOf([&] { m_store.ReadString(L"s"); }).GetDetail(),
                  Detail(L"Couldn't read string parameter:s", code))
            << length;
    }

    m_store.WriteString(L"s", L"a\0b"s);
    EXPECT_EQ(m_store.ReadString(L"s"), L"a");
}

TEST_F(ParamStorage, KeepsBinaryBlocks)
{
    const unsigned char block[] = {1, 0, 255};
    m_store.WriteBinary(L"block", block, sizeof block);
    unsigned char* bytes = nullptr;
    const unsigned int size = m_store.ReadBinary(L"block", bytes);
    const std::unique_ptr<unsigned char[]> owner(bytes);
    EXPECT_THAT(std::vector(bytes, bytes + size), testing::ElementsAreArray(block));
}

TEST_F(ParamStorage, ListsAndDeletesWhatItsSectionHolds)
{
    m_store.WriteString(L"s", L"text");
    m_store.WriteInt(L"a longer name", 1);
    m_store.SetSection(L"Section\\Sub");
    EXPECT_THAT(m_store.EnumerateParameters(), testing::IsEmpty());
    m_store.SetSection(L"Section");
    EXPECT_THAT(m_store.EnumerateSections(), UnorderedElementsAre(Pair(L"Sub", L"")));

    m_store.DeleteSection(L"Sub");
    m_store.DeleteParameter(L"s");
    EXPECT_EQ(ErrorOf([&] { m_store.DeleteSection(L""); }).GetKind(), Kind::Delete);
    EXPECT_EQ(ErrorOf([&] { m_store.DeleteParameter(L"s"); }).GetDetail(), SystemErrorText(ERROR_FILE_NOT_FOUND));
    EXPECT_THAT(m_store.EnumerateSections(), testing::IsEmpty());
    EXPECT_THAT(m_store.EnumerateParameters(),
                UnorderedElementsAre(Pair(L"a longer name", L""), Pair(L"swrps_string_length", L"")));
}

TEST_F(ParamStorage, ReportsWhatTheRegistryRefuses)
{
    const std::wstring tooLong(20000, L'x');
    EXPECT_EQ(ErrorOf([&] { m_store.WriteInt(tooLong, 1); }).GetKind(), Kind::Write);
    EXPECT_EQ(ErrorOf([&] { m_store.WriteString(tooLong, L""); }).GetKind(), Kind::Write);
    m_store.WriteString(L"s", L"text");

    const qvParamStorageException error = ErrorOf([&] { m_store.SetProduct(tooLong); });
    EXPECT_THAT(error.GetMessage().ToAnsi(),
                testing::StartsWith("Couldn't open parameter storage: (Couldn't open registry for the key: "
                                    R"(HKEY_CURRENT_USER\Software\Company\xxx)"));
    EXPECT_EQ(ErrorOf([&] { error.Clone()->Throw(); }).GetKind(), Kind::Open);
    EXPECT_EQ(m_store.ReadInt(L"v", 7), 7);
    EXPECT_EQ(m_store.ReadString(L"s", L"fallback"), L"fallback");
}
