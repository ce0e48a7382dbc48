#pragma once

#include "foundation/errors/qvException.h"

namespace misc
{

class qvParamStorageException : public qvException
{
public:
    enum class Kind : int
    {
        Open = 0,
        Read = 1,
        Write = 2,
        Delete = 3
    };

    qvParamStorageException(Kind kind, const qvstring& detail);

    [[noreturn]] void Throw() const override;
    qvAutoPointer<qvException> Clone() const override;

    Kind GetKind() const { return m_kind; }
    const qvstring& GetDetail() const { return m_detail; }

private:
    Kind m_kind;
    qvstring m_detail;
};

} // namespace misc
