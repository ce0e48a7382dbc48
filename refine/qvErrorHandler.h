#pragma once

#include "foundation/text/qvstring.h"

#include <cstdint>
#include <iosfwd>

namespace VerifierUtil
{

// Writes to the debugger: a line when it is flushed, and a long one in pieces.
std::wostream& GetDefaultOutputStream();

// Decides what becomes of a reported problem. It takes no locks.
class qvErrorHandler
{
public:
    // Any other value ignores too.
    enum class Mode : std::uint32_t
    {
        Ignore = 0,
        Write = 1,
        Throw = 2
    };

    explicit qvErrorHandler(Mode mode = Mode::Ignore) : m_mode(mode), m_stream(&GetDefaultOutputStream()) {}

    // Only an exception carries the code.
    virtual void HandleError(const misc::qvstring& text, unsigned int code);
    virtual void HandleError(const wchar_t* text, unsigned int code);
    virtual void HandleError(const char* text, unsigned int code);

    // Throws a misc::qvException.
    virtual void ThrowError(const misc::qvstring& text, unsigned int code);

    Mode GetMode() const { return m_mode; }
    void SetMode(Mode mode) { m_mode = mode; }

private:
    template <class Char>
    void Handle(const Char* text, unsigned int code);

    Mode m_mode;
    std::wostream* m_stream;
};

// The handler of the OpenGL layer and the refine helpers. It starts out ignoring.
qvErrorHandler& GetErrorHandler();

// To that handler, with code 0.
void ReportError(const char* text);
// For destructors: a report that would be thrown is written instead.
void ReportErrorWithoutThrowing(const char* text) noexcept;

} // namespace VerifierUtil
