#pragma once

#include <stdexcept>

namespace test
{

// The exception that the action throws. Another class of exception, or none, ends the test as failed.
template <class Exception, class Action>
Exception Thrown(Action action)
{
    try
    {
        action();
    }
    catch (const Exception& error)
    {
        return error;
    }
    throw std::logic_error("nothing was thrown");
}

} // namespace test
