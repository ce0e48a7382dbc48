#pragma once

#include "foundation/text/qvstring.h"

#include <cstdint>
#include <list>
#include <utility>

namespace misc
{

// Named values under a company, a product and a section. A failure throws a qvParamStorageException, except that a read
// with a fallback returns the fallback.
class qvParamStorage
{
public:
    // Names, each with a second text that a store may leave empty.
    using NameList = std::list<std::pair<qvstring, qvstring>>;

    qvParamStorage(const qvstring& company, const qvstring& product, const qvstring& section);
    virtual ~qvParamStorage() = default;

    virtual void SetCompany(const qvstring& company) { m_company = company; }
    virtual const qvstring& GetCompany() const { return m_company; }
    virtual void SetProduct(const qvstring& product) { m_product = product; }
    virtual const qvstring& GetProduct() const { return m_product; }
    virtual void SetSection(const qvstring& section) { m_section = section; }
    virtual const qvstring& GetSection() const { return m_section; }

    virtual void WriteBool(const qvstring& name, bool value) = 0;
    virtual bool ReadBool(const qvstring& name) = 0;
    virtual bool ReadBool(const qvstring& name, bool fallback) = 0;

    virtual void WriteFloat(const qvstring& name, float value) = 0;
    virtual float ReadFloat(const qvstring& name) = 0;
    virtual float ReadFloat(const qvstring& name, float fallback) = 0;

    virtual void WriteDouble(const qvstring& name, double value) = 0;
    virtual double ReadDouble(const qvstring& name) = 0;
    virtual double ReadDouble(const qvstring& name, double fallback) = 0;

    virtual void WriteString(const qvstring& name, const qvstring& value) = 0;
    virtual qvstring ReadString(const qvstring& name) = 0;
    virtual qvstring ReadString(const qvstring& name, const qvstring& fallback) = 0;

    virtual void WriteInt(const qvstring& name, int value) = 0;
    virtual int ReadInt(const qvstring& name) = 0;
    virtual int ReadInt(const qvstring& name, int fallback) = 0;

    virtual void WriteUInt(const qvstring& name, unsigned int value) = 0;
    virtual unsigned int ReadUInt(const qvstring& name) = 0;
    virtual unsigned int ReadUInt(const qvstring& name, unsigned int fallback) = 0;

    virtual void WriteInt64(const qvstring& name, std::int64_t value) = 0;
    virtual std::int64_t ReadInt64(const qvstring& name) = 0;
    virtual std::int64_t ReadInt64(const qvstring& name, std::int64_t fallback) = 0;

    virtual void WriteUInt64(const qvstring& name, std::uint64_t value) = 0;
    virtual std::uint64_t ReadUInt64(const qvstring& name) = 0;
    virtual std::uint64_t ReadUInt64(const qvstring& name, std::uint64_t fallback) = 0;

    virtual void WriteLong(const qvstring& name, long value) = 0;
    virtual long ReadLong(const qvstring& name) = 0;
    virtual long ReadLong(const qvstring& name, long fallback) = 0;

    virtual void WriteULong(const qvstring& name, unsigned long value) = 0;
    virtual unsigned long ReadULong(const qvstring& name) = 0;
    virtual unsigned long ReadULong(const qvstring& name, unsigned long fallback) = 0;

    virtual void WriteShort(const qvstring& name, short value) = 0;
    virtual short ReadShort(const qvstring& name) = 0;
    virtual short ReadShort(const qvstring& name, short fallback) = 0;

    virtual void WriteUShort(const qvstring& name, unsigned short value) = 0;
    virtual unsigned short ReadUShort(const qvstring& name) = 0;
    virtual unsigned short ReadUShort(const qvstring& name, unsigned short fallback) = 0;

    virtual void WriteChar(const qvstring& name, char value) = 0;
    virtual char ReadChar(const qvstring& name) = 0;
    virtual char ReadChar(const qvstring& name, char fallback) = 0;

    virtual void WriteUChar(const qvstring& name, unsigned char value) = 0;
    virtual unsigned char ReadUChar(const qvstring& name) = 0;
    virtual unsigned char ReadUChar(const qvstring& name, unsigned char fallback) = 0;

    // These four work on what lies directly in the current section.
    virtual NameList EnumerateSections() = 0;
    virtual NameList EnumerateParameters() = 0;
    virtual void DeleteSection(const qvstring& name) = 0;
    virtual void DeleteParameter(const qvstring& name) = 0;

    // Returns the size. The caller owns the array (delete[]), also when the read fails after it was handed out.
    virtual unsigned int ReadBinary(const qvstring& name, unsigned char*& bytes) = 0;
    virtual void WriteBinary(const qvstring& name, const unsigned char* bytes, unsigned int size) = 0;

    virtual bool QueryFlag() const = 0;

private:
    qvstring m_company;
    qvstring m_product;
    qvstring m_section;
};

// The store for code that wants to share one. It is not owned, and null until one is set.
qvParamStorage* GetDefaultParamStorage();
void SetDefaultParamStorage(qvParamStorage* storage);

} // namespace misc
