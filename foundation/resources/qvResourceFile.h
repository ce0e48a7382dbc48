#pragma once

#include "foundation/text/qvstring.h"

namespace misc
{

// The one store of texts that come from a text file:
//
//   ( a comment
//   [Section]
//   12 "a text, quoted if it holds blanks or points"
//   menu 2 {
//   Open
//   Close }
//
// Menu blocks need format version 1. What is not there throws.
class qvResourceFile
{
public:
    qvResourceFile() = delete;

    // Loads the file at once. The name stays set when that fails.
    static void SetFile(const qvstring& path);
    static qvstring GetFile();

    // A file that cannot be opened leaves the store as it was. A faulty line throws and leaves what came before it.
    static void Load();

    // Whether the last load read the whole file.
    static bool IsLoaded();

    // Forgets the file and its texts, but not the format version.
    static void Reset();

    // The text is valid until the next load.
    static const qvstring& GetMessage(unsigned int messageId, const qvstring& section);

    // From the section of the file's first message.
    static const qvstring& GetMessage(unsigned int messageId);

    static int GetMenuCount();
    static int GetMenuItemCount(unsigned int menu);
    static void GetMenuItem(unsigned int menu, int index, qvstring& text);

    static unsigned int GetVersion();
    static void SetVersion(unsigned int version);
    static void ResetVersion() { SetVersion(0); }
    static void SetLatestVersion() { SetVersion(GetLatestVersion()); }
    static constexpr unsigned int GetLatestVersion() { return 1; }
};

} // namespace misc
