#pragma once

#include "foundation/storage/qvParamStorage.h"
#include "win32/Win32.h"

#include <optional>

namespace misc
{

// Keeps the values under HKEY_CURRENT_USER\Software\<company>\<product>\<section>, a key that it creates as soon as it
// is named. Each value is the raw bytes of its type as REG_BINARY; a string has a second value for its length.
class qvWinRegParamStorage : public qvParamStorage
{
public:
    qvWinRegParamStorage(const qvstring& company, const qvstring& product, const qvstring& section);
    ~qvWinRegParamStorage() override;
    qvWinRegParamStorage(const qvWinRegParamStorage&) = delete;
    qvWinRegParamStorage& operator=(const qvWinRegParamStorage&) = delete;

    void SetCompany(const qvstring& company) override;
    void SetProduct(const qvstring& product) override;
    void SetSection(const qvstring& section) override;

    void WriteBool(const qvstring& name, bool value) override { Write(name, value); }
    bool ReadBool(const qvstring& name) override { return Read<char>(name) != 0; }
    bool ReadBool(const qvstring& name, bool fallback) override { return Read<char>(name, fallback) != 0; }

    void WriteFloat(const qvstring& name, float value) override { Write(name, value); }
    float ReadFloat(const qvstring& name) override { return Read<float>(name); }
    float ReadFloat(const qvstring& name, float fallback) override { return Read(name, fallback); }

    void WriteDouble(const qvstring& name, double value) override { Write(name, value); }
    double ReadDouble(const qvstring& name) override { return Read<double>(name); }
    double ReadDouble(const qvstring& name, double fallback) override { return Read(name, fallback); }

    void WriteString(const qvstring& name, const qvstring& value) override;
    qvstring ReadString(const qvstring& name) override;
    qvstring ReadString(const qvstring& name, const qvstring& fallback) override;

    void WriteInt(const qvstring& name, int value) override { Write(name, value); }
    int ReadInt(const qvstring& name) override { return Read<int>(name); }
    int ReadInt(const qvstring& name, int fallback) override { return Read(name, fallback); }

    void WriteUInt(const qvstring& name, unsigned int value) override { Write(name, value); }
    unsigned int ReadUInt(const qvstring& name) override { return Read<unsigned int>(name); }
    unsigned int ReadUInt(const qvstring& name, unsigned int fallback) override { return Read(name, fallback); }

    void WriteInt64(const qvstring& name, std::int64_t value) override { Write(name, value); }
    std::int64_t ReadInt64(const qvstring& name) override { return Read<std::int64_t>(name); }
    std::int64_t ReadInt64(const qvstring& name, std::int64_t fallback) override { return Read(name, fallback); }

    void WriteUInt64(const qvstring& name, std::uint64_t value) override { Write(name, value); }
    std::uint64_t ReadUInt64(const qvstring& name) override { return Read<std::uint64_t>(name); }
    std::uint64_t ReadUInt64(const qvstring& name, std::uint64_t fallback) override { return Read(name, fallback); }

    void WriteLong(const qvstring& name, long value) override { Write(name, value); }
    long ReadLong(const qvstring& name) override { return Read<long>(name); }
    long ReadLong(const qvstring& name, long fallback) override { return Read(name, fallback); }

    void WriteULong(const qvstring& name, unsigned long value) override { Write(name, value); }
    unsigned long ReadULong(const qvstring& name) override { return Read<unsigned long>(name); }
    unsigned long ReadULong(const qvstring& name, unsigned long fallback) override { return Read(name, fallback); }

    void WriteShort(const qvstring& name, short value) override { Write(name, value); }
    short ReadShort(const qvstring& name) override { return Read<short>(name); }
    short ReadShort(const qvstring& name, short fallback) override { return Read(name, fallback); }

    void WriteUShort(const qvstring& name, unsigned short value) override { Write(name, value); }
    unsigned short ReadUShort(const qvstring& name) override { return Read<unsigned short>(name); }
    unsigned short ReadUShort(const qvstring& name, unsigned short fallback) override { return Read(name, fallback); }

    void WriteChar(const qvstring& name, char value) override { Write(name, value); }
    char ReadChar(const qvstring& name) override { return Read<char>(name); }
    char ReadChar(const qvstring& name, char fallback) override { return Read(name, fallback); }

    void WriteUChar(const qvstring& name, unsigned char value) override { Write(name, value); }
    unsigned char ReadUChar(const qvstring& name) override { return Read<unsigned char>(name); }
    unsigned char ReadUChar(const qvstring& name, unsigned char fallback) override { return Read(name, fallback); }

    NameList EnumerateSections() override;
    NameList EnumerateParameters() override;
    void DeleteSection(const qvstring& name) override;

    // The length value of a string stays.
    void DeleteParameter(const qvstring& name) override;

    unsigned int ReadBinary(const qvstring& name, unsigned char*& bytes) override;
    void WriteBinary(const qvstring& name, const unsigned char* bytes, unsigned int size) override;

    bool QueryFlag() const override { return false; }

private:
    // Windows' error code, which is 0 for a value of the wrong type or size. None after a good read.
    using ReadFailure = std::optional<LSTATUS>;

    template <typename Value>
    void Write(const qvstring& name, Value value)
    {
        WriteScalar(name, &value, sizeof value);
    }

    template <typename Value>
    Value Read(const qvstring& name)
    {
        Value value{};
        ReadScalar(name, &value, sizeof value);
        return value;
    }

    template <typename Value>
    Value Read(const qvstring& name, Value fallback)
    {
        Value value{};
        return TryReadScalar(name, &value, sizeof value) ? value : fallback;
    }

    void WriteScalar(const qvstring& name, const void* value, DWORD size);
    void ReadScalar(const qvstring& name, void* value, DWORD size);
    bool TryReadScalar(const qvstring& name, void* value, DWORD size);

    LSTATUS SetValue(const qvstring& name, const void* bytes, DWORD size);
    ReadFailure QueryValue(const qvstring& name, void* bytes, DWORD size) const;
    ReadFailure QueryString(const qvstring& name, qvstring& text) const;

    void OpenKey();
    void CloseKey();
    static qvstring BuildErrorDetail(const qvstring& prefix, const qvstring& name, LSTATUS code);

    HKEY m_key = nullptr;
};

} // namespace misc
