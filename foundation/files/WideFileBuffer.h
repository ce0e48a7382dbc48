// A file buffer whose conversion can be chosen, and the plain streams over it.
#pragma once

#include <array>
#include <fstream>

template <typename Char>
class w_basic_filebuf;

template <>
class w_basic_filebuf<wchar_t> : public std::wfilebuf
{
public:
    using Codecvt = std::codecvt<wchar_t, char, std::mbstate_t>;

    w_basic_filebuf();
    ~w_basic_filebuf() override;

    // Null when the file cannot be opened or one is open already.
    w_basic_filebuf* open(const wchar_t* path, std::ios_base::openmode mode);

    // The conversion of the files that are opened from now on. It is not owned; null stands for the default one.
    void SetCodecvt(const Codecvt* codecvt);

protected:
    void imbue(const std::locale& locale) override;
    int_type underflow() override;
    int_type overflow(int_type character) override;

private:
    class _ACvt : public Codecvt
    {
    };

    bool CanWrite(wchar_t character) const;
    void EndPutAreaAt(std::ptrdiff_t count);

    _ACvt m_defaultCodecvt;
    const Codecvt* m_codecvt = &m_defaultCodecvt;
    std::array<wchar_t, 1024> m_buffer;
};

namespace misc::detail
{

// A standard stream that owns its file buffer and always opens it with `direction`.
template <typename Stream, std::ios_base::openmode direction>
class FileStream : public Stream
{
public:
    using Buffer = w_basic_filebuf<typename Stream::char_type>;

    FileStream() : Stream(nullptr) { Stream::rdbuf(&m_buffer); }

    Buffer* rdbuf() { return &m_buffer; }
    bool is_open() const { return m_buffer.is_open(); }

    void open(const wchar_t* path, std::ios_base::openmode mode = direction)
    {
        if (m_buffer.open(path, mode | direction))
            this->clear();
        else
            this->setstate(std::ios_base::failbit);
    }

    void close()
    {
        if (!m_buffer.close())
            this->setstate(std::ios_base::failbit);
    }

private:
    Buffer m_buffer;
};

} // namespace misc::detail

template <typename Char>
class basic_ifstream_ex : public misc::detail::FileStream<std::basic_istream<Char>, std::ios_base::in>
{
};

template <typename Char>
class basic_ofstream_ex : public misc::detail::FileStream<std::basic_ostream<Char>, std::ios_base::out>
{
};
