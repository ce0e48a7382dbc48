#include "sample_host/stock/StockFiles.h"

#include "foundation/errors/qvException.h"
#include "sample_host/stock/Surface.h"
#include "win32/Win32.h"

#include <algorithm>
#include <cstdio>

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

bool WriteNewFile(const misc::qvstring& path, std::string_view bytes)
{
    const HANDLE file = ::CreateFileW(path.GetCStr(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    return ::CloseHandle(file) && written == bytes.size();
}

} // namespace

void ReplaceWholeFile(const misc::qvstring& path, std::string_view bytes)
{
    const misc::qvstring draft = path + L"." + std::to_wstring(::GetCurrentProcessId()) + L".tmp";
    if (WriteNewFile(draft, bytes) && ::MoveFileExW(draft.GetCStr(), path.GetCStr(), MOVEFILE_REPLACE_EXISTING))
        return;
    ::DeleteFileW(draft.GetCStr());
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
