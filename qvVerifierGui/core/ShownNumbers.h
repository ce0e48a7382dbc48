// Numbers as the panels and labels show them.
#pragma once

#include "foundation/text/qvstring.h"

// A number that was rounded to nothing loses its minus sign: "-0" or "-0.000" would seem to lie below zero. A minus
// sign counts as a number's when a digit or a point follows it.
misc::qvstring WithoutSignsOfZero(misc::qvstring text);
