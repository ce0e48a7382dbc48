#include "foundation/errors/qvRangeException.h"

#include "foundation/text/Conversions.h"

namespace misc
{

qvBaseRangeException::qvBaseRangeException(unsigned int code, const qvstring& message, const qvException* previous)
    : qvException(code, message, previous)
{
}

void qvBaseRangeException::Throw() const
{
    throw *this;
}

qvAutoPointer<qvException> qvBaseRangeException::Clone() const
{
    return MakeAutoPointer<qvException, qvBaseRangeException>(*this);
}

template <class T>
qvRangeException<T>::qvRangeException(const T& minimum, const T& maximum, const T& value, unsigned short decimals)
    : qvBaseRangeException(0, kUnknownError), m_minimum(minimum), m_maximum(maximum), m_value(value)
{
    const auto text = [decimals](const T& number) { return ToString(number, decimals); };
    const qvstring given = L"Given value (" + text(value) + L") is ";
    if (minimum > value)
    {
        SetKind(Kind::BelowMinimum);
        SetMessage(given + L"less than allowed min value (" + text(minimum) + L")");
    }
    else if (value > maximum)
    {
        SetKind(Kind::AboveMaximum);
        SetMessage(given + L"greater than allowed max value (" + text(maximum) + L")");
    }
    else
    {
        SetMessage(given + L"out of range (" + text(minimum) + L" , " + text(maximum) + L")");
    }
}

template <class T>
void qvRangeException<T>::Throw() const
{
    throw *this;
}

template <class T>
qvAutoPointer<qvException> qvRangeException<T>::Clone() const
{
    return MakeAutoPointer<qvException, qvRangeException>(*this);
}

template class qvRangeException<float>;

} // namespace misc
