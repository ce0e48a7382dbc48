// Single values of an ini file. A missing file, section or key reads as the default. A write creates a missing file
// in UTF-16.
#pragma once

#include "foundation/system/qvAutoPointer.h"
#include "foundation/text/qvstring.h"

namespace misc
{

// Puts a name without any directory into the current one; Windows would look for it in its own.
qvstring ResolveIniFileName(const qvstring& file);

int ReadIniInt(const qvstring& section, const qvstring& key, unsigned int defaultValue, const qvstring& file);

// True for 1 alone.
bool ReadIniBool(const qvstring& section, const qvstring& key, bool defaultValue, const qvstring& file);

// At most size - 1 characters.
qvstring ReadIniString(const qvstring& section, const qvstring& key, const qvstring& defaultValue, const qvstring& file,
                       unsigned int size);

// An empty value gives the default; one that is no number throws.
double ReadIniDouble(const qvstring& section, const qvstring& key, double defaultValue, const qvstring& file);
float ReadIniFloat(const qvstring& section, const qvstring& key, float defaultValue, const qvstring& file);

bool WriteIniString(const qvstring& section, const qvstring& key, const qvstring& value, const qvstring& file);
void WriteIniInt(const qvstring& section, const qvstring& key, int value, const qvstring& file);

// With six decimals.
void WriteIniFloat(const qvstring& section, const qvstring& key, float value, const qvstring& file);
void WriteIniDouble(const qvstring& section, const qvstring& key, double value, const qvstring& file);

void DeleteIniKey(const qvstring& section, const qvstring& key, const qvstring& file);

// An empty pointer removes the key.
bool WriteIniValue(const qvstring& section, const qvstring& key, qvAutoPointer<qvstring> value,
                   const qvstring& resolvedFile);

} // namespace misc
