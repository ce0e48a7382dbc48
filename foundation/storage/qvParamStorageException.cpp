#include "foundation/storage/qvParamStorageException.h"

namespace misc
{
namespace
{

const wchar_t* Prefix(qvParamStorageException::Kind kind)
{
    using enum qvParamStorageException::Kind;
    switch (kind)
    {
    case Open:
        return L"Couldn't open parameter storage: (";
    case Read:
        return L"Couldn't read parameter value: (";
    case Write:
        return L"Couldn't write parameter value: (";
    case Delete:
        return L"Couldn't delete parameter/section from the parameter storage: (";
    }
    return L"Unhandled parameter storage exception: (";
}

} // namespace

qvParamStorageException::qvParamStorageException(Kind kind, const qvstring& detail)
    : qvException(0, Prefix(kind) + detail + L")"), m_kind(kind), m_detail(detail)
{
}

void qvParamStorageException::Throw() const
{
    throw *this;
}

qvAutoPointer<qvException> qvParamStorageException::Clone() const
{
    return MakeAutoPointer<qvException, qvParamStorageException>(*this);
}

} // namespace misc
