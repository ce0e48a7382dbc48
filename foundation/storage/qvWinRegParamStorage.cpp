#include "foundation/storage/qvWinRegParamStorage.h"

#include "foundation/errors/CodedExceptions.h"
#include "foundation/storage/qvParamStorageException.h"
#include "foundation/system/SystemErrorText.h"

namespace misc
{
namespace
{

using Kind = qvParamStorageException::Kind;

constexpr const wchar_t* kLengthSuffix = L"wrps_string_length";
constexpr const wchar_t* kMismatch = L"Parameter type/length mismatch:";
constexpr std::size_t kMaxStringLength = MAXDWORD / sizeof(wchar_t);
constexpr DWORD kKeyNameRoom = 256;
constexpr DWORD kValueNameRoom = 16384;

// Asks for one name after the other until Windows reports an error, as it does behind the last.
template <typename NameAt>
qvParamStorage::NameList CollectNames(DWORD room, NameAt nameAt)
{
    qvParamStorage::NameList names;
    std::wstring name(room, L'\0');
    for (DWORD index = 0; nameAt(index, name.data(), room) == ERROR_SUCCESS; ++index)
        names.emplace_back(name.c_str(), qvstring());
    return names;
}

void CheckDeleted(LSTATUS code)
{
    if (code != ERROR_SUCCESS)
        throw qvParamStorageException(Kind::Delete, SystemErrorText(code));
}

} // namespace

qvWinRegParamStorage::qvWinRegParamStorage(const qvstring& company, const qvstring& product, const qvstring& section)
    : qvParamStorage(company, product, section)
{
    OpenKey();
}

qvWinRegParamStorage::~qvWinRegParamStorage()
{
    CloseKey();
}

void qvWinRegParamStorage::SetCompany(const qvstring& company)
{
    qvParamStorage::SetCompany(company);
    OpenKey();
}

void qvWinRegParamStorage::SetProduct(const qvstring& product)
{
    qvParamStorage::SetProduct(product);
    OpenKey();
}

void qvWinRegParamStorage::SetSection(const qvstring& section)
{
    qvParamStorage::SetSection(section);
    OpenKey();
}

void qvWinRegParamStorage::WriteString(const qvstring& name, const qvstring& value)
{
    OpenKey();
    if (value.GetLength() > kMaxStringLength)
        throw qvmiscException(qvmiscException::kStringTooBig);

    const auto length = static_cast<DWORD>(value.GetLength());
    LSTATUS code = SetValue(name + kLengthSuffix, &length, sizeof length);
    if (code == ERROR_SUCCESS)
        code = SetValue(name, value.GetCStr(), length * sizeof(wchar_t));
    if (code != ERROR_SUCCESS)
        throw qvParamStorageException(Kind::Write, BuildErrorDetail(L"Couldn't write string parameter:", name, code));
}

qvstring qvWinRegParamStorage::ReadString(const qvstring& name)
{
    qvstring text;
    if (const ReadFailure code = QueryString(name, text))
        throw qvParamStorageException(Kind::Read, BuildErrorDetail(L"Couldn't read string parameter:", name, *code));
    return text;
}

qvstring qvWinRegParamStorage::ReadString(const qvstring& name, const qvstring& fallback)
{
    qvstring text;
    return QueryString(name, text) ? fallback : text;
}

qvParamStorage::NameList qvWinRegParamStorage::EnumerateSections()
{
    return CollectNames(kKeyNameRoom, [this](DWORD index, wchar_t* name, DWORD room) {
        return ::RegEnumKeyW(m_key, index, name, room);
    });
}

qvParamStorage::NameList qvWinRegParamStorage::EnumerateParameters()
{
    return CollectNames(kValueNameRoom, [this](DWORD index, wchar_t* name, DWORD room) {
        return ::RegEnumValueW(m_key, index, name, &room, nullptr, nullptr, nullptr, nullptr);
    });
}

void qvWinRegParamStorage::DeleteSection(const qvstring& name)
{
    // To Windows the empty name means our own key, with all its values.
    CheckDeleted(name.IsEmpty() ? ERROR_INVALID_PARAMETER : ::RegDeleteKeyW(m_key, name.GetCStr()));
}

void qvWinRegParamStorage::DeleteParameter(const qvstring& name)
{
    CheckDeleted(::RegDeleteValueW(m_key, name.GetCStr()));
}

unsigned int qvWinRegParamStorage::ReadBinary(const qvstring& name, unsigned char*& bytes)
{
    DWORD type = REG_NONE;
    DWORD size = 0;
    const auto query = [&](unsigned char* data) {
        if (const LSTATUS code = ::RegQueryValueExW(m_key, name.GetCStr(), nullptr, &type, data, &size))
            throw qvParamStorageException(Kind::Read, BuildErrorDetail(L"Couldn't read binary parameter:", name, code));
    };
    query(nullptr);
    if (type != REG_BINARY)
        throw qvParamStorageException(Kind::Read, BuildErrorDetail(kMismatch, name, ERROR_SUCCESS));
    bytes = new unsigned char[size];
    query(bytes);
    return size;
}

void qvWinRegParamStorage::WriteBinary(const qvstring& name, const unsigned char* bytes, unsigned int size)
{
    OpenKey();
    if (const LSTATUS code = SetValue(name, bytes, size))
        throw qvParamStorageException(Kind::Write, BuildErrorDetail(L"Couldn't write binary parameter:", name, code));
}

void qvWinRegParamStorage::WriteScalar(const qvstring& name, const void* value, DWORD size)
{
    OpenKey();
    if (const LSTATUS code = SetValue(name, value, size))
        throw qvParamStorageException(Kind::Write, BuildErrorDetail(L"Couldn't write registry value:", name, code));
}

void qvWinRegParamStorage::ReadScalar(const qvstring& name, void* value, DWORD size)
{
    OpenKey();
    if (const ReadFailure code = QueryValue(name, value, size))
    {
        const wchar_t* prefix = *code == ERROR_SUCCESS ? kMismatch : L"Couldn't read registry value:";
        throw qvParamStorageException(Kind::Read, BuildErrorDetail(prefix, name, *code));
    }
}

bool qvWinRegParamStorage::TryReadScalar(const qvstring& name, void* value, DWORD size)
{
    try
    {
        OpenKey();
    }
    catch (const qvParamStorageException&)
    {
        return false;
    }
    return !QueryValue(name, value, size);
}

LSTATUS qvWinRegParamStorage::SetValue(const qvstring& name, const void* bytes, DWORD size)
{
    return ::RegSetValueExW(m_key, name.GetCStr(), 0, REG_BINARY, static_cast<const BYTE*>(bytes), size);
}

qvWinRegParamStorage::ReadFailure qvWinRegParamStorage::QueryValue(const qvstring& name, void* bytes, DWORD size) const
{
    DWORD type = REG_NONE;
    DWORD storedSize = size;
    const LSTATUS code =
        ::RegQueryValueExW(m_key, name.GetCStr(), nullptr, &type, static_cast<BYTE*>(bytes), &storedSize);
    if (code == ERROR_SUCCESS && type == REG_BINARY && storedSize == size)
        return std::nullopt;
    return code;
}

qvWinRegParamStorage::ReadFailure qvWinRegParamStorage::QueryString(const qvstring& name, qvstring& text) const
{
    DWORD length = 0;
    if (const ReadFailure code = QueryValue(name + kLengthSuffix, &length, sizeof length))
        return code;

    // Anyone can have written the length, so no memory is spent on it until the value proves to be that long.
    DWORD size = 0;
    if (const LSTATUS code = ::RegQueryValueExW(m_key, name.GetCStr(), nullptr, nullptr, nullptr, &size))
        return code;
    const std::size_t expected = length * sizeof(wchar_t);
    // Only what would not fit even in the room of a closing NUL counts as too long.
    if (size != expected)
        return size > expected + sizeof(wchar_t) ? ERROR_MORE_DATA : ERROR_SUCCESS;

    std::wstring buffer(length, L'\0');
    const ReadFailure code = QueryValue(name, buffer.data(), size);
    text = buffer.c_str();
    return code;
}

void qvWinRegParamStorage::OpenKey()
{
    const qvstring path = L"Software\\" + GetCompany() + L"\\" + GetProduct() + L"\\" + GetSection();
    CloseKey();
    HKEY key = nullptr;
    if (const LSTATUS code = ::RegCreateKeyExW(HKEY_CURRENT_USER, path.GetCStr(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                               KEY_ALL_ACCESS, nullptr, &key, nullptr))
        throw qvParamStorageException(
            Kind::Open, BuildErrorDetail(L"Couldn't open registry for the key: HKEY_CURRENT_USER\\", path, code));
    m_key = key;
}

void qvWinRegParamStorage::CloseKey()
{
    if (m_key)
        ::RegCloseKey(std::exchange(m_key, nullptr));
}

qvstring qvWinRegParamStorage::BuildErrorDetail(const qvstring& prefix, const qvstring& name, LSTATUS code)
{
    return prefix + name + L" [" + SystemErrorText(code) + L"].";
}

} // namespace misc
