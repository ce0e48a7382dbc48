/*
 * Paints two square wood pictures and saves each one whose file does not exist yet. Every pixel
 * mixes a light and a dark wood colour by its place within a growth ring, with layers of noise to
 * bend the rings and add grain. Noise and rings both repeat at the edges, so the pictures can be
 * tiled without a seam.
 */
#include "sample_host/stock/Wood.h"

#include "sample_host/stock/Picture.h"
#include "sample_host/stock/Vec3.h"

#include <cstdint>

namespace host
{

namespace
{

constexpr int kSide = 256;

struct Timber
{
    const wchar_t* file;
    Vec3 earlyWood; // red, green and blue, up to 255
    Vec3 lateWood;
    // Has to be a whole number, or the rings would jump where the picture repeats: 7.5 would meet
    // its own start half a ring off.
    float rings;
};

constexpr Timber kTimbers[] = {{L"wood_cut.bmp", {250, 224, 176}, {218, 172, 112}, 11},
                               {L"wood_uncut.bmp", {176, 124, 78}, {118, 76, 44}, 7}};

// Smooth noise from 0 to 1 that repeats when u or v grows by 1.
float Noise(float u, float v, std::uint32_t cellsU, std::uint32_t cellsV)
{
    // The remainder makes the noise repeat: with 2 cells, the corner after the last is 2 % 2 = 0,
    // the first one again. Coordinates must not be negative, as they are converted to unsigned.
    const auto corner = [&](float x, float y) {
        std::uint32_t hash = static_cast<std::uint32_t>(x) % cellsU * 374761393u +
                             static_cast<std::uint32_t>(y) % cellsV * 668265263u + cellsV;
        hash = (hash ^ hash >> 13) * 1274126177u;
        return static_cast<float>(hash >> 16) / 0xFFFF;
    };
    const auto ease = [](float position) {
        const float part = position - std::floor(position);
        return part * part * (3 - 2 * part);
    };
    const float x = u * static_cast<float>(cellsU);
    const float y = v * static_cast<float>(cellsV);
    return std::lerp(std::lerp(corner(x, y), corner(x + 1, y), ease(x)),
                     std::lerp(corner(x, y + 1), corner(x + 1, y + 1), ease(x)), ease(y));
}

void Paint(const Timber& timber, Picture& picture)
{
    auto pixel = picture.Pixels().begin();
    for (int row = 0; row < kSide; ++row)
    {
        for (int column = 0; column < kSide; ++column)
        {
            const float u = static_cast<float>(column) / kSide;
            const float v = static_cast<float>(row) / kSide;
            const float age = v * timber.rings + 1.4f * Noise(u, v, 2, 4) + 0.25f * Noise(u, v, 6, 12);
            const float season = age - std::floor(age);
            // The square darkens a ring slowly, then lets it drop back to light at its end. The
            // weights add up to 1, so the colour stays between the two woods and fits into bytes.
            const float darkness = 0.65f * season * season + 0.35f * Noise(u, v, 8, 128);
            const Vec3 colour = timber.earlyWood + (timber.lateWood - timber.earlyWood) * darkness;
            *pixel++ =
                static_cast<BYTE>(colour.x) << 16 | static_cast<BYTE>(colour.y) << 8 | static_cast<BYTE>(colour.z);
        }
    }
}

} // namespace

void ProvideWoodTextures(const misc::qvstring& folder)
{
    for (const Timber& timber : kTimbers)
    {
        const misc::qvstring path = folder + L"\\" + timber.file;
        // Whatever already has that name is kept, even if its content differs.
        if (::GetFileAttributesW(path.GetCStr()) != INVALID_FILE_ATTRIBUTES)
            continue;
        Picture picture(kSide, kSide);
        Paint(timber, picture);
        picture.Save(path);
    }
}

} // namespace host
