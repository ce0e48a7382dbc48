#include "foundation/storage/qvParamStorage.h"

namespace misc
{
namespace
{

qvParamStorage* defaultStorage = nullptr;

} // namespace

qvParamStorage::qvParamStorage(const qvstring& company, const qvstring& product, const qvstring& section)
    : m_company(company), m_product(product), m_section(section)
{
}

qvParamStorage* GetDefaultParamStorage()
{
    return defaultStorage;
}

void SetDefaultParamStorage(qvParamStorage* storage)
{
    defaultStorage = storage;
}

} // namespace misc
