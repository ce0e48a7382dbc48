#include "platform/windowing/CRuntimeClass.h"

#include "platform/windowing/CWnd.h"

std::unique_ptr<CWnd> CRuntimeClass::CreateObject() const
{
    return factory ? factory() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass& other) const
{
    return this == &other || (base && base->IsDerivedFrom(other));
}
