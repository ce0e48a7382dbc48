#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test
{

// An empty folder of one test's own, removed with all it holds.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

    // Writes the bytes as they are, making the folders on the way, and returns the file's path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;

private:
    std::filesystem::path m_path;
};

// Makes a folder the current directory for its lifetime.
class ScopedCurrentDirectory
{
public:
    explicit ScopedCurrentDirectory(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
    ~ScopedCurrentDirectory() { std::filesystem::current_path(m_before); }
    ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
    ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;

private:
    const std::filesystem::path m_before = std::filesystem::current_path();
};

// The file's bytes; none when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file);

// The path of a file that the build puts beside the test program.
std::filesystem::path BesideProgram(const std::filesystem::path& name);

} // namespace test
