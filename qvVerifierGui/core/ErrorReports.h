// The ways in which the plug-in tells of an error that it does not simply pass on.
#pragma once

#include "foundation/text/qvstring.h"

#include <functional>

// A box with one text above the other and an OK button.
void ShowErrorBox(misc::qvstring first, misc::qvstring second);

// Makes a call to the host's verifier. An error ends in a box headed by the name of the host's method.
void CallVerifier(const wchar_t* method, const std::function<void()>& call);

// Runs work that keeps `step` up to date. An error passes on; with the host's extra logging on, the step reached is
// first written to the standard output.
void RunLoggedSteps(const wchar_t* operation, const std::function<void(unsigned& step)>& work);

// For destructors, which have no one to pass an error to: it goes to the debugger's output.
void RunWithoutThrowing(const wchar_t* operation, const std::function<void()>& work) noexcept;
