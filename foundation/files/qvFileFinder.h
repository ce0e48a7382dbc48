#pragma once

#include "foundation/text/qvstring.h"

#include <list>

namespace misc
{

// Lists the files and directories below a root. The results of several searches add up until ClearResults. A directory
// link is listed but not entered.
class qvFileFinder
{
public:
    using List = std::list<qvstring>;

    // Ascending, and stable for equal keys.
    enum class SortMode : unsigned int
    {
        ByName = 1,
        BySize = 2,
        ByCreationTime = 3
    };

    enum class EntryKind : int
    {
        Directory = 0,
        File = 1,
        Ignored = 2
    };

    qvFileFinder() = default;
    explicit qvFileFinder(const qvstring& root);
    qvFileFinder(const qvstring& root, const qvstring& pattern);
    virtual ~qvFileFinder() = default;

    // Whether one of the patterns fits by the rules of MatchPattern, name and extension apart. Find leaves the matching
    // to Windows instead.
    virtual bool IsMatching(const qvstring& path) const;

    // Case-sensitive. The first star stands for any text; further ones are ordinary characters.
    static bool MatchPattern(const qvstring& text, const qvstring& pattern);

    void SetRoot(const qvstring& root);
    const qvstring& GetRoot() const { return m_root; }
    void AddPattern(const qvstring& pattern) { m_patterns.push_back(pattern); }

    // Lists a file once for each pattern that it fits ("*" if there is none), and the directories by name. True when
    // the list of files is not empty.
    bool Find(bool recursive, SortMode sortMode);

    // Lists each directory before those below it. True when the root could be read and the list is not empty.
    bool FindDirectories(bool recursive);

    // Searches the whole tree for a file with this base name.
    bool ContainsName(const qvstring& name);

    // Full paths; those of directories have no closing backslash.
    const List& GetFiles() const { return m_files; }
    const List& GetDirectories() const { return m_directories; }
    void ClearResults();

    void SortFiles(SortMode mode);

    // Both lists must be sorted by the mode. The other one is left empty.
    void MergeFiles(List& other, SortMode mode);

    // Lists an entry of the root, given its Windows file attributes.
    EntryKind AddFoundEntry(const qvstring& name, unsigned long attributes);

    // Lists the directories below this entry of the root.
    void SearchSubdirectory(const qvstring& name);

private:
    qvstring m_root;
    List m_patterns;
    List m_files;
    List m_directories;
};

} // namespace misc
