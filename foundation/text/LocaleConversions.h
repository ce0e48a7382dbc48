// Numbers to text and back with the decimal point and digit grouping of a named locale.
//
// A name is "C", a Windows locale name ("de-DE"), or an English or abbreviated language with an optional country
// ("German", "German_Switzerland", "deu"). A code page after a point is ignored. The empty name is the user's locale.
// Any other name throws std::runtime_error.
#pragma once

#include "foundation/text/qvstring.h"

#include <ios>

namespace misc
{

// The flags are added to those of a new stream.
qvstring ToLocaleString(long value, const qvstring& locale, std::ios_base::fmtflags flags);
qvstring ToLocaleString(unsigned long value, const qvstring& locale, std::ios_base::fmtflags flags);
qvstring ToLocaleString(bool value, const qvstring& locale, std::ios_base::fmtflags flags);
qvstring ToLocaleString(double value, const qvstring& locale, std::streamsize precision, std::ios_base::fmtflags flags);
qvstring ToLocaleString(long double value, const qvstring& locale, std::streamsize precision,
                        std::ios_base::fmtflags flags);

// The text must begin with the value. Otherwise these throw qvmiscException and leave the target as it was.
void FromLocaleString(const qvstring& text, long& target, const qvstring& locale);
void FromLocaleString(const qvstring& text, unsigned long& target, const qvstring& locale);
void FromLocaleString(const qvstring& text, double& target, const qvstring& locale);
void FromLocaleString(const qvstring& text, long double& target, const qvstring& locale);
// 0, 1, "false" or "true".
void FromLocaleString(const qvstring& text, bool& target, const qvstring& locale);

} // namespace misc
