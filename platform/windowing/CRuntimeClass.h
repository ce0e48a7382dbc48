// A window class that wants a run-time class of its own declares
//
//     static const CRuntimeClass kRuntimeClass;
//     const CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }
//
// and defines the constant as {"Name", &Base::kRuntimeClass}, with CRuntimeClass::Make<Name> as a third value when
// others are to create its objects.
#pragma once

#include "platform/windowing/Export.h"

#include <memory>

class CWnd;

struct QV_WINDOWING_API CRuntimeClass
{
    const char* name;
    const CRuntimeClass* base;
    std::unique_ptr<CWnd> (*factory)() = nullptr;

    template <class T>
    static std::unique_ptr<CWnd> Make()
    {
        return std::make_unique<T>();
    }

    // A new object that has no window yet; null when the class has no factory.
    std::unique_ptr<CWnd> CreateObject() const;

    // A class counts as derived from itself.
    bool IsDerivedFrom(const CRuntimeClass& other) const;
};
