// The files that the sample host writes. A write that fails throws a misc::qvException and leaves an existing file as
// it was.
#pragma once

#include "foundation/text/qvstring.h"
#include "sample_host/stock/Stock.h"

#include <string>
#include <string_view>

namespace host
{

void ReplaceWholeFile(const misc::qvstring& path, std::string_view bytes);

// A closed binary STL. The resolution is the most that a facet may stray from a round face; 0 keeps the stock's grid.
void SaveStl(const Stock& stock, const misc::qvstring& path, float resolution);

// The host's own format: the text line "QVWP 1 <columns> <rows> <length> <width> <height>", then the heights of the
// grid's nodes as 32-bit floats, row by row from the front. 0 stands for no material.
void SaveWorkpiece(const Stock& stock, const misc::qvstring& path);

// The bytes of a number or a plain record, as they lie in memory.
template <class T>
void AppendBytes(std::string& bytes, const T& value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace host
