/*
 * Drops a reported error, writes it to the debugger or throws it, as the handler's mode says. The
 * public overloads of HandleError all end in the private template Handle, which picks the outcome.
 * Written text goes through one wide stream, whose buffer gathers characters and hands them to
 * OutputDebugStringW when it is flushed or full. The stream and the shared handler are
 * function-local statics, so whoever asks first builds them.
 */
#include "refine/qvErrorHandler.h"

#include "foundation/errors/qvException.h"
#include "win32/Win32.h"

#include <ostream>
#include <sstream>
#include <vector>

namespace VerifierUtil
{
namespace
{

class OutputDebugStringBuf : public std::wstringbuf
{
public:
    OutputDebugStringBuf()
    {
        setg(nullptr, nullptr, nullptr);
        Rewind();
    }

protected:
    int sync() override
    {
        try
        {
            ::OutputDebugStringW(std::wstring(pbase(), pptr()).c_str());
        }
        catch (...)
        {
            return -1;
        }
        Rewind();
        return 0;
    }

    int_type overflow(int_type unit) override
    {
        const bool sent = sync() == 0;
        if (unit != traits_type::eof())
        {
            // The unit that found no room goes into the emptied buffer. Rewinding again matters
            // after a failed sync: with the buffer still full, sputc would call overflow again,
            // without end. The unsent text is lost then.
            Rewind();
            sputc(traits_type::to_char_type(unit));
        }
        return sent ? 0 : traits_type::eof();
    }

private:
    static constexpr std::size_t kCapacity = 256;

    void Rewind() { setp(m_buffer.data(), m_buffer.data() + m_buffer.size()); }

    std::vector<wchar_t> m_buffer = std::vector<wchar_t>(kCapacity);
};

class DefaultOutputStream : public OutputDebugStringBuf
{
public:
    std::wostream& GetStream() { return m_stream; }

private:
    std::wostream m_stream{this};
};

// Builds the handler and its stream at load time, unless another initialiser has asked for them before.
[[maybe_unused]] const qvErrorHandler& handlerAtLoad = GetErrorHandler();

} // namespace

std::wostream& GetDefaultOutputStream()
{
    static DefaultOutputStream output;
    return output.GetStream();
}

template <class Char>
void qvErrorHandler::Handle(const Char* text, unsigned int code)
{
    if (m_mode == Mode::Write)
        *m_stream << text << std::endl;
    else if (m_mode == Mode::Throw)
        ThrowError(text, code);
}

void qvErrorHandler::HandleError(const misc::qvstring& text, unsigned int code)
{
    HandleError(text.GetCStr(), code);
}

void qvErrorHandler::HandleError(const wchar_t* text, unsigned int code)
{
    Handle(text, code);
}

void qvErrorHandler::HandleError(const char* text, unsigned int code)
{
    Handle(text, code);
}

void qvErrorHandler::ThrowError(const misc::qvstring& text, unsigned int code)
{
    throw misc::qvException(code, text);
}

qvErrorHandler& GetErrorHandler()
{
    // The handler's constructor asks for the output stream, which is therefore complete before the
    // handler and outlives it.
    static qvErrorHandler handler;
    return handler;
}

void ReportError(const char* text)
{
    GetErrorHandler().HandleError(text, 0);
}

void ReportErrorWithoutThrowing(const char* text) noexcept
{
    using Mode = qvErrorHandler::Mode;
    // In Throw mode a temporary handler writes to the same stream, so the shared handler's mode
    // stays untouched.
    if (GetErrorHandler().GetMode() == Mode::Throw)
        qvErrorHandler(Mode::Write).HandleError(text, 0);
    else
        ReportError(text);
}

} // namespace VerifierUtil
