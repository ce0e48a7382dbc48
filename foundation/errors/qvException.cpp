#include "foundation/errors/qvException.h"

#include <algorithm>

namespace misc
{

qvException::qvException(unsigned int code, const qvstring& message, const qvException* previous)
    : m_message(message), m_code(code)
{
    if (!previous)
        return;
    m_history = previous->m_history;
    m_history.insert(m_history.begin(), {previous->m_code, previous->m_message});
}

qvException::~qvException() = default;

void qvException::Throw() const
{
    throw *this;
}

qvAutoPointer<qvException> qvException::Clone() const
{
    return MakeAutoPointer<qvException>(*this);
}

bool qvException::HasCode(unsigned int code) const
{
    return m_code == code || std::ranges::find(m_history, code, &HistoryEntry::code) != m_history.end();
}

qvstring qvException::FullText() const
{
    qvstring text = m_message;
    qvstring indent;
    for (const HistoryEntry& cause : m_history)
    {
        indent += L' ';
        text += L":\n" + indent + cause.message;
    }
    return text;
}

void ThrowNullPointerAccess()
{
    throw qvException(0, L"Accessing QV_NULL pointer");
}

} // namespace misc
