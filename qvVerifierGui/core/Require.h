#pragma once

#include "foundation/system/qvAutoPointer.h"

// The object, or the foundation's null-pointer error.
template <class T>
T& Require(T* object)
{
    if (!object)
        misc::ThrowNullPointerAccess();
    return *object;
}
