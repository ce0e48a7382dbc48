// The encoding of an ini file, which decides what text the file can hold.
#pragma once

#include "foundation/text/qvstring.h"

namespace host
{

// Windows keeps an ini file without a byte-order mark in the ANSI code page, and writes a text that the code page
// cannot hold as another text: full-width letters as their ASCII look-alikes, others as question marks, so that a path
// names another file. Before such a text is written, this turns the file into UTF-16, which reads as before. A file
// with a mark, or one that is missing (it is made in UTF-16), is left alone. Throws when the file cannot be turned.
void WidenIniFileFor(const misc::qvstring& file, const misc::qvstring& text);

} // namespace host
