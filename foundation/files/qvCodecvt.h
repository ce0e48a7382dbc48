// The byte encodings of text files.
#pragma once

#include "foundation/system/qvAutoPointer.h"
#include "foundation/text/qvstring.h"

#include <locale>
#include <string>
#include <vector>

// A conversion that knows its byte-order mark.
class qvCodecvt : public std::codecvt<wchar_t, char, std::mbstate_t>
{
public:
    explicit qvCodecvt(std::size_t references = 0) : codecvt(references) {}
    ~qvCodecvt() override = default;

    virtual const std::string& GetBomBytes() const = 0;
    virtual bool HasBom() const = 0;
    virtual const misc::qvstring& GetBomText() const = 0;
};

// 8-bit text without a mark, converted as the standard library does it.
class qvASCIICodecvt : public qvCodecvt
{
public:
    using qvCodecvt::qvCodecvt;

    const std::string& GetBomBytes() const override;
    bool HasBom() const override { return false; }
    const misc::qvstring& GetBomText() const override;
};

// UTF-16, low byte first, with CR LF line ends. On input a carriage return is dropped and the unit behind it is taken
// as it is, so it stays unconsumed until that unit has arrived.
class qvUTF16LECodecvt : public qvCodecvt
{
public:
    using qvCodecvt::qvCodecvt;

    const std::string& GetBomBytes() const override { return m_bomBytes; }
    bool HasBom() const override { return true; }
    const misc::qvstring& GetBomText() const override { return m_bomText; }

protected:
    bool do_always_noconv() const noexcept override { return false; }
    int do_max_length() const noexcept override { return 4; }
    int do_encoding() const noexcept override { return 0; }
    result do_in(state_type& state, const char* from, const char* fromEnd, const char*& fromNext, wchar_t* to,
                 wchar_t* toEnd, wchar_t*& toNext) const override;
    result do_out(state_type& state, const wchar_t* from, const wchar_t* fromEnd, const wchar_t*& fromNext, char* to,
                  char* toEnd, char*& toNext) const override;
    result do_unshift(state_type& state, char* to, char* toEnd, char*& toNext) const override;
    int do_length(state_type& state, const char* from, const char* fromEnd, std::size_t maxCharacters) const override;

    // Writes all bytes of the character and advances the position, or writes none. Ctrl+Z is refused.
    virtual result PutChar(wchar_t character, char*& to, char* toEnd) const;

private:
    const std::string m_bomBytes = "\xFF\xFE";
    const misc::qvstring m_bomText = L"\xFEFF";
};

namespace misc
{

enum class Encoding
{
    EightBit = 0,
    Utf16LE = 1
};

// New codecvts of all encodings; the index is the encoding's number.
std::vector<qvAutoPointer<qvCodecvt>> GetCodecvtList();

// A new codecvt for the caller or a locale to own; null for an unknown encoding.
qvCodecvt* CreateCodecvt(Encoding encoding);

bool BomStartsWith(const qvCodecvt& codecvt, const std::string& bytes);
bool HasBomBytes(const qvCodecvt& codecvt, const std::string& bytes);

} // namespace misc
