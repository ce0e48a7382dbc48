// Lets GoogleTest show a misc::qvstring as text when a comparison fails.
#pragma once

#include "foundation/text/qvstring.h"

#include <gtest/gtest.h>

namespace misc
{

inline void PrintTo(const qvstring& text, std::ostream* stream)
{
    *stream << testing::PrintToString(text.GetWString());
}

} // namespace misc
