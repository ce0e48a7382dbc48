#pragma once

#include "foundation/errors/qvException.h"

#include <cstdint>

namespace misc
{

class qvBaseRangeException : public qvException
{
public:
    enum class Kind : std::uint32_t
    {
        AboveMaximum = 0,
        BelowMinimum = 1,
        Neither = 2
    };

    qvBaseRangeException(unsigned int code, const qvstring& message, const qvException* previous = nullptr);

    [[noreturn]] void Throw() const override;
    qvAutoPointer<qvException> Clone() const override;

    Kind GetKind() const { return m_kind; }

protected:
    void SetKind(Kind kind) { m_kind = kind; }

private:
    Kind m_kind = Kind::Neither;
};

// Its message states the value and the bound that it violates. The library holds the instance for float.
template <class T>
class qvRangeException : public qvBaseRangeException
{
public:
    // The numbers are written as by ToString: 0 decimals means six.
    qvRangeException(const T& minimum, const T& maximum, const T& value, unsigned short decimals);

    [[noreturn]] void Throw() const override;
    qvAutoPointer<qvException> Clone() const override;

    const T& GetMinimum() const { return m_minimum; }
    const T& GetMaximum() const { return m_maximum; }
    const T& GetValue() const { return m_value; }

private:
    T m_minimum;
    T m_maximum;
    T m_value;
};

extern template class qvRangeException<float>;

} // namespace misc
