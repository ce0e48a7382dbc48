#include "sample_host/stock/StockFiles.h"

#include "foundation/errors/qvException.h"
#include "sample_host/stock/Surface.h"
#include "win32/Win32.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace host
{

namespace
{

constexpr std::size_t kStlHeaderSize = 80;

// The length of a chord that strays that far from the job's tightest curve.
float CellSizeFor(const Job& job, float resolution)
{
    const float radius = std::ranges::min(job.cutters, {}, &Cutter::radius).radius;
    return std::min(std::sqrt(8 * radius * resolution), radius / 2);
}

// The names that a draft tries in turn: a program that crashed with the same process id may have left its drafts.
constexpr int kDraftAttempts = 100;

misc::qvstring FolderOf(const misc::qvstring& path)
{
    const std::wstring& text = path.GetWString();
    const std::size_t end = text.find_last_of(L"\\/");
    return end == std::wstring::npos ? misc::qvstring() : misc::qvstring(text.substr(0, end + 1));
}

// Writes the bytes into a new file beside the path and returns the new file's path. Its name is short, since the name
// to replace may already have all the characters that a name may have, and it is a name that no file has yet.
std::optional<misc::qvstring> WriteDraft(const misc::qvstring& path, std::string_view bytes)
{
    const misc::qvstring stem = FolderOf(path) + L"~" + std::to_wstring(::GetCurrentProcessId()) + L"-";
    for (int attempt = 0; attempt < kDraftAttempts; ++attempt)
    {
        const misc::qvstring draft = stem + std::to_wstring(attempt) + L".tmp";
        const HANDLE file = ::CreateFileW(draft.GetCStr(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_FILE_EXISTS)
            continue;
        if (file == INVALID_HANDLE_VALUE)
            return std::nullopt;
        DWORD written = 0;
        ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        if (::CloseHandle(file) && written == bytes.size())
            return draft;
        ::DeleteFileW(draft.GetCStr());
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

void ReplaceWholeFile(const misc::qvstring& path, std::string_view bytes)
{
    const std::optional<misc::qvstring> draft = WriteDraft(path, bytes);
    if (draft && ::MoveFileExW(draft->GetCStr(), path.GetCStr(), MOVEFILE_REPLACE_EXISTING))
        return;
    if (draft)
        ::DeleteFileW(draft->GetCStr());
    throw misc::qvException(0, L"The file " + path + L" could not be written.");
}

void SaveStl(const Stock& stock, const misc::qvstring& path, float resolution)
{
    const Surface surface =
        BuildSurface(resolution > 0 ? stock.Resampled(CellSizeFor(stock.GetJob(), resolution)) : stock);

    std::string bytes = "Stock of qvSampleHost, in millimetres";
    bytes.resize(kStlHeaderSize);
    AppendBytes(bytes, static_cast<std::uint32_t>(surface.triangles.size() + surface.underside.size()));
    for (const std::vector<Triangle>* triangles : {&surface.triangles, &surface.underside})
    {
        for (const Triangle& triangle : *triangles)
        {
            const Vec3 a = surface.points[triangle[0]].position;
            const Vec3 b = surface.points[triangle[1]].position;
            const Vec3 c = surface.points[triangle[2]].position;
            AppendBytes(bytes, std::array{Normalized(Cross(b - a, c - a)), a, b, c});
            AppendBytes(bytes, std::uint16_t{0});
        }
    }
    ReplaceWholeFile(path, bytes);
}

void SaveWorkpiece(const Stock& stock, const misc::qvstring& path)
{
    const HeightField& field = stock.Field();
    const Vec3 size = stock.GetJob().size;
    char header[128];
    std::snprintf(header, sizeof header, "QVWP 1 %d %d %g %g %g\n", field.Columns() - 2, field.Rows() - 2, size.x,
                  size.y, size.z);

    std::string bytes = header;
    for (int row = 1; row + 1 < field.Rows(); ++row)
    {
        for (int column = 1; column + 1 < field.Columns(); ++column)
        {
            const int node = row * field.Columns() + column;
            AppendBytes(bytes, stock.PieceOf(node) == kNoPiece ? 0.0f : field[node].height);
        }
    }
    ReplaceWholeFile(path, bytes);
}

} // namespace host
