#pragma once

#include "foundation/text/qvstring.h"
#include "tests/support/TempFolder.h"

namespace test
{

// The resource library that is built from libraries/<name>.rc.
inline misc::qvstring Library(const std::string& name)
{
    return BesideProgram("TestTexts" + name + ".dll").wstring();
}

} // namespace test
