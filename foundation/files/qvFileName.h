#pragma once

#include "foundation/text/qvstring.h"

namespace misc
{

void MakeLower(qvstring& text);
void MakeLowerIf(qvstring& text, bool lower);

// Turns slashes into backslashes and ends the text with one. An empty text stays empty.
void NormalizeDirectory(qvstring& text, bool lower);

// A path as directory, base name and extension. The directory is empty or ends with a backslash; the extension has no
// leading point. With the lower-case flag set, each part is lower-cased when it is assigned.
class qvFileName
{
public:
    qvFileName() = default;
    explicit qvFileName(const qvstring& fullPath, bool lowerCase = false);
    qvFileName(const qvstring& directory, const qvstring& name, const qvstring& extension, bool lowerCase = false);

    // A part that the path does not hold keeps its value: "readme" over C:\a\b.txt gives C:\a\readme.txt.
    qvFileName& operator=(const qvstring& fullPath);

    bool operator==(const qvFileName&) const = default;

    static constexpr wchar_t GetSeparator() { return L'\\'; }
    static constexpr wchar_t GetAlternativeSeparator() { return L'/'; }

    const qvstring& GetDirectory() const { return m_directory; }
    const qvstring& GetName() const { return m_name; }
    const qvstring& GetExtension() const { return m_extension; }
    bool IsLowerCase() const { return m_lowerCase; }

    // The name with its extension.
    qvstring GetFileName() const;
    qvstring GetFullPath() const;
    qvstring BuildFullPath() const { return GetFullPath(); }

    void SetDirectory(const qvstring& directory);
    void SetName(const qvstring& name);
    void SetExtension(const qvstring& extension);
    void SetFileName(const qvstring& fileName);

    // Parts that were assigned earlier stay as they are.
    void SetLowerCase(bool lowerCase) { m_lowerCase = lowerCase; }

    void AppendDirectory(const qvstring& text);
    void AppendName(const qvstring& text);
    void AppendExtension(const qvstring& text);
    void PrependDirectory(const qvstring& text);
    void PrependName(const qvstring& text);
    void PrependExtension(const qvstring& text);

    // False when the directory does not begin with the prefix. A prefix without its closing backslash leaves that
    // backslash in front, where PrependDirectory expects it.
    bool RemoveDirectoryPrefix(const qvstring& prefix);

private:
    void Split(const qvstring& fullPath);
    qvstring Lowered(qvstring text) const;

    qvstring m_directory;
    qvstring m_name;
    qvstring m_extension;
    bool m_lowerCase = false;
};

} // namespace misc
