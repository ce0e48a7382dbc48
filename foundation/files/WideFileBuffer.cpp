#include "foundation/files/WideFileBuffer.h"

#include "foundation/files/qvCodecvt.h"

#include <climits>

// _M_codecvt is the GNU file buffer's pointer to the conversion in use. Setting it is the only way to hand over a
// codecvt without handing over its ownership to a locale.

w_basic_filebuf<wchar_t>::w_basic_filebuf()
{
    pubsetbuf(m_buffer.data(), std::ssize(m_buffer));
}

w_basic_filebuf<wchar_t>::~w_basic_filebuf()
{
    // The last write needs our members, which are gone when the base class closes the file.
    close();
}

w_basic_filebuf<wchar_t>* w_basic_filebuf<wchar_t>::open(const wchar_t* path, std::ios_base::openmode mode)
{
    if (is_open())
        return nullptr;
    if (!m_codecvt->always_noconv())
        _M_codecvt = m_codecvt;
    return std::wfilebuf::open(path, mode) ? this : nullptr;
}

void w_basic_filebuf<wchar_t>::SetCodecvt(const Codecvt* codecvt)
{
    m_codecvt = codecvt ? codecvt : &m_defaultCodecvt;
}

void w_basic_filebuf<wchar_t>::imbue(const std::locale& locale)
{
    // The locale that goes may own the current codecvt.
    std::wfilebuf::imbue(locale);
    SetCodecvt(&std::use_facet<Codecvt>(locale));
}

std::wfilebuf::int_type w_basic_filebuf<wchar_t>::underflow()
{
    try
    {
        return std::wfilebuf::underflow();
    }
    catch (const std::ios_base::failure& failure)
    {
        // A UTF-16 file may end in a carriage return or half a unit. That is its end, not an error that would cost the
        // reader the last line. Read errors carry the system's code instead.
        if (failure.code() == std::io_errc::stream && dynamic_cast<const qvUTF16LECodecvt*>(_M_codecvt))
            return traits_type::eof();
        throw;
    }
}

// The base class converts when its buffer is full, and one refused character then loses all that the buffer holds. So
// the put area never shows free room, and each character passes through here, where it can be refused alone.
std::wfilebuf::int_type w_basic_filebuf<wchar_t>::overflow(int_type character)
{
    if (!traits_type::eq_int_type(character, traits_type::eof()))
    {
        if (!CanWrite(traits_type::to_char_type(character)))
            return traits_type::eof();

        const std::ptrdiff_t count = pptr() - pbase();
        if (count > 0 && count + 1 < std::ssize(m_buffer))
        {
            *pptr() = traits_type::to_char_type(character);
            EndPutAreaAt(count + 1);
            return character;
        }
        if (count > 0 && sync() != 0)
            return traits_type::eof();
    }
    const int_type result = std::wfilebuf::overflow(character);
    EndPutAreaAt(pptr() - pbase());
    return result;
}

bool w_basic_filebuf<wchar_t>::CanWrite(wchar_t character) const
{
    std::mbstate_t state{};
    char bytes[MB_LEN_MAX];
    const wchar_t* fromNext = nullptr;
    char* toNext = nullptr;
    return is_open() && _M_codecvt->out(state, &character, &character + 1, fromNext, bytes, std::end(bytes), toNext) !=
                            Codecvt::error;
}

void w_basic_filebuf<wchar_t>::EndPutAreaAt(std::ptrdiff_t count)
{
    setp(pbase(), pbase() + count);
    pbump(static_cast<int>(count));
}
