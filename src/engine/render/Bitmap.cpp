/*
 * Keeps images as tightly packed bytes and copies, shrinks, saves and loads them. Pasting and
 * loading go row by row because the two sides may differ in row length, while SDL does the reading
 * and writing of PNG files.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {

// The bytes are sized from members, so these must stay declared before them. An image of 3 by 2
// with 4 channels gets 24 bytes, all zero.
Bitmap::Bitmap(int widthInPixels, int heightInPixels, int bytesPerPixel)
    : width(widthInPixels), height(heightInPixels), channels(bytesPerPixel), bytes(Offset(0, height)) {}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const bool fits = x >= 0 && y >= 0 && x + source.width <= width && y + source.height <= height;
    if (!fits || source.channels != channels) throw std::invalid_argument("the pasted image does not fit");
    // Without bytes there is no first element for At to refer to.
    if (source.bytes.empty()) return;
    for (int row = 0; row < source.height; ++row) {
        std::copy_n(source.At(0, row), source.width * channels, At(x, y + row));
    }
}

// Averages blocks of 2 by 2 pixels. An odd last column or row is left out, so 5 by 3 becomes 2 by
// 1.
Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1), channels);
    // In an image one pixel wide, a step of 0 makes the pixel serve as its own right neighbour.
    // The lower row is held to the last one for the same reason.
    const int right = width > 1 ? channels : 0;
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = At(0, 2 * y);
        const std::uint8_t* lower = At(0, std::min(2 * y + 1, height - 1));
        std::uint8_t* to = half.At(0, y);
        // The inner loop moves on by one pixel and `right` by another, which makes two source
        // pixels for each written one.
        for (int x = 0; x < half.width; ++x, upper += right, lower += right) {
            // Adding 2 before dividing rounds to the nearest: 10, 11, 11 and 11 give 45 / 4 = 11,
            // not 10.
            for (int channel = 0; channel < channels; ++channel, ++upper, ++lower) {
                *to++ = (upper[0] + upper[right] + lower[0] + lower[right] + 2) / 4;
            }
        }
    }
    return half;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    if (channels != 4) throw std::invalid_argument("only colour images can be saved");
    // SDL wants writable pixels and the surface only borrows them, so this copy must outlive it.
    std::vector<std::uint8_t> pixels = bytes;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * channels,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), SDL_GetError()));
    }
}

Bitmap Bitmap::LoadPng(const std::filesystem::path& path) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface file(IMG_Load(path.c_str()), SDL_FreeSurface);
    // A failed load passes null on, so one check below covers both reading and converting.
    const Surface colour(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                         SDL_FreeSurface);
    if (!colour) throw std::runtime_error(fmt::format("cannot read {}: {}", path.string(), SDL_GetError()));

    Bitmap picture(colour->w, colour->h);
    const auto* rows = static_cast<const std::uint8_t*>(colour->pixels);
    for (int row = 0; row < picture.height; ++row) {
        // SDL may pad its rows, so the source advances by the pitch and not by the width.
        std::copy_n(rows + static_cast<std::ptrdiff_t>(row) * colour->pitch, picture.width * 4,
                    picture.At(0, row));
    }
    return picture;
}

}  // namespace engine
